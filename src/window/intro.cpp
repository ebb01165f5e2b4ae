#include "window/form1.h"
#include "window/timetable.h"

namespace lestvomat {

// Each tick shows the screen of the timetable at the time since the start.
void Form1::IntroTimer_Timer() {
  if (MouseHeld || SoundElapsed(timetable::kIntroEnds)) {
    IntroTimer.enabled = false;
    ShowMainMenu();
    return;
  }
  Show();
}

// Any button held on the bare window, the backgrounds or the splash pictures
// hurries the intro and the game's waits along.
void Form1::Form_MouseDown() { MouseHeld = true; }
void Form1::Form_MouseUp() { MouseHeld = false; }

}  // namespace lestvomat
