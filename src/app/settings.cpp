#include "app/form1.h"

namespace lestvomat {

void Form1::Menu4_Click() {
  if (!OpenSubScreen(Menu4, kScreenSettings)) return;
  BlankOptions.visible = true;
  Opt1Label.visible = true;
  Opt1Button.caption = SoundOn ? "Vklopljen" : "Izklopljen";
  Opt1Button.visible = true;
}

// PlayWav does nothing while sound is off, so the silencing sound goes out
// before the switch turns off, and the music after it turns on.
void Form1::Opt1Button_Click() {
  if (SoundOn) {
    PlayWav("sounds\\nothing.wav", kPlayOnce);
    SoundOn = False;
    Opt1Button.caption = "Izklopljen";
  } else {
    SoundOn = True;
    Opt1Button.caption = "Vklopljen";
    PlayWav("sounds\\groove.wav", kPlayLoop);
  }
}

}  // namespace lestvomat
