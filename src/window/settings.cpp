#include "game/text/cp1250.h"
#include "window/form1.h"

namespace lestvomat {

void Form1::Menu4_Click() {
  if (!OpenSubScreen(Menu4, Screen::Settings)) return;
  BlankOptions.visible = true;
  Opt1Label.visible = true;
  Opt1Button.caption = SoundOn ? "Vklopljen" : "Izklopljen";
  Opt1Button.visible = true;
  Opt2Label.visible = true;
  ShowDisplayCaption();
  Opt2Button.visible = true;
}

// PlayWav does nothing while sound is off, so the silencing sound goes out
// before the switch turns off, and the music after it turns on.
void Form1::Opt1Button_Click() {
  if (SoundOn) {
    PlayWav(Sound::Silence);
    SoundOn = False;
    Opt1Button.caption = "Izklopljen";
  } else {
    SoundOn = True;
    Opt1Button.caption = "Vklopljen";
    PlayWav(Sound::Groove);
  }
  Settings kept = settings_;
  kept.soundOn = SoundOn != False;
  KeepSettings(kept);
}

// Runs also from Alt+Enter while another handler waits in a box: it touches
// nothing of the game, only the display, this row's caption and the file.
void Form1::Opt2Button_Click() {
  if (platform_.SetFullScreen(!platform_.FullScreen())) {
    Settings kept = settings_;
    kept.fullScreen = platform_.FullScreen();
    KeepSettings(kept);
  }
  ShowDisplayCaption();
}

void Form1::ShowDisplayCaption() {
  Opt2Button.caption = platform_.FullScreen() ? "Čez ves zaslon"_w : "V oknu"_w;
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
