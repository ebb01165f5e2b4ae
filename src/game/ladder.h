// The money ladder: fifteen rows, the safe levels, the music of each stretch
// and the words of each prize. Pure tables; the handlers of Form1 use them.
#pragma once

#include <array>
#include <string>

#include "app/controls.h"

namespace lestvomat {

inline constexpr int kTopLevel = 15;

// A wrong answer above a safe level still pays it.
inline constexpr std::array<int, 2> kSafeLevels = {5, 10};

bool IsSafeLevel(int level);

// The level paid after a wrong answer at question `questionNo`: the last
// safe level passed (0, 5 or 10).
int SafeLevelBelow(int questionNo);

// The row of `level` (1..15) on the ladder, in Windows-1250: the level and
// its prize, spaced as the ladder shows them.
std::string LadderCaption(int level);

// The colour of a row not being played: white for the safe levels and the
// top prize, orange for the others.
Rgb LadderRowColor(int level);

// The looping thinking music for question `questionNo`.
const char* SuspenseMusic(int questionNo);

// The words of the prize of `level` (1..14) as the prize message says them,
// in Windows-1250: "petdeset", ..., "tisoč petsto", ..., "50 tisoč".
std::string PrizeWords(int level);

struct PrizeMessage {
  std::string title;
  std::string text;
};

// The closing message for the level paid (0..15), in Windows-1250.
PrizeMessage PrizeMessageFor(int level);

}  // namespace lestvomat
