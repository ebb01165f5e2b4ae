#include "window/form1.h"

namespace lestvomat {

void Form1::NewQue() {
  Game.NextQuestion();
  if (!LoadQue(Game.questionNo)) return;
  MouseHeld = false;
  PlayWav(Sound::NewQuestion);
  StartPhaseClock();
  Show();
  GameTimer.enabled = true;
}

void Form1::RevealQuestion() {
  Game.Reveal();
  Show();
}

}  // namespace lestvomat
