// The game's sounds by file name, rendered on demand: one for each entry
// of the game's sound table (src/game/sound/sounds.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace synth {

struct SoundInfo {
  std::string file;  // "intro.wav"
  bool loop;         // played with SND_LOOP: must wrap without a seam
};

const std::vector<SoundInfo>& sounds();

// The complete WAV file. Throws std::invalid_argument for an unknown name.
std::vector<std::uint8_t> renderWav(std::string_view file);

}  // namespace synth
