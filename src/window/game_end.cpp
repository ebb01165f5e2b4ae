#include <cstdio>
#include <string>

#include "game/scores/highscore_file.h"
#include "game/scores/ranking.h"
#include "game/text/cp1250.h"
#include "window/form1.h"

namespace lestvomat {

void Form1::PrepareHighScoreFile() {
  // No box yet: the window is not there. Whoever looks for the lost rows
  // finds the word on stderr.
  if (const auto aside = EnsureHighScoreFile(files_.highScores)) {
    std::fprintf(stderr,
                 "lestvomat: seznam najboljših %s je bil poškodovan; shranjen je kot %s, "
                 "igra pa začenja s praznim seznamom.\n",
                 files_.highScores.string().c_str(), aside->string().c_str());
  }
}

void Form1::GameEndsHere() {
  const std::int16_t seconds = PlayingTime(platform_.Clock(), Game.startTime);
  GameTimer.enabled = false;
  Game.EndGame();
  Show();

  // Whether to ask for a name at all. The list is read again once the name
  // is in: another game sharing it may have written meanwhile.
  const HighScoreList list = ReadStoredHighScores(files_.highScores).value_or(DefaultHighScores());
  if (FindPlace(list, Game.paid, seconds) == 0) {
    ShowMainMenu();
    return;
  }

  std::string name;
  while (name.empty()) {
    name = platform_.InputBox(
        "Čestitamo!"_w, "Priborili ste si mesto med\rnajboljšimi igralci!\rVpišite svoje ime:"_w);
    // The window is closing: no one is left to type a name, and the entry is dropped.
    if (platform_.Closing()) return;
    // A character below the space has no place in the file: such a name
    // counts as none.
    for (char c : name) {
      if (static_cast<unsigned char>(c) < ' ') name.clear();
    }
    if (name.empty()) {
      platform_.MessageBox("Ni imena", "Vpišite svoje ime!"_w, BoxButtons::Ok, BoxIcon::None);
    } else if (name.size() > kHighScoreNameLength) {
      name.clear();
      platform_.MessageBox("Ime je predolgo!",
                           "Dovoljenih je le " + std::to_string(kHighScoreNameLength) + " znakov!"_w,
                           BoxButtons::Ok, BoxIcon::None);
    }
  }
  name.resize(kHighScoreNameLength, ' ');

  // A list that cannot be read is never written over: the entry would take
  // the place of every old row.
  switch (AddHighScore(files_.highScores, {name, seconds, static_cast<std::int16_t>(Game.paid)}).outcome) {
    case EntryOutcome::Written:
      ShowMainMenu();
      Menu2_Click();
      return;
    case EntryOutcome::NoPlace:
      // Games ended meanwhile by others took every place above this one;
      // the list shows them.
      platform_.MessageBox("Ni več mesta"_w,
                           "Medtem so vas drugi igralci\rizrinili s seznama najboljših."_w,
                           BoxButtons::Ok, BoxIcon::None);
      ShowMainMenu();
      Menu2_Click();
      return;
    case EntryOutcome::Failed:
      // The old list stays as it was; the player hears why the entry is missing.
      platform_.MessageBox("Napaka!", "Seznama najboljših ni bilo mogoče shraniti."_w,
                           BoxButtons::Ok, BoxIcon::Stop);
      ShowMainMenu();
      return;
  }
}

}  // namespace lestvomat
