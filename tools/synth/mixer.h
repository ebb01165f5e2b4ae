// A stereo buffer, the effects that run over a whole buffer, and the
// mastering step that sets every sound to the same loudness.
#pragma once

#include <vector>

namespace synth {

struct Buffer {
  explicit Buffer(long frames);
  static Buffer ofSeconds(double seconds);

  long frames() const { return static_cast<long>(l.size()); }
  // Adds a mono voice starting at the given frame, panned -1 (left) .. +1 (right).
  void addMono(long start, const std::vector<double>& voice, double pan, double gain = 1.0);
  void mix(const Buffer& other, double gain = 1.0);
  Buffer slice(long from, long to) const;

  std::vector<double> l, r;
};

// Freeverb-style room: parallel damped combs, then allpasses, per side.
struct Room {
  double size = 0.75;   // 0..1, longer tails as it grows
  double damp = 0.45;   // 0..1, darker tails as it grows
  double wet = 0.3;
  double width = 1.0;
  double predelay = 0.02;
};
void reverb(Buffer& b, const Room& room);

// Ping-pong echo; the repeats get darker as they fade.
void echo(Buffer& b, double delaySeconds, double feedback, double wet);

// Gentle high-pass that keeps rumble and DC out of the mix.
void lowCut(Buffer& b, double cutoffHz);

void fade(Buffer& b, double fromSeconds, double toSeconds, bool in);

struct Levels {
  double peak = 0;  // absolute, 1.0 = full scale
  double rms = 0;
};
Levels measure(const Buffer& b, long from, long to);

// Sets the RMS of frames [from, to) to rmsDb (dBFS), then a look-ahead
// limiter keeps every sample under ceilingDb. A few rounds, because the
// limiter takes back some of the loudness.
void master(Buffer& b, double rmsDb, double ceilingDb, long from, long to);

}  // namespace synth
