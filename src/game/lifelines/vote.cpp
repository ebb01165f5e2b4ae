#include "game/lifelines/vote.h"

#include <cmath>
#include <cstdio>

namespace lestvomat {

Votes CastVotes(int questionNo, int correct, int second, bool halfUsed,
                const std::function<double()>& rnd) {
  Votes votes{};
  for (int voter = 0; voter < kVoters; ++voter) {
    // Nearest integer, halves to even: the middle value comes up with chance
    // 1/2 at questions 1 and 2 and 1/questionNo up to question 9.
    const double pick = std::nearbyint(rnd() * questionNo);
    if (pick == questionNo / 2 && questionNo < 10) {
      ++votes[correct];
    } else if (halfUsed) {
      ++votes[rnd() * 2 < 1 ? correct : second];
    } else {
      ++votes[static_cast<int>(rnd() * 4) + 1];
    }
  }
  return votes;
}

std::string FormatVotes(const Votes& votes) {
  std::string text;
  for (int k = 1; k <= 4; ++k) {
    char column[8];
    std::snprintf(column, sizeof column, "%3d", votes[k]);
    text += column;
  }
  return text;
}

}  // namespace lestvomat
