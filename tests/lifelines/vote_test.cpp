#include "game/lifelines/vote.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>

namespace lestvomat {
namespace {

std::function<double()> Source(std::uint64_t seed) {
  auto rng = std::make_shared<std::mt19937_64>(seed);
  return [rng] { return static_cast<double>((*rng)() >> 11) * 0x1.0p-53; };
}

int Sum(const Votes& v) { return std::accumulate(v.begin() + 1, v.end(), 0); }

TEST(Vote, AlwaysHundredVotesAndNoneForAnswersTheHalfRemoved) {
  for (int q = 1; q <= 15; ++q) {
    for (std::uint64_t seed = 0; seed < 50; ++seed) {
      const int correct = static_cast<int>(seed % 4) + 1, second = correct % 4 + 1;
      EXPECT_EQ(Sum(CastVotes(q, correct, second, false, Source(seed))), 100);
      const Votes half = CastVotes(q, correct, second, true, Source(seed));
      EXPECT_EQ(half[correct] + half[second], 100) << "q" << q << " seed " << seed;
    }
  }
}

TEST(Vote, PercentagesStandInThreeCharacterColumns) {
  EXPECT_EQ(FormatVotes({0, 25, 40, 0, 35}), " 25 40  0 35");
  EXPECT_EQ(FormatVotes({0, 100, 0, 0, 0}), "100  0  0  0");
}

// The mean share of the right answer over many seeded votes. With 4000
// votes of 100 people the standard error of a share is at most
// sqrt(0.25 / 400000) < 0.0008, so a tolerance of 0.01 is over twelve
// standard errors: a correct vote never misses it, while a lean that is
// off by one step (e.g. 1/(q+1) instead of 1/q at question 5, a share of
// 0.375 instead of 0.4) is caught. The draws are seeded, so the test is
// also repeatable.
TEST(Vote, TheRightAnswersShareFollowsTheLeanOfEachQuestion) {
  struct Case {
    int question;
    bool half;
    double share;
  } cases[] = {{1, false, 0.625}, {5, false, 0.40}, {10, false, 0.25},
               {1, true, 0.75},   {10, true, 0.50}, {9, false, 1.0 / 9 + 8.0 / 9 / 4}};
  for (const Case& c : cases) {
    long right = 0;
    constexpr int kVotes = 4000;
    for (int v = 0; v < kVotes; ++v) {
      const int correct = v % 4 + 1;
      right += CastVotes(c.question, correct, (v + 1) % 4 + 1, c.half, Source(1000 + v))[correct];
    }
    EXPECT_NEAR(static_cast<double>(right) / (kVotes * 100.0), c.share, 0.01)
        << "question " << c.question << (c.half ? " after the half" : "");
  }
}

// Each position's mean share over many seeded votes, the right answer and
// the half's second answer put on different positions, D among them. A
// voter who does not follow the lean picks any of the four positions
// evenly, or either of the two the half left; the tolerance is as above.
TEST(Vote, EveryPositionGetsItsShareOfTheUndecidedVotes) {
  struct Case {
    int question;
    bool half;
    int correct, second;
    double share[5];  // positions 1..4
  } cases[] = {
      {10, false, 1, 2, {0, 0.25, 0.25, 0.25, 0.25}},
      {14, false, 4, 1, {0, 0.25, 0.25, 0.25, 0.25}},
      {1, false, 4, 2, {0, 0.125, 0.125, 0.125, 0.625}},
      {5, false, 2, 4, {0, 0.2, 0.4, 0.2, 0.2}},
      {2, true, 1, 4, {0, 0.75, 0, 0, 0.25}},
      {12, true, 4, 3, {0, 0, 0, 0.5, 0.5}},
  };
  for (const Case& c : cases) {
    constexpr int kVotes = 4000;
    long got[5] = {};
    for (int v = 0; v < kVotes; ++v) {
      const Votes votes = CastVotes(c.question, c.correct, c.second, c.half, Source(5000 + v));
      for (int k = 1; k <= 4; ++k) got[k] += votes[k];
    }
    for (int k = 1; k <= 4; ++k) {
      EXPECT_NEAR(static_cast<double>(got[k]) / (kVotes * 100.0), c.share[k], 0.01)
          << "position " << "ABCD"[k - 1] << " at question " << c.question
          << (c.half ? " after the half" : "");
    }
  }
}

}  // namespace
}  // namespace lestvomat
