#include "game/text/label_layout.h"
#include "window/form1.h"

namespace lestvomat {

void Form1::NewQue() {
  Game.NextQuestion();
  Izhod.visible = true;
  PaintLadder();
  if (!LoadQue(Game.questionNo)) return;
  for (int i = 1; i <= 4; ++i) AField(i).visible = true;
  Question.visible = false;
  QField.visible = true;
  ScoreBorder.visible = true;
  MouseHeld = False;
  PlayWav(Sound::NewQuestion);
  EnterPhase(Phase::Question);
  ShowGame();
  GameTimer.enabled = true;
}

void Form1::RevealQuestion() {
  Question.caption = Game.question;
  Question.visible = true;
  // A single line sits 8 px lower, in the middle of the question bar.
  Question.top = Game.question.size() > kOneLineLimit ? 408 : 416;
  for (int i = 1; i <= 4; ++i) AnsLabel(i).caption = Game.answers[i];
  Game.revealed = true;
  ShowGame();
}

}  // namespace lestvomat
