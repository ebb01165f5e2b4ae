// The voice of the people: a vote of 100 people on the four answers. It
// leans to the right answer in the early questions only, and after the half
// in the same question it runs between the two answers left.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace lestvomat {

inline constexpr int kVoters = 100;

// Votes per display position 1..4 (element 0 unused); they sum to kVoters.
using Votes = std::array<std::int16_t, 5>;

// `rnd` draws uniformly from [0, 1). `correct` and `second` are the display
// positions of the right answer and of the wrong one the half keeps.
Votes CastVotes(int questionNo, int correct, int second, bool halfUsed,
                const std::function<double()>& rnd);

// Each count right-aligned in a column of three, the four side by side.
std::string FormatVotes(const Votes& votes);

}  // namespace lestvomat
