/*
 * Writes a stereo buffer as a 16-bit PCM WAV: a 44-byte header of little-endian fields, then the
 * left and right samples of each frame interleaved.
 */
#include "wav.h"

#include <algorithm>
#include <cmath>

#include "dsp.h"

namespace synth {

namespace {

// Low byte first (little-endian), as RIFF requires. Only the low 16 bits of v are written.
void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(v & 0xFF);
  out.push_back((v >> 8) & 0xFF);
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

void putTag(std::vector<std::uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

std::int16_t sample(double x) {
  return static_cast<std::int16_t>(std::lround(std::clamp(x, -1.0, 1.0) * 32767.0));
}

}  // namespace

std::vector<std::uint8_t> encodeWav(const Buffer& b) {
  const std::uint32_t bytesPerFrame = kChannels * 2;
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(b.frames()) * bytesPerFrame;
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  putTag(out, "RIFF");
  // The RIFF size counts everything after its own 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8
  // for the data chunk's header, 36 in all, plus the samples.
  put32(out, 36 + dataBytes);
  putTag(out, "WAVE");
  putTag(out, "fmt ");
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, kChannels);
  put32(out, kRate);
  put32(out, kRate * bytesPerFrame);
  put16(out, bytesPerFrame);
  put16(out, 16);
  putTag(out, "data");
  put32(out, dataBytes);
  for (long i = 0; i < b.frames(); ++i) {
    // Casting to uint16_t keeps the two's-complement bits, so negative samples are written
    // correctly.
    put16(out, static_cast<std::uint16_t>(sample(b.l[i])));
    put16(out, static_cast<std::uint16_t>(sample(b.r[i])));
  }
  return out;
}

}  // namespace synth
