// 16-bit PCM WAV encoding of a stereo buffer.
#pragma once

#include <cstdint>
#include <vector>

#include "mixer.h"

namespace synth {

inline constexpr int kChannels = 2;

std::vector<std::uint8_t> encodeWav(const Buffer& b);

}  // namespace synth
