/*
 * Drives the whole Form1 through the GameScene fixture and a FakePlatform that records message
 * boxes, sounds and pauses. Time moves only when fake.Advance is called or fake.now is set, and
 * GameTimer_Timer must be called to let the game see it. Tests cover winning to the top, and wrong
 * answers and walking away per question as parameterised suites. They also cover refused exits,
 * suspense length, skipping waits with a held mouse, a locked choice, and menu clicks during the
 * start animation.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/text/cp1250.h"
#include "support/game_printers.h"
#include "support/game_scene.h"

namespace lestvomat {
namespace {

using support::Click;
using support::FakePlatform;
using support::PhaseOf;
using support::SuspenseOf;
using GameTest = support::GameScene;

TEST_F(GameTest, AGameWonToTheTopTakesPlaceOne) {
  // Ticks in 0.02 s steps until question 1 arrives or the timer stops; 1000 ticks allow 20 s of
  // play.
  Click(*form, form->Menu1);
  // The game's clock starts as question 1 is presented.
  for (int tick = 0; form->Game.questionNo == 0 && form->GameTimer.enabled; ++tick) {
    ASSERT_LT(tick, 1000) << "question 1 never came";
    fake.Advance(0.02);
    form->GameTimer_Timer();
  }
  // Start of the recorded play time, compared below with the time of the prize box.
  const double firstQuestion = fake.now;
  RunUntilWaiting();
  ASSERT_NO_FATAL_FAILURE(ClimbTo(15));
  // Pushes the elapsed time past 1000 s so the recorded seconds are clearly measured from question
  // 1.
  fake.Advance(1000.3);  // a long think over the last question
  // Counted before the last answer: fourteen right answers brought the game to question 15.
  EXPECT_EQ(Played("right.wav"), 14);
  for (const char* music : {"while.wav", "while2.wav", "while3.wav", "while4.wav", "while5.wav"}) {
    EXPECT_GT(Played(music), 0) << music;
  }
  const std::size_t boxes = fake.boxes.size();
  double ended = 0;
  // Records the time of the first box shown after the last answer, the prize box.
  fake.onBox = [&](const support::BoxCall&) {
    if (ended == 0) ended = fake.now;
  };
  Choose(form->Game.correct);
  RunUntilWaiting();
  EXPECT_EQ(Played("winner.wav"), 1);
  const auto shown = BoxesSince(boxes);
  // Two boxes follow the win, both titled "Čestitamo!".
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], "Čestitamo!|Postali ste lestvomat!!!"_w);
  EXPECT_EQ(fake.boxes[boxes + 1].title, "Čestitamo!"_w);
  EXPECT_EQ(form->Game.questionNo, 15);
  // The name is stored padded with spaces to a fixed width.
  EXPECT_EQ(List()[0].Name, "Tester          ");
  EXPECT_EQ(List()[0].Level, 15);
  // From question 1 to the prize box, whole seconds rounded at both ends.
  EXPECT_NEAR(List()[0].Seconds, ended - firstQuestion, 1.0);
  EXPECT_GT(ended - firstQuestion, 1000);
  EXPECT_EQ(form->Game.screen, Screen::HighScores);  // the list follows an entry
  EXPECT_FALSE(form->Back2.visible || form->QField.visible || form->Label1(15).visible);
  // Only the list and its back control remain; question, answers, ladder and the game's back
  // control are hidden.
  EXPECT_TRUE(form->Back1.visible && form->High(1).visible);
}

// One parameter row: the question where the game ends, the level paid, and the expected box as
// "title|text" in UTF-8.
struct Ending {
  int question;  // where the game ends
  int paid;      // the level taken home
  const char* message;
};

// Lets gtest print a parameter by its question alone.
void PrintTo(const Ending& e, std::ostream* out) { *out << "question " << e.question; }
// Names each instance after its question, such as AtQuestion5.
std::string AtQuestion(const ::testing::TestParamInfo<Ending>& info) {
  return "AtQuestion" + std::to_string(info.param.question);
}

class WrongAnswer : public support::GameScene, public ::testing::WithParamInterface<Ending> {};

TEST_P(WrongAnswer, PaysTheLastSafeLevel) {
  const Ending e = GetParam();
  ASSERT_NO_FATAL_FAILURE(ReachQuestion(e.question));
  const std::size_t boxes = fake.boxes.size();
  // Wrong() gives an answer other than the right one.
  const int chosen = Wrong();
  Choose(chosen);
  RunUntilWaiting();
  EXPECT_EQ(Played("wrong.wav"), 1);
  EXPECT_EQ(form->Game.paid, e.paid);
  ASSERT_GT(fake.boxes.size(), boxes);
  // The expected text is converted to code page 1250 because the boxes hold text in that encoding.
  EXPECT_EQ(fake.boxes[boxes].title + "|" + fake.boxes[boxes].text, Utf8ToCp1250(e.message));
}

// The safe levels are 5 and 10. A wrong answer at question 5 pays 0, at 6 to 10 it pays 5, and at
// 11 to 15 it pays 10.
INSTANTIATE_TEST_SUITE_P(
    Questions, WrongAnswer,
    ::testing::Values(Ending{5, 0, "Ups!|Domov ste odšli praznih rok!"},
                      Ending{6, 5, "Bravo!|Dobili ste petsto evrov!"},
                      Ending{10, 5, "Bravo!|Dobili ste petsto evrov!"},
                      Ending{11, 10, "Bravo!|Dobili ste pet tisoč evrov!"},
                      Ending{15, 10, "Bravo!|Dobili ste pet tisoč evrov!"}),
    AtQuestion);

TEST_F(GameTest, AWrongAnswerShowsTheRightOneGreenAndKeepsTheChoiceOrange) {
  ASSERT_NO_FATAL_FAILURE(ReachQuestion(3));
  const int chosen = Wrong();
  Choose(chosen);
  // The suspense at question 3 lasts 0.4 × 3 = 1.2 s; one millisecond more makes the tick judge
  // the answer.
  fake.Advance(0.4 * 3 + 0.001);
  form->GameTimer_Timer();
  EXPECT_EQ(form->AField(form->Game.correct).picture, "AnsCorrect");
  // The chosen wrong answer keeps its waiting picture while the right one turns correct.
  EXPECT_EQ(form->AField(chosen).picture, "AnsWait");
  EXPECT_EQ(form->Game.phase, Phase::GameOver);
}

class WalkAway : public support::GameScene, public ::testing::WithParamInterface<Ending> {};

TEST_P(WalkAway, PaysTheRowBelow) {
  const Ending e = GetParam();
  ASSERT_NO_FATAL_FAILURE(ReachQuestion(e.question));
  const std::size_t boxes = fake.boxes.size();
  // Nothing is queued in fake.answers, and the game goes on to pay the level, so the confirmation
  // is taken as yes.
  Click(*form, form->Izhod);
  ASSERT_GT(fake.boxes.size(), boxes);
  EXPECT_EQ(fake.boxes[boxes].title + "|" + fake.boxes[boxes].text,
            "Ste prepričani?|Ali bi res radi zapustili igro?"_w);
  // The right answer is shown while the confirmation box is up.
  EXPECT_EQ(form->AField(form->Game.correct).picture, "AnsCorrect");
  RunUntilWaiting();
  EXPECT_EQ(form->Game.paid, e.paid);
  EXPECT_EQ(fake.boxes[boxes + 1].title + "|" + fake.boxes[boxes + 1].text,
            Utf8ToCp1250(e.message));
}

// Walking away pays the level below the current question: 1 pays 0, 2 pays 1, 8 pays 7, and 15
// pays 14.
INSTANTIATE_TEST_SUITE_P(Questions, WalkAway,
                         ::testing::Values(Ending{1, 0, "Ups!|Domov ste odšli praznih rok!"},
                                           Ending{2, 1, "Bravo!|Dobili ste petdeset evrov!"},
                                           Ending{8, 7, "Bravo!|Dobili ste tisoč petsto evrov!"},
                                           Ending{15, 14, "Bravo!|Dobili ste 50 tisoč evrov!"}),
                         AtQuestion);

TEST_F(GameTest, WalkingAwayIsRefusedAtQuestionsSixAndElevenAndNoMeansNo) {
  ASSERT_NO_FATAL_FAILURE(ReachQuestion(6));
  for (int n : {6, 11}) {
    ASSERT_NO_FATAL_FAILURE(ClimbTo(n));
    const std::size_t boxes = fake.boxes.size();
    Click(*form, form->Izhod);
    // Exactly one box, the refusal, and no confirmation is asked.
    ASSERT_EQ(fake.boxes.size(), boxes + 1);
    EXPECT_EQ(fake.boxes[boxes].title, "Oprostite...");
    EXPECT_EQ(fake.boxes[boxes].text,
              "Na " + std::to_string(n) + ". vprašanje boste pa že odgovorili!"_w);
    EXPECT_EQ(form->Game.phase, Phase::Question);
    EXPECT_EQ(form->Game.questionNo, n);
  }
  // Answering question 11 right moves the game to question 12.
  Choose(form->Game.correct);
  RunUntilWaiting();
  // Queues a No for the next confirmation box, so leaving is declined.
  fake.answers.push_back(BoxAnswer::No);
  Click(*form, form->Izhod);
  EXPECT_EQ(form->Game.phase, Phase::Question);
  EXPECT_EQ(form->Game.questionNo, 12);
  // The timer is off while the game waits for the player.
  EXPECT_FALSE(form->GameTimer.enabled);
}

// Questions 1, 5 and 15 give suspense of 0.4, 2.0 and 6.0 s. The check 0.01 s before the end finds
// the game still in suspense, and the check 1e-6 s after finds it in Right.
TEST_F(GameTest, TheSuspenseLastsFourTenthsOfASecondPerQuestion) {
  for (int n : {1, 5, 15}) {
    if (n == 1) {
      ASSERT_NO_FATAL_FAILURE(ReachQuestion(1));
    } else {
      ASSERT_NO_FATAL_FAILURE(ClimbTo(n));
    }
    Choose(form->Game.correct);
    const double chosenAt = fake.now;
    fake.now = chosenAt + 0.4 * n - 0.01;
    form->GameTimer_Timer();
    EXPECT_EQ(PhaseOf(form->Game), SuspenseOf(form->Game.correct)) << "question " << n;
    fake.now = chosenAt + 0.4 * n + 1e-6;
    form->GameTimer_Timer();
    EXPECT_EQ(form->Game.phase, Phase::Right) << "question " << n;
    // No run follows the answer at question 15, since that answer ends the game.
    if (n < 15) RunUntilWaiting();
  }
}

TEST_F(GameTest, HoldingTheMouseSkipsTheWaitsBeforeARevealAndAfterARightAnswerOnly) {
  ASSERT_NO_FATAL_FAILURE(ReachQuestion(1));
  Choose(form->Game.correct);
  form->MouseDown(200, 300);  // held on the game background
  EXPECT_EQ(form->MouseHeld, true);
  // Only 0.2 s of question 1's 0.4 s suspense has passed.
  fake.Advance(0.2);
  form->GameTimer_Timer();
  EXPECT_EQ(PhaseOf(form->Game), SuspenseOf(form->Game.correct)) << "the suspense is never shortened";
  fake.Advance(0.21);
  form->GameTimer_Timer();
  EXPECT_EQ(form->Game.phase, Phase::Right);
  EXPECT_EQ(form->MouseHeld, false);  // the judgement lets go

  form->MouseDown(200, 300);
  fake.Advance(0.02);
  form->GameTimer_Timer();
  EXPECT_EQ(form->Game.questionNo, 2) << "the pause after a right answer is skipped";
  EXPECT_EQ(form->MouseHeld, false);  // a new question lets go too
  // One tick into question 2 the question text is not yet shown; holding the mouse is what brings
  // it on the next tick.
  fake.Advance(0.02);
  form->GameTimer_Timer();
  EXPECT_FALSE(form->Question.visible);
  form->MouseDown(200, 300);
  fake.Advance(0.02);
  form->GameTimer_Timer();
  EXPECT_TRUE(form->Question.visible) << "the wait before the reveal is skipped";
  form->MouseUp(200, 300);
}

TEST_F(GameTest, OnceAnAnswerIsChosenItStandsUntilTheNextQuestion) {
  ASSERT_NO_FATAL_FAILURE(ReachQuestion(4));
  const int chosen = Wrong();
  Choose(chosen);
  const std::size_t boxes = fake.boxes.size(), sounds = fake.sounds.size();
  // Lifelines, the exit and a second answer are all clicked after the choice; none may open a box,
  // play a sound or move the choice.
  for (Control* c : {&form->PolYes, &form->GllYes, &form->InvYes, &form->Izhod}) Click(*form, *c);
  Choose(form->Game.correct);
  EXPECT_EQ(fake.boxes.size(), boxes);
  EXPECT_EQ(fake.sounds.size(), sounds);
  EXPECT_EQ(PhaseOf(form->Game), SuspenseOf(chosen));
  EXPECT_TRUE(form->PolYes.visible && form->GllYes.visible && form->InvYes.visible);
  EXPECT_EQ(form->Game.questionNo, 4);
  RunUntilWaiting();
  // Question 4 is below the first safe level, so the locked wrong answer pays 0.
  EXPECT_EQ(form->Game.paid, 0) << "the locked wrong answer was judged";
}

// What the window shows, control by control, captions aside (the question
// is drawn at random).
std::vector<std::string> Look(const Form1& form) {
  // Lists visible controls in z-order with name, index, picture and position, leaving captions out
  // so runs with different questions compare equal.
  std::vector<std::string> shown;
  for (const Control* c : form.ZOrder()) {
    if (!c->visible) continue;
    shown.push_back(c->name + "(" + std::to_string(c->index) + ") " + c->picture + " at " +
                    std::to_string(c->left) + "," + std::to_string(c->top));
  }
  return shown;
}

// A second menu row clicked in the 0.7 s between "Nova igra" and the rows
// sliding away.
class ClickWhileTheGameStarts : public support::GameScene,
                                public ::testing::WithParamInterface<int> {};

TEST_P(ClickWhileTheGameStarts, DoesNothingAndTheMenuWorksAfterTheGame) {
  std::vector<std::string> undisturbed;
  {
    // A reference game on its own platform and folder, started without any stray click, gives the
    // window that the disturbed game must match.
    FakePlatform other;
    std::unique_ptr<Form1> game;
    std::filesystem::create_directory(folder / "undisturbed");
    ASSERT_NO_FATAL_FAILURE(ToTheMenu(other, folder / "undisturbed", game));
    Click(*game, game->Menu1);
    support::RunTimer(other, game->GameTimer, 60, [&] { game->GameTimer_Timer(); });
    ASSERT_TRUE(game->Question.visible);
    undisturbed = Look(*game);
  }

  // Slot 0 is empty so the parameter 1 to 5 indexes the rows directly.
  Control* rows[] = {nullptr, &form->Menu1, &form->Menu2, &form->Menu3, &form->Menu4, &form->Menu5};
  Click(*form, form->Menu1);
  // 0.5 s is inside the 0.7 s before the rows slide away.
  fake.Advance(0.5);
  form->GameTimer_Timer();
  ASSERT_EQ(form->Game.phase, Phase::NewGame) << "the rows have not slid away yet";
  Click(*form, *rows[GetParam()]);
  RunUntilWaiting();
  ASSERT_TRUE(form->Question.visible);
  EXPECT_EQ(Look(*form), undisturbed);
  EXPECT_EQ(form->Game.screen, Screen::Game);
  EXPECT_EQ(Played("newgame.wav"), 1);
  // Even Menu5, clicked during the start, does not ask to close.
  EXPECT_FALSE(fake.closeRequested);

  // Back at the menu after the game, every row works again.
  Choose(Wrong());
  RunUntilWaiting();
  // Menu1 at left 0 shows the rows are back in place before they are clicked.
  ASSERT_EQ(form->Menu1.left, 0);
  Click(*form, form->Menu3);
  EXPECT_TRUE(form->Instructions.visible);
  Click(*form, form->MenuBack);
  Click(*form, form->Menu5);
  EXPECT_TRUE(fake.closeRequested);
}

INSTANTIATE_TEST_SUITE_P(Rows, ClickWhileTheGameStarts, ::testing::Range(1, 6),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Menu" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace lestvomat
