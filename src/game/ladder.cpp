/*
 * Answers the ladder's questions from fixed tables: whether a level is safe, which level a miss
 * pays, each row's caption and colour, the music file and the closing message. Captions and prize
 * words are written in UTF-8 and converted to Windows-1250 on each call.
 */
#include "game/ladder.h"

#include <array>

#include "text/cp1250.h"

namespace lestvomat {

bool IsSafeLevel(int level) {
  for (int safe : kSafeLevels) {
    if (level == safe) return true;
  }
  return false;
}

// Keeps the last safe level below questionNo, since kSafeLevels is ascending: a miss at 12 pays
// 10, and one at 5 pays 0, as 5 is not below 5.
int SafeLevelBelow(int questionNo) {
  int paid = 0;
  for (int safe : kSafeLevels) {
    if (safe < questionNo) paid = safe;
  }
  return paid;
}

std::string LadderCaption(int level) {
  static const std::array<const char*, kTopLevel + 1> kCaptions = {
      "",
      " 1                       50 €",
      "2                      100 €",
      "3                      200 €",
      "4                      300 €",
      "5                      500 €",
      "6                      750 €",
      "7                    1.500 €",
      "8                    2.500 €",
      "9                    3.500 €",
      "10                    5.000 €",
      "11                    7.500 €",
      "12                   12.500 €",
      "13                   25.000 €",
      "14                   50.000 €",
      "15                  100.000 €",
  };
  // Entry 0 is empty so that a level indexes the array directly; any level outside 1..15 gives an
  // empty caption.
  return level >= 1 && level <= kTopLevel ? Utf8ToCp1250(kCaptions[level]) : std::string();
}

Rgb LadderRowColor(int level) {
  return IsSafeLevel(level) || level == kTopLevel ? kWhite : kOrange;
}

const char* SuspenseMusic(int questionNo) {
  if (questionNo < 6) return "sounds\\while.wav";
  if (questionNo < 11) return "sounds\\while2.wav";
  if (questionNo < 13) return "sounds\\while3.wav";
  if (questionNo < 15) return "sounds\\while4.wav";
  return "sounds\\while5.wav";
}

std::string PrizeWords(int level) {
  static const std::array<const char*, 15> kWords = {
      "",       "petdeset", "sto",       "dvesto", "tristo", "petsto",   "750",      "tisoč petsto",
      "2.500",  "3.500",    "pet tisoč", "7.500",  "12.500", "25 tisoč", "50 tisoč",
  };
  return level >= 1 && level <= 14 ? Utf8ToCp1250(kWords[level]) : std::string();
}

PrizeMessage PrizeMessageFor(int level) {
  // Level 0 or below and level 15 or above get fixed messages of their own, so PrizeWords is asked
  // only for 1..14.
  if (level <= 0) return {"Ups!", "Domov ste odšli praznih rok!"_w};
  if (level >= kTopLevel) return {"Čestitamo!"_w, "Postali ste lestvomat!!!"};
  return {"Bravo!", "Dobili ste " + PrizeWords(level) + " evrov!"};
}

}  // namespace lestvomat
