// The one place where the game's state becomes what the question's controls
// show. Nothing here is read back: the rules live in Game.
#include "window/form1.h"
#include "window/layout.h"

namespace lestvomat {

// The current row black on orange; the safe levels and the top prize white.
void Form1::PaintLadder() {
  for (int i = 1; i <= kTopLevel; ++i) {
    Label1(i).foreColor = LadderRowColor(i);
    Label1(i).backColor = kBlack;
    Label1(i).visible = true;
  }
  Label1(Game.questionNo).foreColor = kBlack;
  Label1(Game.questionNo).backColor = kOrange;
  // A diamond beside every row reached, the column ending under row 1.
  Kare.top = LadderRowTop(Game.questionNo) + 1;
  Kare.height = 364 - Kare.top;
  Kare.visible = true;
}

void Form1::ShowGame() {
  for (int i = 1; i <= 4; ++i) {
    const bool offered = Game.Offered(i);
    const bool chosen = Game.chosen == i;
    if (Game.Judged() && i == Game.correct) {
      AField(i).picture = AnsCorrect.picture;
    } else if (chosen) {
      AField(i).picture = AnsWait.picture;
    } else if (Game.InversionInForce() && offered) {
      AField(i).picture = AnsInvert.picture;
    } else {
      AField(i).picture = AnsNormal.picture;
    }
    AnsLabel(i).visible = Label2(i).visible = Kara(i).visible = offered;
    AnsLabel(i).foreColor = chosen || Game.InversionInForce() ? kBlack : kWhite;
    Label2(i).foreColor = chosen ? kWhite : kOrange;
    Kara(i).picture = chosen ? KaraWhite.picture : KaraOrange.picture;
    for (Control* c : {&AField(i), &AnsLabel(i), &Label2(i), &Kara(i)}) c->enabled = !Game.handsOff;
    GllBar(i).visible = Game.votesShown;
  }
  GllPer.visible = Game.votesShown;
  GllBoard.visible = Game.InUse(Lifeline::Audience);
  Izhod.enabled = !Game.handsOff;
  const auto showLifeline = [this](Control& yes, Control& no, Lifeline l) {
    yes.visible = Game.Available(l);
    no.visible = !Game.Available(l);
    yes.enabled = Game.LifelinesAwake();
  };
  showLifeline(PolYes, PolNo, Lifeline::Half);
  showLifeline(GllYes, GllNo, Lifeline::Audience);
  showLifeline(InvYes, InvNo, Lifeline::Inversion);
}

}  // namespace lestvomat
