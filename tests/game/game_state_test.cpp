/*
 * Exercises the GameState rules object on its own, with no window. Each test builds a state by
 * calling its transitions in the order a game takes them. Fields such as correct, second, revealed
 * and phase are set directly where only one rule is under test. The checks cover lifelines,
 * offered answers, judging and payouts. The table test copies every state it reaches, tries each
 * transition that can refuse, and uses operator== to check that a refusal left the copy untouched.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/rules/game_state.h"

namespace lestvomat {
namespace {

// A question with the right answer at 2 and the half's second at 4.
GameState AtQuestion(int n) {
  // The full order ShowMenu, StartGame, BeginOpening runs first, then n NextQuestion calls, so
  // questionNo ends at n: AtQuestion(3) followed by one NextQuestion gives 4.
  GameState g;
  g.ShowMenu();
  g.StartGame();
  g.BeginOpening();
  for (int i = 0; i < n; ++i) g.NextQuestion();
  // The answers are set directly instead of through Deal; revealed is set because Offered and the
  // lifeline rules depend on it.
  g.correct = 2;
  g.second = 4;
  g.revealed = true;
  return g;
}

// The inversion is in force on the question where it was taken, spent on the next one, and
// available again only after a whole new game (EndGame, ShowMenu, StartGame).
TEST(GameState, ALifelineUsedStaysInUseForItsQuestionAndIsSpentFromTheNextOn) {
  GameState g = AtQuestion(3);
  g.UseLifeline(Lifeline::Inversion);
  EXPECT_TRUE(g.InversionInForce());
  // Taking one lifeline leaves the other two available.
  EXPECT_TRUE(g.Available(Lifeline::Half) && g.Available(Lifeline::Audience));
  g.NextQuestion();
  EXPECT_EQ(g.questionNo, 4);
  EXPECT_EQ(g.Use(Lifeline::Inversion), LifelineUse::Spent);
  EXPECT_FALSE(g.InversionInForce());
  g.EndGame();
  g.ShowMenu();
  g.StartGame();
  EXPECT_TRUE(g.Available(Lifeline::Inversion));
}

TEST(GameState, TheHalfTakesAwayTheTwoAnswersThatAreNeitherRightNorSecond) {
  GameState g = AtQuestion(1);
  // Even the right answer 2 is not offered while revealed is false.
  g.revealed = false;
  EXPECT_FALSE(g.Offered(2)) << "nothing is offered before the reveal";
  g.revealed = true;
  g.UseLifeline(Lifeline::Half);
  // Indexed from 1; slot 0 is an unused false. With right 2 and second 4, only those two stay
  // offered after the half.
  const bool offered[] = {false, false, true, false, true};
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(g.Offered(i), offered[i]) << "answer " << i;
  g.NextQuestion();
  // revealed is set again so that the next question is checked with its answers out, where the
  // half no longer applies and all four are offered.
  g.revealed = true;
  for (int i = 1; i <= 4; ++i) EXPECT_TRUE(g.Offered(i)) << "answer " << i << " next question";
}

TEST(GameState, TheChosenAnswerWinsWhenRightAndUnderTheInversionWhenWrong) {
  struct Case {
    int chosen;
    // Fields are chosen, inversion, wins. The right answer 2 wins, and the wrong 1 loses. Under
    // the inversion the right 2 loses and the wrong 3 wins.
    bool inversion, wins;
  } cases[] = {{2, false, true}, {1, false, false}, {2, true, false}, {3, true, true}};
  for (const Case& c : cases) {
    // A fresh state per case keeps an inversion taken in one case out of the next.
    GameState g = AtQuestion(5);
    if (c.inversion) g.UseLifeline(Lifeline::Inversion);
    g.chosen = c.chosen;
    EXPECT_EQ(g.ChosenWins(), c.wins) << "chosen " << c.chosen << ", inversion " << c.inversion;
  }
}

TEST(GameState, LifelinesWakeWithTheRevealAndSleepWhileTheVoteRunsOrOnceJudged) {
  GameState g = AtQuestion(2);
  g.phase = Phase::Question;
  // Awake needs revealed, phase Question and handsOff false; each of the following steps breaks
  // one condition.
  EXPECT_TRUE(g.LifelinesAwake());
  g.handsOff = true;
  EXPECT_FALSE(g.LifelinesAwake());
  g.handsOff = false;
  for (Phase judged : {Phase::Right, Phase::GameOver}) {
    g.phase = judged;
    EXPECT_FALSE(g.LifelinesAwake());
    // Right and GameOver both count as an answer already chosen, as Suspense does below.
    EXPECT_TRUE(g.AnswerChosen());
  }
  g.phase = Phase::Suspense;
  EXPECT_TRUE(g.AnswerChosen());
  g.revealed = false;
  g.phase = Phase::Question;
  // With revealed false, neither lifelines nor a chosen answer hold, even in phase Question.
  EXPECT_FALSE(g.LifelinesAwake() || g.AnswerChosen());
}

}  // namespace
}  // namespace lestvomat

namespace lestvomat {
namespace {

// Every transition that can refuse, tried in every state a game passes
// through: it is taken exactly where the rules allow it, and a refusal
// leaves the state as it was.
TEST(GameState, EachTransitionIsTakenWhereTheRulesAllowItAndChangesNothingElsewhere) {
  // Pairs a display name with a snapshot, so a transition can be tried on a copy and compared with
  // the original.
  struct State {
    const char* name;
    GameState g;
  };
  // Each snapshot copies an earlier one and adds one step, so the states form the chain of one
  // game plus branches off it.
  GameState menu;
  menu.ShowMenu();
  GameState starting = menu;
  starting.StartGame();
  GameState opening = starting;
  opening.BeginOpening();
  GameState presented = opening;
  presented.NextQuestion();
  // Answers are indexed from 1 with an empty slot 0; right is 2 and the kept second is 4.
  presented.Deal("Q", {"", "a", "b", "c", "d"}, 2, 4);
  GameState revealed = presented;
  revealed.Reveal();
  GameState atSix = revealed;
  // Five more NextQuestion/Reveal pairs move from question 1 to question 6.
  for (int i = 0; i < 5; ++i) {
    atSix.NextQuestion();
    atSix.Reveal();
  }
  GameState atSeven = atSix;
  atSeven.NextQuestion();
  atSeven.Reveal();
  GameState suspense = revealed;
  suspense.Choose(2);
  GameState right = suspense;
  right.Judge();
  // The half, the vote and walking away all branch from question 7.
  GameState halfTaken = atSeven;
  halfTaken.TakeLifeline(Lifeline::Half);
  GameState voting = atSeven;
  // Vote shares are indexed from 1 with slot 0 unused; the four shares sum to 100.
  voting.StartVote({0, 10, 60, 20, 10});
  GameState voted = voting;
  voted.ShowVotes();
  GameState handedBack = voted;
  handedBack.HandBack();
  GameState over = atSeven;
  over.WalkAway();
  GameState ended = over;
  ended.EndGame();

  const State states[] = {
      {"menu", menu},           {"starting", starting}, {"opening", opening},
      {"presented", presented}, {"revealed q1", revealed}, {"revealed q6", atSix}, {"revealed q7", atSeven},
      {"suspense", suspense},   {"right", right},       {"half taken", halfTaken},
      {"voting", voting},       {"voted", voted},       {"handed back", handedBack},
      {"over", over},           {"ended", ended},
  };
  // Where each transition is taken; every other state refuses it.
  struct Transition {
    const char* name;
    std::function<bool(GameState&)> take;
    std::vector<std::string> takenIn;
  };
  // Reading across states: Reveal is taken only once a question is presented. The half is refused
  // after it was taken, and the vote is refused once the votes were handed back. Walking away is
  // refused at question 6.
  const Transition transitions[] = {
      {"StartGame", [](GameState& g) { return g.StartGame(); }, {"menu"}},
      {"Open rules", [](GameState& g) { return g.Open(Screen::Rules); }, {"menu"}},
      {"Reveal", [](GameState& g) { return g.Reveal(); }, {"presented"}},
      {"Choose 4", [](GameState& g) { return g.Choose(4); },
       {"revealed q1", "revealed q6", "revealed q7", "half taken", "handed back"}},
      // The half took answer 1 away (right 2, kept 4).
      {"Choose 1", [](GameState& g) { return g.Choose(1); },
       {"revealed q1", "revealed q6", "revealed q7", "handed back"}},
      // Right after the safe level 5 there is nothing to lose by answering.
      {"WalkAway", [](GameState& g) { return g.WalkAway(); },
       {"presented", "revealed q1", "revealed q7", "half taken", "handed back"}},
      {"Half", [](GameState& g) { return g.TakeLifeline(Lifeline::Half); },
       {"revealed q1", "revealed q6", "revealed q7", "handed back"}},
      {"Inversion", [](GameState& g) { return g.TakeLifeline(Lifeline::Inversion); },
       {"revealed q1", "revealed q6", "revealed q7", "half taken", "handed back"}},
      {"Vote", [](GameState& g) { return g.StartVote({0, 25, 25, 25, 25}); },
       {"revealed q1", "revealed q6", "revealed q7", "half taken"}},
  };
  // Every transition is tried on a fresh copy of every state; when a refusal is expected, the copy
  // must still equal the snapshot. Taken transitions are checked only for their return value.
  for (const Transition& t : transitions) {
    for (const State& s : states) {
      GameState g = s.g;
      // Expected means the state's name appears in takenIn.
      const bool expected = std::find(t.takenIn.begin(), t.takenIn.end(), s.name) != t.takenIn.end();
      EXPECT_EQ(t.take(g), expected) << t.name << " in " << s.name;
      if (!expected) {
        EXPECT_TRUE(g == s.g) << t.name << " changed " << s.name;
      }
    }
  }
}

// At question 8, walking away pays 7, the last answered level, while a wrong answer pays 5, the
// safe level below. A right answer at 15 followed by TakeTopPrize pays 15.
TEST(GameState, WalkingAwayPaysTheLastAnswerAndAWrongAnswerTheSafeLevelBelow) {
  GameState g = AtQuestion(8);
  // Copied before WalkAway, so this state is still at question 8 with nothing taken.
  GameState wrong = g;
  ASSERT_TRUE(g.WalkAway());
  EXPECT_EQ(g.phase, Phase::GameOver);
  EXPECT_EQ(g.paid, 7);
  EXPECT_TRUE(g.AnswerChosen()) << "a game walked away from takes no answer";
  // Answer 1 is wrong because AtQuestion sets the right answer to 2, so Judge reports false.
  ASSERT_TRUE(wrong.Choose(1));
  EXPECT_FALSE(wrong.Judge());
  EXPECT_EQ(wrong.phase, Phase::GameOver);
  EXPECT_EQ(wrong.paid, 5);
  GameState top = AtQuestion(15);
  ASSERT_TRUE(top.Choose(2));
  EXPECT_TRUE(top.Judge());
  top.TakeTopPrize();
  EXPECT_EQ(top.paid, 15);
}

}  // namespace
}  // namespace lestvomat
