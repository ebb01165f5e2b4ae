/*
 * Checks the asked-questions record. DealRecord picks an unasked record of one level from a draw r
 * in [0, 1), marks it, and starts the level afresh once all are asked. AskedText and ParseAsked
 * write and read the marks of levels 1 to 15 for one bank. ParseAsked takes the bank id and each
 * level's count from the caller and falls back to nothing asked on any file that does not match
 * them exactly.
 */
#include "game/bank/asked.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace lestvomat {
namespace {

// Index 0 is left at zero; levels 1 to 15 each get the same count.
std::array<std::int16_t, 16> Counts(std::int16_t each) {
  std::array<std::int16_t, 16> counts{};
  for (int level = 1; level <= 15; ++level) counts[level] = each;
  return counts;
}

bool NothingAsked(const AskedQuestions& a) {
  for (int level = 1; level <= 15; ++level) {
    if (std::count(a.asked[level].begin(), a.asked[level].end(), true) != 0) return false;
  }
  return true;
}

TEST(DealRecord, EveryRecordOnceBeforeAnyAgainWhateverTheDraws) {
  for (double r : {0.0, 0.5, 0.999999999}) {
    SCOPED_TRACE(r);
    std::vector<bool> asked(54, false);
    std::set<int> dealt;
    // The same r 54 times still gives 54 different records, since each deal marks its record and
    // only unasked ones are drawn from.
    for (int i = 0; i < 54; ++i) dealt.insert(DealRecord(asked, r));
    EXPECT_EQ(dealt.size(), 54u);
    EXPECT_EQ(*dealt.begin(), 0);
    EXPECT_EQ(*dealt.rbegin(), 53);
    // All asked: the level starts afresh with the one just dealt.
    const int next = DealRecord(asked, r);
    EXPECT_GE(next, 0);
    EXPECT_EQ(std::count(asked.begin(), asked.end(), true), 1);
  }
  std::vector<bool> none;
  // A level of no records has nothing to deal.
  EXPECT_EQ(DealRecord(none, 0.3), -1);
}

TEST(DealRecord, AFreshLevelDrawsAsAPlainUniformDrawDoes) {
  for (double r : {0.0, 0.26, 0.74, 0.999}) {
    std::vector<bool> asked(4, false);
    // With nothing asked, r maps straight to floor(r·n): 0.26 of 4 gives 1.04, record 1.
    EXPECT_EQ(DealRecord(asked, r), static_cast<int>(r * 4)) << r;
  }
}

// From a level partly asked, evenly spread draws deal every record left
// equally often, and none asked: the order of the rest stays unforeseeable.
TEST(DealRecord, APartlyAskedLevelDrawsEvenlyOverTheRecordsLeft) {
  const std::vector<std::vector<bool>> levels = {
      {true, true, true, true, true, false, false, false, false, false},
      {true, false, true, false, true, false, true, false, true, false},
      {false, true, true, true, true, true, true, true, true, false},
      {true, true, true, true, true, true, true, true, false, true},
      {false, false, false, true},
  };
  for (const std::vector<bool>& level : levels) {
    const auto left = static_cast<int>(std::count(level.begin(), level.end(), false));
    // Draws at midpoints (k + 0.5)/draws spread evenly over [0, 1). With {false, false, false,
    // true}, 3 are left, and 300 draws deal records 0, 1 and 2 each 100 times and record 3 never.
    const int draws = 100 * left;
    std::vector<int> dealt(level.size(), 0);
    for (int k = 0; k < draws; ++k) {
      // A fresh copy is taken for each draw, since DealRecord marks the record it deals.
      std::vector<bool> asked = level;
      const int record = DealRecord(asked, (k + 0.5) / draws);
      ASSERT_GE(record, 0);
      ++dealt[static_cast<std::size_t>(record)];
    }
    for (std::size_t r = 0; r < level.size(); ++r) {
      EXPECT_EQ(dealt[r], level[r] ? 0 : 100) << "record " << r << " of a level with " << left << " left";
    }
  }
}

TEST(AskedFile, ReadsBackWhatItWrote) {
  AskedQuestions asked = NoneAsked(0x9f2c4e1a0b7d3e55ULL, Counts(54));
  asked.asked[1][0] = asked.asked[1][53] = asked.asked[15][7] = true;
  const std::string text = AskedText(asked);
  // The header and the bank id in hex come first, then per level its number, its size and its
  // asked records: level 1 of 54 with 0 and 53.
  EXPECT_EQ(text.substr(0, 50), "lestvomat-asked 1\nbank 9f2c4e1a0b7d3e55\n1 54 0 53\n");
  const AskedQuestions back = ParseAsked(text, asked.bank, Counts(54));
  EXPECT_EQ(back.asked, asked.asked);
}

TEST(AskedFile, AnythingButItsOwnGoodFileMeansNothingAskedYet) {
  const std::uint64_t bank = 42;
  AskedQuestions asked = NoneAsked(bank, Counts(3));
  asked.asked[2][1] = true;
  const std::string good = AskedText(asked);
  ASSERT_FALSE(NothingAsked(ParseAsked(good, bank, Counts(3))));
  const auto replaced = [&](std::string from, std::string to) {
    std::string text = good;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  struct Case {
    const char* what;
    std::string text;
    std::uint64_t bank;
    std::array<std::int16_t, 16> counts;
  };
  // Each case changes one thing from good: the bank or the sizes given, the version, the length, a
  // record out of range or not a number, the level order, the line ends or the bytes themselves.
  const Case cases[] = {
      {"empty", "", bank, Counts(3)},
      {"another bank", good, bank + 1, Counts(3)},
      {"a level of another size", good, bank, Counts(4)},
      {"another version", replaced("asked 1", "asked 2"), bank, Counts(3)},
      {"cut short", good.substr(0, good.size() / 2), bank, Counts(3)},
      {"a line too many", good + "16 3\n", bank, Counts(3)},
      {"a record past the level", replaced("2 3 1\n", "2 3 3\n"), bank, Counts(3)},
      {"a good record, then one past the level", replaced("2 3 1\n", "2 3 1 3\n"), bank, Counts(3)},
      {"a negative record", replaced("2 3 1\n", "2 3 -1\n"), bank, Counts(3)},
      {"a word that is no number", replaced("2 3 1\n", "2 3 x\n"), bank, Counts(3)},
      {"levels out of order", replaced("2 3 1\n", "3 3 1\n"), bank, Counts(3)},
      {"Windows line ends", replaced("\n", "\r\n"), bank, Counts(3)},
      {"binary junk", std::string("\0\xFF\x01lestvomat", 12), bank, Counts(3)},
  };
  for (const Case& c : cases) {
    const AskedQuestions read = ParseAsked(c.text, c.bank, c.counts);
    EXPECT_TRUE(NothingAsked(read)) << c.what;
    // A rejected file still gives each level the size passed in, not one read from the text.
    EXPECT_EQ(read.asked[5].size(), static_cast<std::size_t>(c.counts[5])) << c.what;
  }
}

}  // namespace
}  // namespace lestvomat
