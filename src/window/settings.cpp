#include "window/form1.h"

namespace lestvomat {

void Form1::Menu4_Click() { OpenSubScreen(Screen::Settings); }

// PlayWav does nothing while sound is off, so the silencing sound goes out
// before the switch turns off, and the music after it turns on.
void Form1::Opt1Button_Click() {
  if (SoundOn) {
    PlayWav(Sound::Silence);
    SoundOn = false;
  } else {
    SoundOn = true;
    PlayWav(Sound::Groove);
  }
  Settings kept = settings_;
  kept.soundOn = SoundOn;
  KeepSettings(kept);
  Show();
}

// Runs also from Alt+Enter while another handler waits in a box: it touches
// nothing of the game, only the display, this row's caption and the file.
void Form1::Opt2Button_Click() {
  if (platform_.SetFullScreen(!platform_.FullScreen())) {
    Settings kept = settings_;
    kept.fullScreen = platform_.FullScreen();
    KeepSettings(kept);
  }
  Show();
}

// Written only when the player changes a setting, and only that one: a run
// in --window keeps the full screen chosen before. A file that cannot be
// written costs the next start this choice, and nothing else.
void Form1::KeepSettings(const Settings& now) {
  if (now == settings_) return;
  settings_ = now;
  SaveSettings(SettingsFile(files_), settings_);
}

}  // namespace lestvomat
