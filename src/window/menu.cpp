#include <cmath>

#include "window/form1.h"

namespace lestvomat {
namespace {

// Both slides accelerate evenly by 2/3 px per step: after k steps a row has
// moved k(k-1)/3 px, and the 50th step is cut back to its end exactly.
constexpr double kSlideAcceleration = 2.0 / 3.0;

}  // namespace

void Form1::ShowMainMenu() {
  if (CurrentScreen == Screen::None) {
    PlayWav(Sound::Groove);
  } else {
    CurrentScreen = Screen::None;  // back from a sub-screen: the music plays on
  }
  for (Control* row : {&MenuTitle, &Menu1, &Menu2, &Menu3, &Menu4, &Menu5}) row->visible = true;
  Menu1.left = Menu3.left = Menu5.left = -800;
  Menu2.left = Menu4.left = 800;
  SlideMenuRows(0);
}

void Form1::HideMainMenu() {
  Menu1.left = Menu2.left = Menu3.left = Menu4.left = Menu5.left = 0;
  SlideMenuRows(800);
}

// Rows 1, 3 and 5 slide right until they reach `end`, rows 2 and 4 left
// until -`end`; every step is drawn, so the player sees them move.
void Form1::SlideMenuRows(double end) {
  double a = 0, b = 0;
  for (int arrived = 0; arrived < 2;) {
    if (platform_.Closing()) {  // no one is left to watch: the rows go straight to their end
      Menu1.left = Menu3.left = Menu5.left = end;
      Menu2.left = Menu4.left = -end;
      menuInPlace_ = end == 0;
      return;
    }
    arrived = 0;
    Menu1.left += a;
    a += kSlideAcceleration;
    if (Menu1.left >= end) {
      Menu1.left = end;
      a = 0;
      ++arrived;
    }
    Menu2.left += b;
    b -= kSlideAcceleration;
    if (Menu2.left <= -end) {
      Menu2.left = -end;
      b = 0;
      ++arrived;
    }
    Menu3.left = Menu5.left = Menu1.left;
    Menu4.left = Menu2.left;
    menuInPlace_ = Menu1.left == 0 && end == 0;
    // The focus shows once the rows stand in place, never while they leave.
    if (end == 0) {
      PlaceFocus();
    } else {
      KeyFocus.visible = false;
    }
    platform_.PauseAndShow(1);
  }
}

bool Form1::OpenSubScreen(Control& row, Screen screen) {
  // The row is the open sub-screen's title: clicking it again does nothing.
  if (CurrentScreen == screen || GameStarting()) return false;
  HideMainMenu();
  row.left = 0;
  for (Control* other : {&Menu1, &Menu2, &Menu3, &Menu4, &Menu5}) {
    if (other != &row) other->visible = false;
  }
  CurrentScreen = screen;
  SavedMenuTop = static_cast<std::int16_t>(std::lround(row.top));
  row.top = 120;
  MenuBack.visible = true;
  return true;
}

void Form1::Menu1_Click() {
  if (!GameStarting()) NewGame();
}

void Form1::Menu3_Click() {
  if (OpenSubScreen(Menu3, Screen::Rules)) Instructions.visible = true;
}

void Form1::Menu5_Click() {
  if (GameStarting()) return;
  HideMainMenu();
  platform_.CloseWindow();  // the loop then runs Form_Unload
}

void Form1::MenuBack_Click() {
  switch (CurrentScreen) {
    case Screen::HighScores:
      Menu2.top = SavedMenuTop;
      EfectHS.enabled = false;
      for (Control& row : High) row.visible = false;
      BlankOptions.visible = false;
      break;
    case Screen::Rules:
      Menu3.top = SavedMenuTop;
      Instructions.visible = false;
      break;
    case Screen::Settings:
      Menu4.top = SavedMenuTop;
      BlankOptions.visible = false;
      Opt1Label.visible = false;
      Opt1Button.visible = false;
      Opt2Label.visible = false;
      Opt2Button.visible = false;
      break;
    case Screen::None:
      break;
  }
  MenuBack.visible = false;
  ShowMainMenu();
}

}  // namespace lestvomat
