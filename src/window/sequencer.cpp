#include <cmath>

#include "game/rules/ladder.h"
#include "game/text/cp1250.h"
#include "window/form1.h"

namespace lestvomat {
namespace {

// The game's waits in seconds, each counted from the start of its phase.
constexpr double kMenuLeaves = 0.7;
constexpr double kTitleGoes = 2.8, kFirstBackgroundGoes = 4.5, kSecondBackgroundComes = 6.2;
constexpr double kFirstQuestion = 8.8;
constexpr double kReveal = 6.5;
constexpr double kSuspensePerQuestion = 0.4;  // the suspense grows with the question
constexpr double kNextQuestion = 5.3;
constexpr double kControlBack = 1.7;
constexpr double kControlBackAfterInversion = 1.0;
constexpr double kVotesShow = 9.4;

}  // namespace

void Form1::EnterPhase(Phase phase) {
  Game.phase = phase;
  PhaseStart = platform_.Clock();
}

void Form1::Proceed(Phase phase, Sound sound) {
  PlayWav(sound);
  EnterPhase(phase);
  ShowGame();
  GameTimer.enabled = true;
}

bool Form1::SoundElapsed(double seconds) {
  double passed = platform_.Clock() - PhaseStart;
  // The clock restarts at midnight; a wait that spans it must still end.
  if (passed < 0) passed += 86400;
  return passed >= seconds;
}

// Each tick does the current phase's work once its time has come and returns;
// the timer is off whenever the game waits for the player.
void Form1::GameTimer_Timer() {
  switch (Game.phase) {
    case Phase::NoGame:
      break;

    case Phase::NewGame:  // a new game: the menu slides away
      if (SoundElapsed(kMenuLeaves)) {
        Game.phase = Phase::Opening;  // the opening keeps the new game's timetable
        HideMainMenu();
      }
      break;

    case Phase::Opening:  // the opening, in four independent steps
      if (SoundElapsed(kTitleGoes)) MenuTitle.visible = false;
      if (SoundElapsed(kFirstBackgroundGoes)) Back1.visible = false;
      if (SoundElapsed(kSecondBackgroundComes)) Back2.visible = true;
      if (SoundElapsed(kFirstQuestion)) {
        GameTimer.enabled = false;
        Game.startTime = static_cast<int>(std::nearbyint(platform_.Clock()));
        NewQue();
      }
      break;

    case Phase::Question:  // a question presented, not yet shown
      if (SoundElapsed(kReveal) || MouseHeld) {
        RevealQuestion();
        GameTimer.enabled = false;
        PlayWav(SuspenseMusic(Game.questionNo));
      }
      break;

    case Phase::Suspense:
      if (SoundElapsed(kSuspensePerQuestion * Game.questionNo)) JudgeAnswer();
      break;

    case Phase::Right:  // a right answer; on to the next question or the top prize
      if (SoundElapsed(kNextQuestion) || MouseHeld) {
        if (Game.questionNo == kTopLevel) {
          Game.paid = kTopLevel;
          EnterPhase(Phase::GameOver);
        } else {
          GameTimer.enabled = false;
          NewQue();
        }
      }
      break;

    case Phase::GameOver: {  // the game is over
      GameTimer.enabled = false;
      const PrizeMessage prize = PrizeMessageFor(Game.paid);
      platform_.MessageBox(prize.title, prize.text, BoxButtons::Ok, BoxIcon::None);
      GameEndsHere();
      break;
    }

    case Phase::LifelineDone: {  // a lifeline has done its work; control goes back to the player
      const double wait = Game.lastLifeline == Lifeline::Inversion ? kControlBackAfterInversion
                                                                   : kControlBack;
      if (SoundElapsed(wait)) {
        Game.handsOff = false;
        ShowGame();
        PlayWav(SuspenseMusic(Game.questionNo));
        GameTimer.enabled = false;
      }
      break;
    }

    case Phase::Voting:  // the people have voted
      if (SoundElapsed(kVotesShow)) {
        Game.votesShown = true;
        EnterPhase(Phase::LifelineDone);
        ShowGame();
        if (Game.InversionInForce()) {
          platform_.MessageBox("POZOR!",
                               "Ljudstvo je glasovalo za pravilni odgovor,\rVi pa izberite napačnega!"_w,
                               BoxButtons::Ok, BoxIcon::None);
        }
      }
      break;
  }
}

void Form1::JudgeAnswer() {
  MouseHeld = False;
  if (Game.ChosenWins()) {
    PlayWav(Game.questionNo == kTopLevel ? Sound::Winner : Sound::Right);
    EnterPhase(Phase::Right);
  } else {
    PlayWav(Sound::Wrong);
    Game.paid = SafeLevelBelow(Game.questionNo);
    EnterPhase(Phase::GameOver);
  }
  ShowGame();
}

}  // namespace lestvomat
