// The state of a game in the words of its rules: which screen shows, where
// the game stands, which answer is chosen, what each lifeline may still do.
// Every change goes through a transition below, which refuses what the
// rules refuse; the window calls them, then shows the state. It never reads
// a rule back from how a control looks.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "game/lifelines/vote.h"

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

// The screen that shows. The sub-screens open from the menu and lead back
// to it; Game runs from the opening to the game's end, GameEnd while the
// backdrop alone shows and the player is asked for a name.
enum class Screen { Intro, Menu, HighScores, Rules, Settings, Game, GameEnd };

enum class Lifeline { Half, Audience, Inversion };

// A lifeline used in a question stays in use until the next question, and
// is spent from then on.
enum class LifelineUse { Available, InUse, Spent };

struct GameState {
  Screen screen = Screen::Intro;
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
  Votes votes{};            // the people's vote, once cast
  bool votesShown = false;  // the people's vote is up on the board
  Lifeline lastLifeline = Lifeline::Half;
  std::array<LifelineUse, 3> lifelines{};

  LifelineUse Use(Lifeline l) const { return lifelines[static_cast<std::size_t>(l)]; }
  bool Available(Lifeline l) const { return Use(l) == LifelineUse::Available; }
  bool InUse(Lifeline l) const { return Use(l) == LifelineUse::InUse; }

  // ---- The rules. ----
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
  bool LifelinesAwake() const { return InQuestion() && revealed && !handsOff && !Judged(); }
  // A question is on the screen, from its presentation to the game's end.
  bool InQuestion() const;
  // Choose(answer) would be taken.
  bool MayChoose(int answer) const;
  // The player may ask to walk away (WalkAway may still refuse: NothingToLose).
  bool MayWalkAway() const { return InQuestion() && !AnswerChosen() && !handsOff; }
  // Right after a safe level there is nothing to lose by answering.
  bool NothingToLose() const;
  bool MayTakeLifeline(Lifeline l) const { return LifelinesAwake() && Available(l) && !AnswerChosen(); }
  // A new game can start: the menu shows and none is starting.
  bool MayStartGame() const { return screen == Screen::Menu && phase != Phase::NewGame; }
  // A sub-screen can open: from the menu, while no game is starting.
  bool MayOpen(Screen sub) const;

  // ---- The transitions. Each returns false, changing nothing, where the
  // rules say no. ----
  // Every lifeline available, no question yet: the menu is about to slide away.
  bool StartGame();
  // The menu has gone: the opening runs on the new game's timetable.
  void BeginOpening();
  // Question 1 comes at the clock's second `second`: the playing time counts from it.
  void StartPlaying(int second) { startTime = second; }
  // On to question questionNo + 1: whatever was used in the last one is spent.
  void NextQuestion();
  // The question drawn for this level: its texts, where the right answer
  // stands and which one the half keeps beside it.
  void Deal(std::string text, const std::array<std::string, 5>& shown, int right, int kept);
  // The question and its answers come on the screen.
  bool Reveal();
  bool Choose(int answer);
  // Takes the prize of the last question answered.
  bool WalkAway();
  // The half or the inversion (the audience votes: StartVote).
  bool TakeLifeline(Lifeline l);
  // The people vote `cast`; nothing reacts until control goes back.
  bool StartVote(const Votes& cast);
  // The votes are up on the board; control comes back after a pause.
  void ShowVotes();
  // A lifeline's pause is over: the player acts again.
  void HandBack();
  // The suspense ends: on to Right, or the game is over at the safe level
  // below. True when the chosen answer wins.
  bool Judge();
  // The last question won: the game is over with the top prize.
  void TakeTopPrize();
  // The game's controls leave the screen; the phase stays GameOver until
  // the next game.
  void EndGame();
  void ShowMenu();
  bool Open(Screen sub);

  // Marks `l` in use for this question; the transitions call it.
  void UseLifeline(Lifeline l);

  bool operator==(const GameState&) const = default;
};

}  // namespace lestvomat
