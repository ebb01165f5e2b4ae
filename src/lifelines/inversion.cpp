#include "app/form1.h"

namespace lestvomat {

// From here on in this question a wrong answer climbs and the right one
// loses; answer selection and the sequencer read the hidden InvYes.
void Form1::InvYes_Click() {
  if (AnswerChosen()) return;
  InvNo.visible = true;
  InvYes.visible = false;
  PlayWav("sounds\\inv.wav", kPlayOnce);
  PhaseStart -= 0.7;  // control comes back after 1.0 s instead of 1.7 s
  for (int i = 1; i <= 4; ++i) {
    if (AnsLabel(i).visible) AField(i).picture = AnsInvert.picture;
    AnsLabel(i).foreColor = kBlack;
  }
  Phase = kPhaseLifelineDone;
  GameTimer.enabled = true;
}

}  // namespace lestvomat
