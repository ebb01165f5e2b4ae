#include "game/rules/ladder.h"
#include "game/text/cp1250.h"
#include "window/form1.h"

namespace lestvomat {

void Form1::AField_Click(int index) {
  if (!Game.Offered(index)) return;  // not revealed, or taken away by the half
  if (Game.InversionInForce()) {
    const BoxAnswer sure = platform_.MessageBox(
        "Ste prepričani?"_w, "Ste izbrali NAPAČNI odgovor?\r(uporabili ste zasilni izhod Inverzijo)"_w,
        BoxButtons::YesNo, BoxIcon::None);
    if (sure == BoxAnswer::No) return;
  }
  if (Game.AnswerChosen()) return;
  Game.chosen = index;
  Proceed(Phase::Suspense, Sound::Wait);
}

void Form1::Izhod_Click() {
  if (Game.AnswerChosen()) return;
  // Right after a safe level there is nothing to lose.
  if (IsSafeLevel(Game.questionNo - 1)) {
    platform_.MessageBox("Oprostite...",
                         "Na " + std::to_string(Game.questionNo) + ". vprašanje boste pa že odgovorili!"_w,
                         BoxButtons::Ok, BoxIcon::None);
    return;
  }
  const BoxAnswer sure = platform_.MessageBox("Ste prepričani?"_w, "Ali bi res radi zapustili igro?",
                                              BoxButtons::YesNo, BoxIcon::None);
  if (sure == BoxAnswer::No) return;
  Game.paid = Game.questionNo - 1;  // the prize of the last question answered
  MouseHeld = False;
  Proceed(Phase::GameOver, Sound::Wrong);
}

}  // namespace lestvomat
