#include <gtest/gtest.h>

#include <cmath>

#include "game/text/cp1250.h"
#include "support/game_printers.h"
#include "support/game_scene.h"

namespace lestvomat {
namespace {

using QuestionTest = support::GameScene;

TEST_F(QuestionTest, TheOpeningFollowsItsTimetableWithSoundOff) {
  form->SoundOn = false;
  support::Click(*form, form->Menu1);
  const double start = fake.now;
  const auto at = [&](double t) {
    fake.now = start + t;
    form->GameTimer_Timer();
  };
  EXPECT_EQ(form->Game.phase, Phase::NewGame);
  at(0.68);
  EXPECT_EQ(form->Game.phase, Phase::NewGame);
  at(0.7 + 1e-6);
  EXPECT_EQ(form->Game.phase, Phase::Opening);
  EXPECT_EQ(form->Menu1.left, 800);
  at(2.8 + 1e-6);
  EXPECT_FALSE(form->MenuTitle.visible);
  EXPECT_TRUE(form->Back1.visible);
  at(4.5 + 1e-6);
  EXPECT_FALSE(form->Back1.visible);
  EXPECT_FALSE(form->Back2.visible);
  at(6.2 + 1e-6);
  EXPECT_TRUE(form->Back2.visible);
  EXPECT_EQ(form->Game.questionNo, 0);
  at(8.8 + 1e-6);
  EXPECT_EQ(form->Game.questionNo, 1);
  EXPECT_EQ(form->Game.phase, Phase::Question);
  EXPECT_EQ(form->Game.startTime, static_cast<int>(std::nearbyint(fake.now)));
  EXPECT_TRUE(fake.sounds.size() == 2) << "only the intro and the menu music";
}

TEST_F(QuestionTest, TheLadderMarksTheCurrentRowAndTheRowsReached) {
  for (int n : {1, 5, 15}) {
    form->Game.questionNo = static_cast<std::int16_t>(n - 1);
    form->NewQue();
    for (int i = 1; i <= 15; ++i) {
      const Rgb rest = (i == 5 || i == 10 || i == 15) ? kWhite : kOrange;
      EXPECT_EQ(form->Label1(i).foreColor, i == n ? kBlack : rest) << n << "/" << i;
      EXPECT_EQ(form->Label1(i).backColor, i == n ? kOrange : kBlack) << n << "/" << i;
      EXPECT_TRUE(form->Label1(i).visible);
    }
    EXPECT_EQ(form->Kare.top, 73 + 20 * (15 - n));
    EXPECT_EQ(form->Kare.height, 20 * n - 9);
  }
}

TEST_F(QuestionTest, APresentedQuestionHidesItsTextsUntilTheRevealAndNeverLongerThanNeeded) {
  StartGame();
  EXPECT_TRUE(form->Question.visible);
  EXPECT_EQ(form->Question.caption.rfind("Vprašanje 1."_w, 0), 0u);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(form->AnsLabel(i).caption, form->Game.answers[i]);
    EXPECT_TRUE(form->AnsLabel(i).visible && form->Label2(i).visible && form->Kara(i).visible);
  }
  EXPECT_EQ(form->Game.answers[form->Game.correct].rfind("Pravilno 1.", 0), 0u);
  EXPECT_EQ(form->Game.answers[form->Game.second].rfind("Druga 1.", 0), 0u);
  EXPECT_TRUE(form->PolYes.enabled && form->InvYes.enabled && form->GllYes.enabled);
  EXPECT_EQ(fake.LastSound(), "while.wav");
  EXPECT_EQ(form->Question.top, 416);

  // A new question hides them again and disables the lifelines until its reveal.
  form->NewQue();
  EXPECT_FALSE(form->Question.visible || form->AnsLabel(1).visible || form->Kara(4).visible);
  EXPECT_FALSE(form->PolYes.enabled || form->InvYes.enabled || form->GllYes.enabled);
  EXPECT_TRUE(form->GameTimer.enabled);
}

TEST_F(QuestionTest, AQuestionOfMoreThanSixtyFiveCharactersIsPlacedForTwoLines) {
  StartGame();
  for (auto [length, top] : {std::pair{65, 416}, {66, 408}}) {
    form->Game.question = std::string(static_cast<std::size_t>(length), 'x');
    form->RevealQuestion();
    EXPECT_EQ(form->Question.top, top) << length;
  }
}

}  // namespace
}  // namespace lestvomat
