// A whole game through the fake platform: a test bank, the window loaded,
// the intro pressed away, and the timers ticked on the manual clock.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "game/scores/highscore_file.h"
#include "support/fake_platform.h"
#include "support/scene.h"
#include "support/test_bank.h"
#include "window/form1.h"

namespace lestvomat::support {

class GameScene : public ::testing::Test {
 protected:
  FakePlatform fake;
  TempFolder folder;
  std::unique_ptr<Form1> form;

  void SetUp() override { ToTheMenu(fake, folder, form); }

  // A window on the test bank in `folder`, loaded, its intro pressed away.
  static void ToTheMenu(FakePlatform& fake, const std::filesystem::path& folder,
                        std::unique_ptr<Form1>& form) {
    WriteTestBank(folder);
    form = std::make_unique<Form1>(fake, folder);
    ASSERT_TRUE(form->Form_Load());
    form->MouseDown(400, 300);  // a press ends the intro
    fake.Advance(0.02);
    form->IntroTimer_Timer();
    form->MouseUp(400, 300);
    ASSERT_EQ(form->Menu1.left, 0);
  }

  // Ticks the game timer until the game waits for the player.
  void RunUntilWaiting(double limit = 60) {
    RunTimer(fake, form->GameTimer, limit, [this] { form->GameTimer_Timer(); });
  }
  void StartGame() {
    Click(*form, form->Menu1);
    RunUntilWaiting();
  }
  void Choose(int i) { Click(*form, form->AField(i)); }
  int Wrong() const { return form->Game.correct % 4 + 1; }
  // Plays right answers until question `n` has been revealed. Each right
  // answer must climb one question: a wrong turn fails at once, naming the
  // question, instead of looping until the suite's time-out.
  void ClimbTo(int n) {
    while (form->Game.questionNo < n) {
      const int at = form->Game.questionNo;
      Choose(form->Game.correct);
      RunUntilWaiting();
      ASSERT_EQ(form->Game.questionNo, at + 1) << "the right answer at question " << at << " did not climb";
    }
    ASSERT_EQ(form->Game.questionNo, n);
    ASSERT_TRUE(form->Question.visible);
  }
  void ReachQuestion(int n) {
    StartGame();
    ASSERT_EQ(form->Game.questionNo, 1) << "the game did not present question 1";
    ClimbTo(n);
  }
  HighScoreList List() const { return ReadHighScores(folder / "highscor.dat"); }
  // The boxes shown since `from`, as "title|text".
  std::vector<std::string> BoxesSince(std::size_t from) const {
    std::vector<std::string> out;
    for (std::size_t i = from; i < fake.boxes.size(); ++i) {
      out.push_back(fake.boxes[i].title + "|" + fake.boxes[i].text);
    }
    return out;
  }
  int Played(const std::string& file) const {
    return static_cast<int>(std::count_if(fake.sounds.begin(), fake.sounds.end(),
                                          [&](const SoundCall& s) { return s.file == file; }));
  }
};

}  // namespace lestvomat::support
