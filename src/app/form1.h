// Form1: the game's one window. It owns every control, every variable of the
// game state and every handler. The class is declared here once; its member
// functions are defined in the folder of their subsystem (app/, sound/,
// bank/, game/, lifelines/, scores/).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "app/controls.h"
#include "app/keys.h"
#include "app/settings_file.h"
#include "bank/asked.h"
#include "launch/game_files.h"
#include "platform/platform.h"

namespace lestvomat {

// Flags are stored as the numbers the game's files and comparisons use.
using Flag = std::int16_t;
inline constexpr Flag True = -1;
inline constexpr Flag False = 0;

// Play flags of PlayWav.
inline constexpr std::int16_t kPlayOnce = 0;
inline constexpr std::int16_t kPlayLoop = 8;

// The values of Phase, the state of the game sequencer (GameTimer_Timer).
inline constexpr std::int16_t kPhaseNoGame = 0;    // none since the program began
inline constexpr std::int16_t kPhaseNewGame = 1;   // the menu is about to slide away
inline constexpr std::int16_t kPhaseOpening = 2;   // the backgrounds change until question 1
inline constexpr std::int16_t kPhaseQuestion = 3;  // presented; once revealed, waits for a click
// An answer chosen, A to D: the suspense runs.
inline constexpr std::int16_t kPhaseChosenA = 4;
inline constexpr std::int16_t kPhaseChosenB = 5;
inline constexpr std::int16_t kPhaseChosenC = 6;
inline constexpr std::int16_t kPhaseChosenD = 7;
// A right answer: the pause before the next question or the win.
inline constexpr std::int16_t kPhaseRight = 8;
// The prize message and the game end; it stays until the next new game.
inline constexpr std::int16_t kPhaseGameOver = 9;
// A lifeline has done its work: after a pause, control goes back to the player.
inline constexpr std::int16_t kPhaseLifelineDone = 10;
// The people vote; their bars show after a pause.
inline constexpr std::int16_t kPhaseVoting = 11;

// The suspense phase of answer 1..4, and back.
constexpr std::int16_t ChosenPhase(int answer) {
  return static_cast<std::int16_t>(kPhaseChosenA + answer - 1);
}
constexpr int ChosenAnswer(std::int16_t phase) { return phase - kPhaseChosenA + 1; }
static_assert(ChosenPhase(4) == kPhaseChosenD && ChosenAnswer(kPhaseChosenD) == 4);

// The values of CurrentScreen: the open sub-screen of the menu, numbered
// as its menu row.
inline constexpr std::int16_t kScreenNone = 0;  // the main menu, the intro or a game
inline constexpr std::int16_t kScreenHighScores = 2;
inline constexpr std::int16_t kScreenRules = 3;
inline constexpr std::int16_t kScreenSettings = 4;

class Form1 {
 public:
  // The game's files where `files` says (see launch/game_files.h).
  Form1(Platform& platform, GameFiles files);
  // All of them in the game folder `folder`: memory.sys, highscor.dat, sounds/.
  explicit Form1(Platform& platform, const std::filesystem::path& folder = ".");
  Form1(const Form1&) = delete;
  Form1& operator=(const Form1&) = delete;

  // ---- Controls, front to back (the stacking order is `ZOrder()`). ----
  Control Opt1Button, Opt2Button;
  Timer GameTimer{20}, EfectHS{1000}, IntroTimer{20};
  Control Opt1Label, Opt2Label;
  // The keyboard's focus: a frame over the focused menu row or settings
  // button, shown only once a key has moved it.
  Control KeyFocus;
  ControlArray<0, 10> High;
  Control BlankOptions, AnsInvert, Izhod, GllPer;
  ControlArray<1, 4> GllBar;
  Control GllBoard, GllNo, InvNo, PolNo, KaraWhite, KaraOrange;
  ControlArray<1, 4> Kara;
  Control Kare;
  ControlArray<1, 4> Label2;
  ControlArray<1, 15> Label1;
  ControlArray<1, 4> AnsLabel;
  ControlArray<1, 4> AField;
  Control AnsCorrect, AnsNormal, GllYes, InvYes, PolYes, ScoreBorder, Question, QField;
  Control MenuBack, Instructions, MenuTitle, Menu5, Menu4, Menu3, Menu2, Menu1;
  Control AnsWait, Logo3, Logo2, Logo1, Back2, Back1;

  // ---- Game state, in its order of declaration. ----
  double PhaseStart = 0;
  Flag MouseHeld = False;
  std::int16_t SavedMenuTop = 0;
  std::int16_t CurrentScreen = kScreenNone;
  Flag SoundOn = False;
  std::string QuestionText;
  std::array<std::string, 5> AnswerText;  // 1..4
  std::array<std::string, 256> CharCode;  // 0..255
  std::string BitBuffer;
  std::int16_t QuestionNo = 0;
  Flag HalfAvailable = False;
  Flag AudienceAvailable = False;
  Flag InversionAvailable = False;
  std::array<std::int16_t, 16> LevelCount{};   // 1..15
  std::array<std::int32_t, 16> LevelOffset{};  // 1..15
  std::int16_t CorrectAns = 0;
  std::int16_t SecondAns = 0;
  std::int16_t Phase = kPhaseNoGame;
  std::int32_t GameStartTime = 0;
  std::int16_t OldScreenWidth = 0;
  std::int16_t OldScreenHeight = 0;

  // ---- Start-up and shutdown (app/startup.cpp). ----
  // False when the program must end at once (bad bank, refused display).
  bool Form_Load();
  void Form_Unload();
  Flag SetScreenMode(std::int16_t width, std::int16_t height);

  // ---- Intro (app/intro.cpp). ----
  void IntroTimer_Timer();
  void Form_MouseDown();
  void Form_MouseUp();
  // The full-window pictures count as the window: a held button hurries
  // the game's waits wherever it is pressed.
  void Back1_MouseDown() { Form_MouseDown(); }
  void Back1_MouseUp() { Form_MouseUp(); }
  void Back2_MouseDown() { Form_MouseDown(); }
  void Back2_MouseUp() { Form_MouseUp(); }
  void Logo1_MouseDown() { Form_MouseDown(); }
  void Logo1_MouseUp() { Form_MouseUp(); }
  void Logo2_MouseDown() { Form_MouseDown(); }
  void Logo2_MouseUp() { Form_MouseUp(); }
  void Logo3_MouseDown() { Form_MouseDown(); }
  void Logo3_MouseUp() { Form_MouseUp(); }

  // ---- Main menu and sub-screens (app/menu.cpp, app/settings.cpp). ----
  void ShowMainMenu();
  void HideMainMenu();
  void Menu1_Click();
  void Menu3_Click();
  void Menu4_Click();
  void Menu5_Click();
  void MenuBack_Click();
  void Opt1Button_Click();
  // Full screen or a window; also Alt+Enter and F11 anywhere.
  void Opt2Button_Click();

  // ---- Sound (sound/sound.cpp). ----
  void PlayWav(const std::string& file, std::int16_t flags);
  bool SoundElapsed(double seconds);

  // ---- Question bank and presentation (bank/). ----
  // Builds CharCode and opens memory.sys; false when the program must end.
  bool OpenBank();
  void LoadQue(int level);
  void NewQue();
  void RevealQuestion();

  // ---- A game (game/). ----
  void NewGame();
  void AField_Click(int index);
  // The whole answer slot is one click target.
  void AnsLabel_Click(int index) { AField_Click(index); }
  void Label2_Click(int index) { AField_Click(index); }
  void Kara_Click(int index) { AField_Click(index); }
  void GameTimer_Timer();
  void Izhod_Click();

  // ---- Lifelines (lifelines/). ----
  void PolYes_Click();
  void GllYes_Click();
  void InvYes_Click();

  // ---- High scores (scores/). ----
  void Menu2_Click();
  void EfectHS_Timer();
  void GameEndsHere();

  // ---- Window plumbing (app/form1.cpp). ----
  // Every picture and label, front to back. Drawing walks it backwards,
  // hit-testing forwards; Opt1Button stands in front of all of them.
  const std::vector<Control*>& ZOrder() const { return zOrder_; }
  // Mouse events in window coordinates. Presses and releases count with any
  // button; a click only with the left one, as on any desktop.
  void MouseDown(double x, double y);
  void MouseUp(double x, double y, bool leftButton = true);
  // A key pressed (not a key held down). A to D and 1 to 4 click answer
  // slot 1 to 4, P, G and I the lifelines, Escape walks away in a game and
  // leads back from a sub-screen; the arrows move the focus over the menu's
  // rows and the settings' buttons, Enter clicks the focused one. Each key
  // is a click on its control and acts only where that click would act.
  // FullScreen switches between full screen and a window anywhere.
  void KeyDown(Key key);
  // The front-most visible control under the point, or nullptr.
  Control* HitTest(double x, double y) const;

  Platform& platform() { return platform_; }
  const GameFiles& files() const { return files_; }

  // Uniform in [0, 1). Randomize() seeds it from the clock, as every draw
  // of the game does before it draws.
  void Randomize();
  double Rnd();

 private:
  void BuildControls();
  void Register(Control& c, std::string name, int index = 0);
  // The common frame of the three sub-screens: the chosen row becomes the
  // title under the banner. False when that sub-screen is already open, or
  // while a game is starting.
  bool OpenSubScreen(Control& row, std::int16_t screen);
  // From "Nova igra" until the rows slide away, they are still on the screen
  // but belong to the game about to start: a click on one does nothing.
  bool GameStarting() const { return Phase == kPhaseNewGame; }
  void SlideMenuRows(double end);
  // Reads which records this player was asked from the bank whose
  // `header` was just read (start-up).
  void RecallAskedQuestions(const std::string& header);
  // Makes sure highscor.dat exists with the right length (start-up).
  void PrepareHighScoreFile();
  void PaintLadder();
  bool InversionInForce() const;
  bool AnswerChosen() const;
  void JudgeAnswer(int chosen);
  void SetAnswerSlotsEnabled(bool enabled);
  // A click on the middle of `c`, as the mouse would give it; false when
  // something else lies in front there, or `c` is hidden or disabled.
  bool ClickByKey(Control& c);
  // Puts KeyFocus over the focused control while it stands in place.
  void PlaceFocus();
  // What the keyboard's focus steps through, from 1: the menu's rows and the
  // settings' buttons.
  std::array<Control*, 6> FocusRows();
  std::array<Control*, 3> FocusOptions();
  void KeepSettings(const Settings& now);
  void ShowDisplayCaption();

  Platform& platform_;
  GameFiles files_;
  std::vector<Control*> zOrder_;
  Control* pressed_ = nullptr;
  bool pressedWindow_ = false;
  std::ifstream bank_;
  AskedQuestions asked_;            // the records this player has been asked
  std::filesystem::path askedFile_;  // empty: nowhere to keep them
  std::mt19937_64 rng_;
  std::uint64_t seedCount_ = 0;
  Settings settings_;
  // The focused menu row (1..5) and settings button (1..2); 0: no key yet.
  int menuFocus_ = 0;
  int optionFocus_ = 0;
};

}  // namespace lestvomat
