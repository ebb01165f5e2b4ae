#include "window/form1.h"

namespace lestvomat {

void Form1::NewGame() {
  if (!Game.StartGame()) return;
  PlayWav(Sound::NewGame);
  StartPhaseClock();
  Show();
  GameTimer.enabled = true;
}

}  // namespace lestvomat
