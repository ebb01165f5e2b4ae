#include <cmath>

#include "game/rules/ladder.h"
#include "game/text/cp1250.h"
#include "window/form1.h"
#include "window/timetable.h"

namespace lestvomat {

using namespace timetable;

void Form1::StartPhaseClock() { PhaseStart = platform_.Clock(); }

void Form1::Proceed(Sound sound) {
  PlayWav(sound);
  StartPhaseClock();
  Show();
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
        Game.BeginOpening();  // the opening keeps the new game's timetable
        HideMainMenu();
      }
      break;

    case Phase::Opening:  // the opening, in four steps the view takes from the clock
      if (SoundElapsed(kFirstQuestion)) {
        GameTimer.enabled = false;
        Game.StartPlaying(static_cast<int>(std::nearbyint(platform_.Clock())));
        NewQue();
      } else {
        Show();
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
          Game.TakeTopPrize();
          StartPhaseClock();
          Show();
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
        Game.HandBack();
        Show();
        PlayWav(SuspenseMusic(Game.questionNo));
        GameTimer.enabled = false;
      }
      break;
    }

    case Phase::Voting:  // the people have voted
      if (SoundElapsed(kVotesShow)) {
        Game.ShowVotes();
        StartPhaseClock();
        Show();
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
  MouseHeld = false;
  const bool won = Game.Judge();
  if (won) {
    PlayWav(Game.questionNo == kTopLevel ? Sound::Winner : Sound::Right);
  } else {
    PlayWav(Sound::Wrong);
  }
  StartPhaseClock();
  Show();
}

}  // namespace lestvomat
