// CVI and MKI: the two-byte little-endian integers of the bank index and the
// high-score file. Strings hold the raw bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lestvomat {

// The signed 16-bit value of the first two bytes, low byte first. Callers
// always pass at least two bytes.
inline std::int16_t CVI(std::string_view s) {
  const int low = static_cast<unsigned char>(s[0]);
  const int high = static_cast<unsigned char>(s[1]);
  int value = high * 256 + low;
  if (value > 32767) value -= 65536;
  return static_cast<std::int16_t>(value);
}

// Two bytes, low byte first; CVI(MKI(n)) == n.
inline std::string MKI(std::int16_t n) {
  const auto u = static_cast<std::uint16_t>(n);
  return {static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
}

}  // namespace lestvomat
