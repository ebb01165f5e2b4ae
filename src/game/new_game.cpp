#include "app/form1.h"
#include "game/ladder.h"

namespace lestvomat {

void Form1::NewGame() {
  QuestionNo = 0;
  HalfAvailable = AudienceAvailable = InversionAvailable = True;
  // Stamped here too, so the opening keeps its timetable with sound off.
  PhaseStart = platform_.Clock();
  PlayWav("sounds\\newgame.wav", kPlayOnce);
  Phase = kPhaseNewGame;
  GameTimer.enabled = true;
}

// The current row black on orange; the safe levels and the top prize white.
void Form1::PaintLadder() {
  for (int i = 1; i <= kTopLevel; ++i) {
    Label1(i).foreColor = LadderRowColor(i);
    Label1(i).backColor = kBlack;
    Label1(i).visible = true;
  }
  Label1(QuestionNo).foreColor = kBlack;
  Label1(QuestionNo).backColor = kOrange;
  // A diamond beside every row reached, the column ending under row 1.
  Kare.top = 73 + 20 * (kTopLevel - QuestionNo);
  Kare.height = 364 - Kare.top;
  Kare.visible = true;
}

bool Form1::InversionInForce() const { return InversionAvailable && !InvYes.visible; }

// Once an answer is chosen it stands: lifelines and walking away wait for
// the next question.
bool Form1::AnswerChosen() const { return Phase >= kPhaseChosenA && Phase <= kPhaseGameOver; }

}  // namespace lestvomat
