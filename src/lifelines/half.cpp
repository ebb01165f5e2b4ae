#include "app/form1.h"

namespace lestvomat {

// The half keeps the right answer and the one its author stored second.
void Form1::PolYes_Click() {
  if (AnswerChosen()) return;
  PolNo.visible = true;
  PolYes.visible = false;
  PhaseStart = platform_.Clock();
  PlayWav("sounds\\pol.wav", kPlayOnce);
  for (int i = 1; i <= 4; ++i) {
    if (i == CorrectAns || i == SecondAns) continue;
    AnsLabel(i).visible = false;
    Label2(i).visible = false;
    Kara(i).visible = false;
    AField(i).picture = AnsNormal.picture;
  }
  Phase = kPhaseLifelineDone;
  GameTimer.enabled = true;
}

}  // namespace lestvomat
