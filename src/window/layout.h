// Where the ladder's rows stand and how they are coloured: the control
// table, the ladder painter and the diamond column share it.
#pragma once

#include "game/rules/ladder.h"
#include "window/controls.h"

namespace lestvomat {

// Row 15 at the top, 20 px a row.
constexpr double LadderRowTop(int level) { return 72 + 20 * (kTopLevel - level); }

// A row not being played: white where it stands out, orange elsewhere.
inline Rgb LadderRowColor(int level) { return StandsOut(level) ? kWhite : kOrange; }

}  // namespace lestvomat
