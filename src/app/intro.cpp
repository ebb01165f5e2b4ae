#include "app/form1.h"

namespace lestvomat {

// Each tick leaves the screen in the state of the timetable; past 13.5 s the
// splash pictures are shown and hidden again within the same tick, which no
// frame ever sees.
void Form1::IntroTimer_Timer() {
  if (MouseHeld) {
    Logo1.visible = false;
    Logo2.visible = false;
    Logo3.visible = false;
    Back1.visible = true;
    IntroTimer.enabled = false;
    ShowMainMenu();
    return;
  }
  if (SoundElapsed(1.2) && !Logo1.visible && !Logo3.visible) Logo1.visible = true;
  if (SoundElapsed(4.3) && !Logo2.visible && !Logo3.visible) Logo2.visible = true;
  if (SoundElapsed(7.5) && !Logo3.visible) {
    Logo1.visible = false;
    Logo2.visible = false;
    Logo3.visible = true;
  }
  if (SoundElapsed(13.5)) {
    Logo3.visible = false;
    Back1.visible = true;
  }
  if (SoundElapsed(24)) {
    IntroTimer.enabled = false;
    ShowMainMenu();
  }
}

// Any button held on the bare window, the backgrounds or the splash pictures
// hurries the intro and the game's waits along.
void Form1::Form_MouseDown() { MouseHeld = True; }
void Form1::Form_MouseUp() { MouseHeld = False; }

}  // namespace lestvomat
