#include "window/form1.h"

namespace lestvomat {

// Each tick shows the screen of the timetable at the time since the start.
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
  const auto during = [this](double from, double to) { return SoundElapsed(from) && !SoundElapsed(to); };
  Logo1.visible = during(1.2, 7.5);
  Logo2.visible = during(4.3, 7.5);
  Logo3.visible = during(7.5, 13.5);
  if (SoundElapsed(13.5)) Back1.visible = true;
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
