/*
 * Checks how a finished game is ranked against the ten-row list: the 1-based place it earns by
 * level and then by time, or 0 for none; how an insert shifts the rows below it; how the playing
 * time is rounded, wrapped and capped; and which columns each field takes in a printed row.
 */
#include "game/scores/ranking.h"

#include <gtest/gtest.h>

namespace lestvomat {
namespace {

// Only the first rows get the given Level and Seconds; names and any rows not given keep their
// default values.
HighScoreList ListOf(std::initializer_list<std::pair<int, int>> levelSeconds) {
  HighScoreList list = DefaultHighScores();
  std::size_t k = 0;
  for (auto [level, seconds] : levelSeconds) {
    list[k].Level = static_cast<std::int16_t>(level);
    list[k].Seconds = static_cast<std::int16_t>(seconds);
    ++k;
  }
  return list;
}

TEST(Ranking, FindsThePlaceByLevelThenTimeWithATieGoingAbove) {
  const HighScoreList full = ListOf({{15, 100}, {14, 50}, {10, 300}, {10, 400}, {7, 10},
                                     {5, 20}, {5, 20}, {3, 60}, {1, 5}, {1, 90}});
  struct Case {
    const HighScoreList* list;
    int level, seconds, place;
  } cases[] = {
      {&full, 15, 99, 1},  {&full, 15, 100, 1}, {&full, 15, 101, 2}, {&full, 10, 300, 3},
      {&full, 5, 20, 6},   {&full, 1, 90, 10},  {&full, 1, 91, 0},   {&full, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // A tie goes above: {15,100} takes place 1, {15,101} goes below that row to place 2, and
    // {1,91}, slower than the last row {1,90}, earns 0.
    EXPECT_EQ(FindPlace(*c.list, c.level, c.seconds), c.place) << c.level << "/" << c.seconds;
  }
  const HighScoreList fresh = DefaultHighScores();
  EXPECT_EQ(FindPlace(fresh, 1, 5000), 1);
  EXPECT_EQ(FindPlace(fresh, 0, 0), 1);
  // A fresh list's rows rank as level 0 in 0 seconds, so 0/0 ties and goes above them, while 0/1
  // earns no place.
  EXPECT_EQ(FindPlace(fresh, 0, 1), 0);
}

TEST(Ranking, InsertingMovesTheRowsBelowDownAndDropsTheLast) {
  HighScoreList list = ListOf({{10, 1}, {9, 2}, {8, 3}, {7, 4}, {6, 5}, {5, 6}, {4, 7}, {3, 8},
                               {2, 9}, {1, 10}});
  // Place 3 is index 2, and the old last row (10 seconds) drops off.
  InsertEntry(list, 3, {"Nova            ", 77, 8});
  EXPECT_EQ(list[2].Seconds, 77);
  EXPECT_EQ(list[3].Seconds, 3);
  EXPECT_EQ(list[9].Seconds, 9);
  InsertEntry(list, 10, {"Zadnja          ", 88, 1});
  EXPECT_EQ(list[9].Seconds, 88);
  EXPECT_EQ(list[8].Seconds, 8);
}

TEST(Ranking, PlayingTimeRoundsHalvesToEvenWrapsMidnightAndCaps) {
  struct Case {
    double now;
    int start, seconds;
  } cases[] = {
      {100.5, 100, 0},  {101.5, 100, 2},  {160.49, 100, 60},
      {5, 86390, 15},   {50000, 0, 32767}, {86399.9, 100, 32767},
  };
  // 0.5 rounds to 0 and 1.5 to 2; 5 after a start of 86390 wraps midnight to 15; 50000 is capped
  // at 32767.
  for (const Case& c : cases) EXPECT_EQ(PlayingTime(c.now, c.start), c.seconds) << c.now;
}

TEST(Ranking, RowsPutEachFieldInItsColumns) {
  const HighScoreEntry entry{"0123456789abcdef", 187, 15};
  const std::string row = FormatHighScoreRow(10, entry);
  ASSERT_EQ(row.size(), 63u);
  EXPECT_EQ(row.substr(2, 2), "10");
  EXPECT_EQ(row.substr(16, 16), "0123456789abcdef");
  // 187 seconds is 3 minutes and 7 seconds.
  EXPECT_EQ(row.substr(47, 6), "003:07");
  EXPECT_EQ(row.substr(58, 2), "15");
  EXPECT_EQ(FormatHighScoreRow(1, {"x", 0, 0}).substr(0, 5), "  1  ");
  EXPECT_EQ(FormatHighScoreRow(1, {"x", 32767, 0}).substr(47, 6), "546:07");
}

}  // namespace
}  // namespace lestvomat
