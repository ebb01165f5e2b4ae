#include "game/text/cp1250.h"
#include "platform/controls.h"
#include "window/form1.h"

namespace lestvomat {

bool Form1::Form_Load() {
  PrepareHighScoreFile();
  // The player's kept settings; none kept: sound on, full screen.
  settings_ = LoadSettings(SettingsFile(files_));
  SoundOn = settings_.soundOn;
  // A bad bank ends the program before the display is touched.
  if (!OpenBank()) return false;
  const ScreenSize screen = platform_.ScreenResolution();
  OldScreenWidth = static_cast<std::int16_t>(screen.width);
  OldScreenHeight = static_cast<std::int16_t>(screen.height);
  // A window chosen in the settings; --window has already chosen one for this run.
  if (!settings_.fullScreen) platform_.SetFullScreen(false);
  if (!SetScreenMode(kGameWidth, kGameHeight)) {
    platform_.FatalError("Error", "Sorry! No support!", BoxIcon::Stop);
    return false;
  }
  platform_.ShowWindow(0, 0, kGameWidth, kGameHeight);
  // The intro's timetable counts from here.
  PlayWav(Sound::Intro);
  StartPhaseClock();
  IntroTimer.enabled = true;
  Show();
  return true;
}

void Form1::Form_Unload() {
  // Playing the silent sound is what stops any music still looping.
  PlayWav(Sound::Silence);
  SetScreenMode(OldScreenWidth, OldScreenHeight);
}

bool Form1::SetScreenMode(int width, int height) {
  return platform_.ChangeDisplayMode(width, height);
}

}  // namespace lestvomat
