#include <gtest/gtest.h>

#include "game/rules/ladder.h"
#include "game/text/cp1250.h"
#include "support/fake_platform.h"
#include "window/form1.h"

namespace lestvomat {
namespace {

// What a player reads on each row of the ladder and in the box that closes
// a game paying that row, word for word.
struct Row {
  int level;
  const char* caption;
  const char* prize;  // "title|text"
};

constexpr Row kRows[] = {
    {0, "", "Ups!|Domov ste odšli praznih rok!"},
    {1, " 1                       50 €", "Bravo!|Dobili ste petdeset evrov!"},
    {2, "2                      100 €", "Bravo!|Dobili ste sto evrov!"},
    {3, "3                      200 €", "Bravo!|Dobili ste dvesto evrov!"},
    {4, "4                      300 €", "Bravo!|Dobili ste tristo evrov!"},
    {5, "5                      500 €", "Bravo!|Dobili ste petsto evrov!"},
    {6, "6                      750 €", "Bravo!|Dobili ste 750 evrov!"},
    {7, "7                    1.500 €", "Bravo!|Dobili ste tisoč petsto evrov!"},
    {8, "8                    2.500 €", "Bravo!|Dobili ste 2.500 evrov!"},
    {9, "9                    3.500 €", "Bravo!|Dobili ste 3.500 evrov!"},
    {10, "10                    5.000 €", "Bravo!|Dobili ste pet tisoč evrov!"},
    {11, "11                    7.500 €", "Bravo!|Dobili ste 7.500 evrov!"},
    {12, "12                   12.500 €", "Bravo!|Dobili ste 12.500 evrov!"},
    {13, "13                   25.000 €", "Bravo!|Dobili ste 25 tisoč evrov!"},
    {14, "14                   50.000 €", "Bravo!|Dobili ste 50 tisoč evrov!"},
    {15, "15                  100.000 €", "Čestitamo!|Postali ste lestvomat!!!"},
};

TEST(Ladder, EachRowsCaptionAndPrizeMessageWordForWord) {
  support::FakePlatform fake;
  const Form1 form{fake};
  for (const Row& row : kRows) {
    const PrizeMessage prize = PrizeMessageFor(row.level);
    EXPECT_EQ(Cp1250ToUtf8(prize.title + "|" + prize.text), row.prize) << "level " << row.level;
    if (row.level == 0) continue;
    EXPECT_EQ(Cp1250ToUtf8(LadderCaption(row.level)), row.caption) << "level " << row.level;
    EXPECT_EQ(Cp1250ToUtf8(form.Label1(row.level).caption), row.caption) << "row " << row.level;
  }
}

}  // namespace
}  // namespace lestvomat
