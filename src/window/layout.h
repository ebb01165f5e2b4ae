// Where the ladder's rows stand, how high the vote's bars grow, how the
// ladder and the list are coloured: the control table and the handlers
// that paint them share it.
#pragma once

#include <array>

#include "game/rules/ladder.h"
#include "platform/controls.h"

namespace lestvomat {

// Row 15 at the top, 20 px a row.
constexpr double LadderRowTop(int level) { return 72 + 20 * (kTopLevel - level); }

// A row not being played: white where it stands out, orange elsewhere.
inline Rgb LadderRowColor(int level) { return StandsOut(level) ? kWhite : kOrange; }

// The vote's bars grow up from one base line, 1.1 px per vote.
inline constexpr double kBarBase = 139.0 + 1.0 / 3.0;
inline constexpr double kBarPixelsPerVote = 1.1;

// The list's blue band, by row 0..10: rows 1..10 start dark, brighten to
// row 6, darken again.
inline constexpr std::array<Rgb, 11> kListBlue = {0x00, 0x00, 0x33, 0x66, 0x99, 0xCC,
                                                  0xFF, 0xCC, 0x99, 0x66, 0x33};

}  // namespace lestvomat
