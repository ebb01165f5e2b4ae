// Every sound of the game: what the game calls it, its file under sounds/,
// and whether it loops until another replaces it. The game plays them by
// id, the synthesizer makes each file of the table, and the build reads the
// file names from here (tools/synth/CMakeLists.txt).
#pragma once

#include <array>
#include <cstddef>

namespace lestvomat {

enum class Sound {
  Intro, Groove, NewGame, NewQuestion,
  Thinking1, Thinking2, Thinking3, Thinking4, Thinking5,
  Wait, Right, Winner, Wrong,
  Half, Audience, Inversion,
  Silence,
};

struct SoundFile {
  Sound id;
  const char* file;
  bool loops;
};

// In the order of the ids.
inline constexpr std::array<SoundFile, 17> kSounds = {{
    {Sound::Intro, "intro.wav", false},
    {Sound::Groove, "groove.wav", true},
    {Sound::NewGame, "newgame.wav", false},
    {Sound::NewQuestion, "new.wav", false},
    {Sound::Thinking1, "while.wav", true},
    {Sound::Thinking2, "while2.wav", true},
    {Sound::Thinking3, "while3.wav", true},
    {Sound::Thinking4, "while4.wav", true},
    {Sound::Thinking5, "while5.wav", true},
    {Sound::Wait, "wait.wav", false},
    {Sound::Right, "right.wav", false},
    {Sound::Winner, "winner.wav", false},
    {Sound::Wrong, "wrong.wav", false},
    {Sound::Half, "pol.wav", false},
    {Sound::Audience, "gll.wav", false},
    {Sound::Inversion, "inv.wav", false},
    {Sound::Silence, "nothing.wav", false},
}};

constexpr const SoundFile& SoundOf(Sound id) { return kSounds[static_cast<std::size_t>(id)]; }

constexpr bool InIdOrder() {
  for (std::size_t i = 0; i < kSounds.size(); ++i) {
    if (static_cast<std::size_t>(kSounds[i].id) != i) return false;
  }
  return true;
}
static_assert(InIdOrder(), "kSounds is indexed by id");

}  // namespace lestvomat
