#include <gtest/gtest.h>

#include <cmath>

#include "game/lifelines/vote.h"
#include "game/text/cp1250.h"
#include "support/game_printers.h"
#include "support/game_scene.h"
#include "window/layout.h"

namespace lestvomat {
namespace {

using support::Click;
using LifelineTest = support::GameScene;

std::vector<int> Shown(const Form1& form) {
  std::vector<int> shown;
  for (int i = 1; i <= 4; ++i) {
    if (form.AnsLabel(i).visible) shown.push_back(i);
  }
  return shown;
}

TEST_F(LifelineTest, TheHalfKeepsTheRightAnswerAndTheRecordsSecondWhateverTheShuffle) {
  for (int game = 0; game < 12; ++game) {
    ASSERT_NO_FATAL_FAILURE(ReachQuestion(1));
    Click(*form, form->PolYes);
    const int right = form->Game.correct, second = form->Game.second;
    EXPECT_EQ(Shown(*form), (std::vector<int>{std::min(right, second), std::max(right, second)}));
    EXPECT_EQ(form->Game.answers[second].rfind("Druga", 0), 0u);
    for (int i = 1; i <= 4; ++i) {
      EXPECT_EQ(form->Label2(i).visible, i == right || i == second);
      EXPECT_EQ(form->Kara(i).visible, i == right || i == second);
      EXPECT_EQ(form->AField(i).picture, "AnsNormal");
    }
    EXPECT_TRUE(form->PolNo.visible);
    EXPECT_EQ(form->Game.phase, Phase::LifelineDone);
    RunUntilWaiting();
    EXPECT_EQ(fake.LastSound(), "while.wav");
    Choose(Wrong() == second ? Wrong() % 4 + 1 : Wrong());  // a removed one: nothing happens
    EXPECT_EQ(form->Game.phase, Phase::LifelineDone);
    fake.Advance(1);  // the next game's shuffle draws from another clock
    Choose(second);
    RunUntilWaiting();
  }
}

TEST_F(LifelineTest, InversionThenHalfAndHalfThenInversionGiveTheirLooks) {
  ASSERT_NO_FATAL_FAILURE(ReachQuestion(1));
  Click(*form, form->InvYes);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(form->AField(i).picture, "AnsInvert");
  EXPECT_EQ(form->Game.phase, Phase::LifelineDone);
  fake.Advance(1.0 + 1e-6);  // the inversion gives control back after 1 s
  form->GameTimer_Timer();
  EXPECT_FALSE(form->GameTimer.enabled);
  Click(*form, form->PolYes);
  for (int i = 1; i <= 4; ++i) {
    const bool kept = i == form->Game.correct || i == form->Game.second;
    EXPECT_EQ(form->AField(i).picture, kept ? "AnsInvert" : "AnsNormal") << i;
    EXPECT_EQ(form->AnsLabel(i).foreColor, kBlack);
  }

  RunUntilWaiting();
  fake.answers.push_back(BoxAnswer::Yes);  // "Ste izbrali NAPAČNI odgovor?"
  Choose(form->Game.second);
  RunUntilWaiting();
  ASSERT_EQ(form->Game.questionNo, 2);
  Click(*form, form->PolYes);  // spent: PolNo shows and takes no clicks
  EXPECT_FALSE(form->PolYes.visible);
  EXPECT_TRUE(form->PolNo.visible && form->InvNo.visible && form->GllYes.visible);
  EXPECT_EQ(Shown(*form).size(), 4u);

  // Another game: the half first, the inversion second.
  Click(*form, form->Izhod);
  RunUntilWaiting();
  Click(*form, form->MenuBack);
  ASSERT_NO_FATAL_FAILURE(ReachQuestion(1));
  EXPECT_TRUE(form->PolYes.visible && form->InvYes.visible && form->GllYes.visible);
  Click(*form, form->PolYes);
  RunUntilWaiting();
  Click(*form, form->InvYes);
  for (int i = 1; i <= 4; ++i) {
    const bool kept = i == form->Game.correct || i == form->Game.second;
    EXPECT_EQ(form->AField(i).picture, kept ? "AnsInvert" : "AnsNormal") << i;
    EXPECT_EQ(form->AnsLabel(i).foreColor, kBlack) << "hidden texts turn black too";
  }
}

TEST_F(LifelineTest, UnderTheInversionAWrongChoiceClimbsAndTheRightOneLoses) {
  ASSERT_NO_FATAL_FAILURE(ReachQuestion(2));
  Click(*form, form->InvYes);
  RunUntilWaiting();
  fake.answers = {BoxAnswer::No};
  const std::size_t boxes = fake.boxes.size();
  Choose(Wrong());
  EXPECT_EQ(BoxesSince(boxes),
            std::vector<std::string>{
                "Ste prepričani?|Ste izbrali NAPAČNI odgovor?\r(uporabili ste zasilni izhod Inverzijo)"_w});
  EXPECT_EQ(form->Game.phase, Phase::LifelineDone) << "No leaves the question open";
  const int chosen = Wrong();
  Choose(chosen);  // Yes
  RunUntilWaiting();
  EXPECT_EQ(form->Game.questionNo, 3);
  EXPECT_FALSE(form->InvYes.visible);
  EXPECT_EQ(form->Game.Use(Lifeline::Inversion), LifelineUse::Spent);
  // Spent, it is in force no more: the next right answer climbs, unasked.
  const std::size_t afterWin = fake.boxes.size();
  ASSERT_NO_FATAL_FAILURE(ClimbTo(4));
  EXPECT_EQ(BoxesSince(afterWin), std::vector<std::string>{});

  // A fresh game: choosing the right answer under the inversion loses.
  Click(*form, form->Izhod);
  RunUntilWaiting();
  Click(*form, form->MenuBack);
  ASSERT_NO_FATAL_FAILURE(ReachQuestion(7));
  Click(*form, form->InvYes);
  RunUntilWaiting();
  const int right = form->Game.correct;
  Choose(right);
  fake.Advance(0.4 * 7 + 1e-6);
  form->GameTimer_Timer();
  EXPECT_EQ(form->AField(right).picture, "AnsCorrect");
  EXPECT_EQ(fake.LastSound(), "wrong.wav");
  EXPECT_EQ(form->Game.paid, 5);
}

TEST_F(LifelineTest, TheVoteShowsBarsOnOneBaseLineAfterNineSecondsAndALeanAfterTheHalf) {
  ASSERT_NO_FATAL_FAILURE(ReachQuestion(3));
  Click(*form, form->PolYes);
  RunUntilWaiting();
  Click(*form, form->GllYes);
  EXPECT_TRUE(form->GllBoard.visible && form->GllNo.visible);
  EXPECT_FALSE(form->Izhod.enabled || form->AField(1).enabled || form->Kara(4).enabled);
  EXPECT_FALSE(form->GllBar(1).visible || form->GllPer.visible);
  int total = 0;
  for (int k = 1; k <= 4; ++k) {
    const double votes = form->GllBar(k).height / 1.1;
    total += static_cast<int>(std::lround(votes));
    EXPECT_NEAR(form->GllBar(k).top + form->GllBar(k).height, 139.0 + 1.0 / 3, 1e-9);
    if (k != form->Game.correct && k != form->Game.second) {
      EXPECT_EQ(form->GllBar(k).height, 0);
    }
  }
  EXPECT_EQ(total, 100);
  EXPECT_EQ(form->GllPer.caption.size(), 12u);

  fake.Advance(9.39);
  form->GameTimer_Timer();
  EXPECT_FALSE(form->GllPer.visible);
  fake.Advance(0.02);
  form->GameTimer_Timer();
  EXPECT_TRUE(form->GllPer.visible && form->GllBar(4).visible);
  EXPECT_EQ(form->Game.phase, Phase::LifelineDone);
  RunUntilWaiting();
  EXPECT_TRUE(form->Izhod.enabled && form->AField(1).enabled && form->Kara(4).enabled);
  EXPECT_TRUE(form->GllBoard.visible) << "the board stays until the next question";
  Choose(form->Game.correct);
  RunUntilWaiting();
  EXPECT_FALSE(form->GllBoard.visible || form->GllBar(1).visible);
  EXPECT_TRUE(form->GllNo.visible && form->PolNo.visible);
}

// The half narrows the vote only in the question it was used in.
TEST_F(LifelineTest, AHalfUsedInAnEarlierQuestionLeavesTheVoteToAllFourAnswers) {
  ASSERT_NO_FATAL_FAILURE(ReachQuestion(1));
  Click(*form, form->PolYes);
  RunUntilWaiting();
  Choose(form->Game.correct);
  RunUntilWaiting();
  ASSERT_EQ(form->Game.questionNo, 2);
  Click(*form, form->GllYes);
  // Half of question 2's voters pick evenly among four answers: the two
  // the half would remove get some 25 votes, and none only by a fault.
  int others = 0;
  for (int k = 1; k <= 4; ++k) {
    if (k != form->Game.correct && k != form->Game.second) {
      others += static_cast<int>(std::lround(form->GllBar(k).height / DesktopLayout().barPixelsPerVote));
    }
  }
  EXPECT_GT(others, 0) << form->GllPer.caption;
}

TEST_F(LifelineTest, TheVoteAfterTheInversionWarnsFirstAndRemindsAfter) {
  ASSERT_NO_FATAL_FAILURE(ReachQuestion(1));
  Click(*form, form->InvYes);
  RunUntilWaiting();
  const std::string warning =
      "POZOR!|Glasu ljudstva ni pametno izbrati po Inverziji.\rŽelite to vseeno storiti?"_w;
  fake.answers = {BoxAnswer::No};
  std::size_t boxes = fake.boxes.size();
  Click(*form, form->GllYes);
  EXPECT_EQ(BoxesSince(boxes), std::vector<std::string>{warning});
  EXPECT_TRUE(form->GllYes.visible && form->GllYes.enabled);
  EXPECT_FALSE(form->GllBoard.visible);

  boxes = fake.boxes.size();
  Click(*form, form->GllYes);
  RunUntilWaiting();
  EXPECT_EQ(BoxesSince(boxes),
            (std::vector<std::string>{
                warning, "POZOR!|Ljudstvo je glasovalo za pravilni odgovor,\rVi pa izberite napačnega!"_w}));
}

}  // namespace
}  // namespace lestvomat
