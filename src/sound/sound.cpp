#include "app/form1.h"

namespace lestvomat {

void Form1::PlayWav(const std::string& file, std::int16_t flags) {
  if (SoundOn == False) return;
  platform_.PlaySound(file, (flags & kPlayLoop) != 0);
  PhaseStart = platform_.Clock();
}

bool Form1::SoundElapsed(double seconds) {
  double passed = platform_.Clock() - PhaseStart;
  // The clock restarts at midnight; a wait that spans it must still end.
  if (passed < 0) passed += 86400;
  return passed >= seconds;
}

}  // namespace lestvomat
