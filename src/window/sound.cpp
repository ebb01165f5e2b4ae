#include "window/form1.h"

namespace lestvomat {

void Form1::PlayWav(Sound sound) {
  if (SoundOn == False) return;
  const SoundFile& s = SoundOf(sound);
  platform_.PlaySound(std::string("sounds\\") + s.file, s.loops);
}

void Form1::EnterPhase(Phase phase) {
  Game.phase = phase;
  PhaseStart = platform_.Clock();
}

void Form1::Proceed(Phase phase, Sound sound) {
  PlayWav(sound);
  EnterPhase(phase);
  ShowGame();
  GameTimer.enabled = true;
}

bool Form1::SoundElapsed(double seconds) {
  double passed = platform_.Clock() - PhaseStart;
  // The clock restarts at midnight; a wait that spans it must still end.
  if (passed < 0) passed += 86400;
  return passed >= seconds;
}

}  // namespace lestvomat
