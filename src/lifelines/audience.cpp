#include "app/form1.h"
#include "lifelines/vote.h"
#include "text/cp1250.h"

namespace lestvomat {

void Form1::GllYes_Click() {
  if (AnswerChosen()) return;
  if (InversionInForce()) {
    const BoxAnswer anyway = platform_.MessageBox(
        "POZOR!", "Glasu ljudstva ni pametno izbrati po Inverziji.\rŽelite to vseeno storiti?"_w,
        BoxButtons::YesNo, BoxIcon::None);
    if (anyway == BoxAnswer::No) return;
  }
  // Nothing reacts while the people vote.
  Izhod.enabled = false;
  PolYes.enabled = false;
  InvYes.enabled = false;
  GllYes.enabled = false;
  SetAnswerSlotsEnabled(false);
  PlayWav("sounds\\gll.wav", kPlayOnce);
  GllNo.visible = true;
  GllYes.visible = false;
  GllBoard.visible = true;

  Randomize();
  const bool halfUsed = HalfAvailable && !PolYes.visible;
  const Votes votes = CastVotes(QuestionNo, CorrectAns, SecondAns, halfUsed, [this] { return Rnd(); });
  GllPer.caption = FormatVotes(votes);
  for (int k = 1; k <= 4; ++k) {
    GllBar(k).height = kBarPixelsPerVote * votes[k];
    GllBar(k).top = kBarBase - GllBar(k).height;
  }
  Phase = kPhaseVoting;
  GameTimer.enabled = true;
}

}  // namespace lestvomat
