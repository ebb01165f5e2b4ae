#include "game/ladder.h"

#include <array>

#include "text/cp1250.h"

namespace lestvomat {

int SafeLevelBelow(int questionNo) {
  if (questionNo <= 5) return 0;
  if (questionNo <= 10) return 5;
  return 10;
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
  if (level <= 0) return {"Ups!", "Domov ste odšli praznih rok!"_w};
  if (level >= kTopLevel) return {"Čestitamo!"_w, "Postali ste lestvomat!!!"};
  return {"Bravo!", "Dobili ste " + PrizeWords(level) + " evrov!"};
}

}  // namespace lestvomat
