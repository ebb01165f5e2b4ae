#include "synth.h"

#include <stdexcept>

#include "recipes.h"
#include "wav.h"

namespace synth {

namespace {

struct Entry {
  SoundInfo info;
  Buffer (*make)();
};

const std::vector<Entry>& entries() {
  static const std::vector<Entry> list = {
      {{"intro.wav", false}, intro},
      {{"groove.wav", true}, groove},
      {{"newgame.wav", false}, newGame},
      {{"new.wav", false}, newQuestion},
      {{"while.wav", true}, [] { return thinking(1); }},
      {{"while2.wav", true}, [] { return thinking(2); }},
      {{"while3.wav", true}, [] { return thinking(3); }},
      {{"while4.wav", true}, [] { return thinking(4); }},
      {{"while5.wav", true}, [] { return thinking(5); }},
      {{"wait.wav", false}, waiting},
      {{"right.wav", false}, right},
      {{"winner.wav", false}, winner},
      {{"wrong.wav", false}, wrong},
      {{"pol.wav", false}, fiftyFifty},
      {{"gll.wav", false}, audience},
      {{"inv.wav", false}, inversion},
      {{"nothing.wav", false}, nothing},
  };
  return list;
}

}  // namespace

const std::vector<SoundInfo>& sounds() {
  static const std::vector<SoundInfo> list = [] {
    std::vector<SoundInfo> out;
    for (const Entry& e : entries()) out.push_back(e.info);
    return out;
  }();
  return list;
}

std::vector<std::uint8_t> renderWav(std::string_view file) {
  for (const Entry& e : entries())
    if (e.info.file == file) return encodeWav(e.make());
  throw std::invalid_argument("no recipe for " + std::string(file));
}

Buffer nothing() { return Buffer::ofSeconds(0.1); }

}  // namespace synth
