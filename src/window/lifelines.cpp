// The three lifelines. Each takes effect only through Game: the window
// shows it, and the answer, the vote and the sequencer read it there.
#include "game/lifelines/vote.h"
#include "game/text/cp1250.h"
#include "window/form1.h"

namespace lestvomat {

// The half keeps the right answer and the one its author stored second.
void Form1::PolYes_Click() {
  if (Game.TakeLifeline(Lifeline::Half)) Proceed(Sound::Half);
}

void Form1::GllYes_Click() {
  if (!Game.MayTakeLifeline(Lifeline::Audience)) return;
  if (Game.InversionInForce()) {
    const BoxAnswer anyway = platform_.MessageBox(
        "POZOR!", "Glasu ljudstva ni pametno izbrati po Inverziji.\rŽelite to vseeno storiti?"_w,
        BoxButtons::YesNo, BoxIcon::None);
    if (anyway == BoxAnswer::No) return;
  }
  Randomize();
  const Votes votes = CastVotes(Game.questionNo, Game.correct, Game.second, Game.InUse(Lifeline::Half),
                                [this] { return Rnd(); });
  // Nothing reacts while the people vote.
  if (Game.StartVote(votes)) Proceed(Sound::Audience);
}

// From here on in this question a wrong answer climbs and the right one loses.
void Form1::InvYes_Click() {
  if (Game.TakeLifeline(Lifeline::Inversion)) Proceed(Sound::Inversion);
}

}  // namespace lestvomat
