/*
 * Maps each file name in the game's sound table to a recipe and renders it to WAV bytes on
 * request. sounds() copies the table's file names and loop flags into a static list on its first
 * call. renderWav finds the table entry by file name, picks that entry's recipe by id through
 * recipeOf, renders the buffer and encodes it.
 */
#include "synth.h"

#include <stdexcept>

#include "game/sound/sounds.h"
#include "recipes.h"
#include "wav.h"

namespace synth {

namespace {

using lestvomat::Sound;

// A recipe for every sound of the game's table, by its id.
Buffer (*recipeOf(Sound id))() {
  // Captureless lambdas convert to plain function pointers, so the five thinking levels can share
  // the return type of the other recipes.
  switch (id) {
    case Sound::Intro: return intro;
    case Sound::Groove: return groove;
    case Sound::NewGame: return newGame;
    case Sound::NewQuestion: return newQuestion;
    case Sound::Thinking1: return [] { return thinking(1); };
    case Sound::Thinking2: return [] { return thinking(2); };
    case Sound::Thinking3: return [] { return thinking(3); };
    case Sound::Thinking4: return [] { return thinking(4); };
    case Sound::Thinking5: return [] { return thinking(5); };
    case Sound::Wait: return waiting;
    case Sound::Right: return right;
    case Sound::Winner: return winner;
    case Sound::Wrong: return wrong;
    case Sound::Half: return fiftyFifty;
    case Sound::Audience: return audience;
    case Sound::Inversion: return inversion;
    case Sound::Silence: return nothing;
  }
  return nullptr;
}

}  // namespace

const std::vector<SoundInfo>& sounds() {
  // A function-local static, so the table is copied once, on the first call, and the same list is
  // returned after that.
  static const std::vector<SoundInfo> list = [] {
    std::vector<SoundInfo> out;
    for (const lestvomat::SoundFile& s : lestvomat::kSounds) out.push_back({s.file, s.loops});
    return out;
  }();
  return list;
}

std::vector<std::uint8_t> renderWav(std::string_view file) {
  for (const lestvomat::SoundFile& s : lestvomat::kSounds)
    if (s.file == file) return encodeWav(recipeOf(s.id)());
  // Reached only when no entry in the sound table has this file name.
  throw std::invalid_argument("no recipe for " + std::string(file));
}

Buffer nothing() { return Buffer::ofSeconds(0.1); }

}  // namespace synth
