#include "window/form1.h"

namespace lestvomat {

void Form1::PlayWav(Sound sound) {
  if (!SoundOn) return;
  const SoundFile& s = SoundOf(sound);
  platform_.PlaySound(s.file, s.loops);
}

}  // namespace lestvomat
