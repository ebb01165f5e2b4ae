#include <string>

#include "game/text/cp1250.h"
#include "window/form1.h"

namespace lestvomat {

void Form1::AField_Click(int index) {
  if (!Game.MayChoose(index)) return;
  if (Game.InversionInForce()) {
    const BoxAnswer sure = platform_.MessageBox(
        "Ste prepričani?"_w, "Ste izbrali NAPAČNI odgovor?\r(uporabili ste zasilni izhod Inverzijo)"_w,
        BoxButtons::YesNo, BoxIcon::None);
    if (sure == BoxAnswer::No) return;
  }
  if (!Game.Choose(index)) return;
  Proceed(Sound::Wait);
}

void Form1::Izhod_Click() {
  if (!Game.MayWalkAway()) return;
  if (Game.NothingToLose()) {
    platform_.MessageBox("Oprostite...",
                         "Na " + std::to_string(Game.questionNo) + ". vprašanje boste pa že odgovorili!"_w,
                         BoxButtons::Ok, BoxIcon::None);
    return;
  }
  const BoxAnswer sure = platform_.MessageBox("Ste prepričani?"_w, "Ali bi res radi zapustili igro?",
                                              BoxButtons::YesNo, BoxIcon::None);
  if (sure == BoxAnswer::No || !Game.WalkAway()) return;
  MouseHeld = false;
  Proceed(Sound::Wrong);
}

}  // namespace lestvomat
