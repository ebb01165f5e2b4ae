// The three lifelines. Each takes effect only through Game: the window
// shows it, and the answer, the vote and the sequencer read it there.
#include "game/lifelines/vote.h"
#include "game/text/cp1250.h"
#include "window/form1.h"
#include "window/layout.h"

namespace lestvomat {

// The half keeps the right answer and the one its author stored second.
void Form1::PolYes_Click() {
  if (Game.AnswerChosen()) return;
  Game.UseLifeline(Lifeline::Half);
  Proceed(Phase::LifelineDone, Sound::Half);
}

void Form1::GllYes_Click() {
  if (Game.AnswerChosen()) return;
  if (Game.InversionInForce()) {
    const BoxAnswer anyway = platform_.MessageBox(
        "POZOR!", "Glasu ljudstva ni pametno izbrati po Inverziji.\rŽelite to vseeno storiti?"_w,
        BoxButtons::YesNo, BoxIcon::None);
    if (anyway == BoxAnswer::No) return;
  }
  Randomize();
  const Votes votes = CastVotes(Game.questionNo, Game.correct, Game.second, Game.InUse(Lifeline::Half),
                         [this] { return Rnd(); });
  Game.UseLifeline(Lifeline::Audience);
  Game.handsOff = true;  // nothing reacts while the people vote
  GllPer.caption = FormatVotes(votes);
  for (int k = 1; k <= 4; ++k) {
    GllBar(k).height = kBarPixelsPerVote * votes[k];
    GllBar(k).top = kBarBase - GllBar(k).height;
  }
  Proceed(Phase::Voting, Sound::Audience);
}

// From here on in this question a wrong answer climbs and the right one loses.
void Form1::InvYes_Click() {
  if (Game.AnswerChosen()) return;
  Game.UseLifeline(Lifeline::Inversion);
  Proceed(Phase::LifelineDone, Sound::Inversion);
}

}  // namespace lestvomat
