#include "window/form1.h"

namespace lestvomat {

void Form1::NewGame() {
  Game.StartGame();
  PlayWav(Sound::NewGame);
  EnterPhase(Phase::NewGame);
  GameTimer.enabled = true;
}

}  // namespace lestvomat
