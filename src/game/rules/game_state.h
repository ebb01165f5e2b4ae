// The state of a game in the words of its rules: where the game stands,
// which answer is chosen, what each lifeline may still do. The window
// changes it in its handlers and shows it; it never reads a rule back from
// how a control looks.
#pragma once

#include <array>
#include <cstddef>
#include <string>


namespace lestvomat {

// Where the game sequencer stands (Form1::GameTimer_Timer).
enum class Phase {
  NoGame,        // none since the program began
  NewGame,       // the menu is about to slide away
  Opening,       // the backgrounds change until question 1
  Question,      // presented; once revealed, waits for a click
  Suspense,      // an answer chosen: the suspense runs
  Right,         // a right answer: the pause before the next question or the win
  GameOver,      // the prize message and the game end; it stays until the next new game
  LifelineDone,  // a lifeline has done its work: after a pause, control goes back
  Voting,        // the people vote; their bars show after a pause
};

enum class Lifeline { Half, Audience, Inversion };

// A lifeline used in a question stays in use until the next question, and
// is spent from then on.
enum class LifelineUse { Available, InUse, Spent };

struct GameState {
  Phase phase = Phase::NoGame;
  int questionNo = 0;  // the question played, 1..15
  int paid = 0;        // once the game is over: the level it pays, 0..15
  int startTime = 0;   // the clock's second when question 1 came: the playing time counts from it
  std::string question;                // Windows-1250, as the bank holds it
  std::array<std::string, 5> answers;  // 1..4, in the order shown
  int correct = 0;     // 1..4: where the right answer stands
  int second = 0;      // 1..4: the answer the half keeps beside it
  bool revealed = false;  // the question and its answers are on the screen
  int chosen = 0;         // 1..4 once the player has chosen; 0 before
  // While the people vote and until control goes back, the player can
  // neither answer, nor walk away, nor take a lifeline.
  bool handsOff = false;
  bool votesShown = false;  // the people's vote is up on the board
  Lifeline lastLifeline = Lifeline::Half;
  std::array<LifelineUse, 3> lifelines{};

  LifelineUse Use(Lifeline l) const { return lifelines[static_cast<std::size_t>(l)]; }
  bool Available(Lifeline l) const { return Use(l) == LifelineUse::Available; }
  bool InUse(Lifeline l) const { return Use(l) == LifelineUse::InUse; }

  // Every lifeline available, no question yet; the phase is the caller's.
  void StartGame();
  // On to question questionNo + 1: whatever was used in the last one is spent.
  void NextQuestion();
  void UseLifeline(Lifeline l);

  // A wrong answer climbs and the right one loses for the rest of the question.
  bool InversionInForce() const { return InUse(Lifeline::Inversion); }
  // The half took answer `answer` (1..4) away.
  bool TakenAway(int answer) const;
  // Answer `answer` shows and can be chosen.
  bool Offered(int answer) const { return revealed && !TakenAway(answer); }
  // Once an answer is chosen it stands: lifelines and walking away wait for
  // the next question.
  bool AnswerChosen() const;
  // The right answer is on the screen: the question has been judged or left.
  bool Judged() const { return phase == Phase::Right || phase == Phase::GameOver; }
  // Whether the chosen answer wins, the inversion considered.
  bool ChosenWins() const { return (chosen == correct) != InversionInForce(); }
  // The lifelines can be taken: the question shows and nothing is under way.
  bool LifelinesAwake() const { return revealed && !handsOff && !Judged(); }
};

}  // namespace lestvomat
