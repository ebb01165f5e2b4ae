#include "window/form1.h"

namespace lestvomat {

void Form1::PlayWav(Sound sound) {
  if (!SoundOn) return;
  const SoundFile& s = SoundOf(sound);
  platform_.PlaySound(std::string("sounds\\") + s.file, s.loops);
}

}  // namespace lestvomat
