#include "app/form1.h"
#include "game/ladder.h"
#include "text/cp1250.h"

namespace lestvomat {

void Form1::AField_Click(int index) {
  if (!AnsLabel(index).visible) return;  // not revealed, or removed by the half
  if (InversionInForce()) {
    const BoxAnswer sure = platform_.MessageBox(
        "Ste prepričani?"_w, "Ste izbrali NAPAČNI odgovor?\r(uporabili ste zasilni izhod Inverzijo)"_w,
        BoxButtons::YesNo, BoxIcon::None);
    if (sure == BoxAnswer::No) return;
  }
  for (int j = 1; j <= 4; ++j) {
    // An answer is already chosen, or the correct one is shown.
    if (AField(j).picture == AnsWait.picture || AField(j).picture == AnsCorrect.picture) return;
  }
  PhaseStart = platform_.Clock();
  PlayWav("sounds\\wait.wav", kPlayOnce);
  AField(index).picture = AnsWait.picture;
  AnsLabel(index).foreColor = kBlack;
  Label2(index).foreColor = kWhite;
  Kara(index).picture = KaraWhite.picture;
  Phase = ChosenPhase(index);
  GameTimer.enabled = true;
}

void Form1::Izhod_Click() {
  if (AnswerChosen()) return;
  // Right after a safe level there is nothing to lose.
  if (IsSafeLevel(QuestionNo - 1)) {
    platform_.MessageBox("Oprostite...",
                         "Na " + std::to_string(QuestionNo) + ". vprašanje boste pa že odgovorili!"_w,
                         BoxButtons::Ok, BoxIcon::None);
    return;
  }
  const BoxAnswer sure = platform_.MessageBox("Ste prepričani?"_w, "Ali bi res radi zapustili igro?",
                                              BoxButtons::YesNo, BoxIcon::None);
  if (sure == BoxAnswer::No) return;
  PhaseStart = platform_.Clock();
  PlayWav("sounds\\wrong.wav", kPlayOnce);
  AField(CorrectAns).picture = AnsCorrect.picture;
  --QuestionNo;  // the prize of the last question answered
  MouseHeld = False;
  Phase = kPhaseGameOver;
  GameTimer.enabled = true;
}

}  // namespace lestvomat
