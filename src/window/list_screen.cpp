#include "game/scores/highscore_file.h"
#include "game/scores/ranking.h"
#include "window/form1.h"
#include "window/layout.h"

namespace lestvomat {

void Form1::Menu2_Click() {
  if (!OpenSubScreen(Menu2, Screen::HighScores)) return;
  BlankOptions.visible = true;
  // Read anew each time, so a fresh entry shows at once.
  const HighScoreList list = ReadHighScores(files_.highScores);
  for (int k = 1; k <= 10; ++k) High(k).caption = FormatHighScoreRow(k, list[k - 1]);
  EfectHS.enabled = true;
  for (Control& row : High) row.visible = true;
}

// The blue band moves up a row each second and wraps round; it is never
// reset, so it goes on where it stopped when the list is opened again.
void Form1::EfectHS_Timer() {
  bandShift_ = (bandShift_ + 1) % 10;
  for (int i = 1; i <= 10; ++i) {
    High(i).foreColor = kListBlue[static_cast<std::size_t>(1 + (i - 1 + bandShift_) % 10)];
  }
}

}  // namespace lestvomat
