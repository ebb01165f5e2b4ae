#include <gtest/gtest.h>

#include "game/rules/game_state.h"

namespace lestvomat {
namespace {

// A question with the right answer at 2 and the half's second at 4.
GameState AtQuestion(int n) {
  GameState g;
  g.StartGame();
  for (int i = 0; i < n; ++i) g.NextQuestion();
  g.correct = 2;
  g.second = 4;
  g.revealed = true;
  return g;
}

TEST(GameState, ALifelineUsedStaysInUseForItsQuestionAndIsSpentFromTheNextOn) {
  GameState g = AtQuestion(3);
  g.UseLifeline(Lifeline::Inversion);
  EXPECT_TRUE(g.InversionInForce());
  EXPECT_TRUE(g.Available(Lifeline::Half) && g.Available(Lifeline::Audience));
  g.NextQuestion();
  EXPECT_EQ(g.questionNo, 4);
  EXPECT_EQ(g.Use(Lifeline::Inversion), LifelineUse::Spent);
  EXPECT_FALSE(g.InversionInForce());
  g.StartGame();
  EXPECT_TRUE(g.Available(Lifeline::Inversion));
}

TEST(GameState, TheHalfTakesAwayTheTwoAnswersThatAreNeitherRightNorSecond) {
  GameState g = AtQuestion(1);
  g.revealed = false;
  EXPECT_FALSE(g.Offered(2)) << "nothing is offered before the reveal";
  g.revealed = true;
  g.UseLifeline(Lifeline::Half);
  const bool offered[] = {false, false, true, false, true};
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(g.Offered(i), offered[i]) << "answer " << i;
  g.NextQuestion();
  g.revealed = true;
  for (int i = 1; i <= 4; ++i) EXPECT_TRUE(g.Offered(i)) << "answer " << i << " next question";
}

TEST(GameState, TheChosenAnswerWinsWhenRightAndUnderTheInversionWhenWrong) {
  struct Case {
    int chosen;
    bool inversion, wins;
  } cases[] = {{2, false, true}, {1, false, false}, {2, true, false}, {3, true, true}};
  for (const Case& c : cases) {
    GameState g = AtQuestion(5);
    if (c.inversion) g.UseLifeline(Lifeline::Inversion);
    g.chosen = c.chosen;
    EXPECT_EQ(g.ChosenWins(), c.wins) << "chosen " << c.chosen << ", inversion " << c.inversion;
  }
}

TEST(GameState, LifelinesWakeWithTheRevealAndSleepWhileTheVoteRunsOrOnceJudged) {
  GameState g = AtQuestion(2);
  g.phase = Phase::Question;
  EXPECT_TRUE(g.LifelinesAwake());
  g.handsOff = true;
  EXPECT_FALSE(g.LifelinesAwake());
  g.handsOff = false;
  for (Phase judged : {Phase::Right, Phase::GameOver}) {
    g.phase = judged;
    EXPECT_FALSE(g.LifelinesAwake());
    EXPECT_TRUE(g.AnswerChosen());
  }
  g.phase = Phase::Suspense;
  EXPECT_TRUE(g.AnswerChosen());
  g.revealed = false;
  g.phase = Phase::Question;
  EXPECT_FALSE(g.LifelinesAwake() || g.AnswerChosen());
}

}  // namespace
}  // namespace lestvomat
