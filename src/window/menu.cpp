#include "window/form1.h"

namespace lestvomat {
namespace {

// Both slides accelerate evenly by 2/3 px per step: after k steps a row has
// moved k(k-1)/3 px, and the 50th step is cut back to its end exactly.
constexpr double kSlideAcceleration = 2.0 / 3.0;

}  // namespace

void Form1::ShowMainMenu() {
  // Back from a sub-screen the music plays on.
  if (Game.screen != Screen::HighScores && Game.screen != Screen::Rules &&
      Game.screen != Screen::Settings) {
    PlayWav(Sound::Groove);
  }
  Game.ShowMenu();
  menuShift_ = -layout_->width;
  SlideMenuRows(0);
}

void Form1::HideMainMenu() {
  menuShift_ = 0;
  SlideMenuRows(layout_->width);
}

// The rows slide from menuShift_ until they stand `end` away from their
// place; every step is drawn, so the player sees them move.
void Form1::SlideMenuRows(double end) {
  const double direction = end > menuShift_ ? 1 : -1;
  for (double step = 0;;) {
    if (platform_.Closing()) {  // no one is left to watch: the rows go straight to their end
      menuShift_ = end;
      menuInPlace_ = end == 0;
      Show();
      return;
    }
    menuShift_ += direction * step;
    step += kSlideAcceleration;
    const bool arrived = direction > 0 ? menuShift_ >= end : menuShift_ <= end;
    if (arrived) menuShift_ = end;
    // The focus shows once the rows stand in place, never while they leave.
    menuInPlace_ = menuShift_ == 0 && end == 0;
    Show();
    platform_.PauseAndShow(1);
    if (arrived) return;
  }
}

bool Form1::OpenSubScreen(Screen screen) {
  if (!Game.MayOpen(screen)) return false;
  HideMainMenu();
  Game.Open(screen);
  // The settings' frame waits for a key; KeyDown puts it on the first row
  // when the keys opened them.
  optionFocus_ = 0;
  Show();
  return true;
}

void Form1::Menu1_Click() { NewGame(); }

void Form1::Menu3_Click() { OpenSubScreen(Screen::Rules); }

void Form1::Menu5_Click() {
  if (Game.screen != Screen::Menu || GameStarting()) return;
  HideMainMenu();
  platform_.CloseWindow();  // the loop then runs Form_Unload
}

void Form1::MenuBack_Click() {
  switch (Game.screen) {
    case Screen::HighScores:
      EfectHS.enabled = false;
      break;
    case Screen::Rules: case Screen::Settings:
      break;
    case Screen::Intro: case Screen::Menu: case Screen::Game: case Screen::GameEnd:
      return;  // no sub-screen to leave
  }
  ShowMainMenu();
}

}  // namespace lestvomat
