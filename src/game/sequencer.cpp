#include <cmath>

#include "app/form1.h"
#include "game/ladder.h"
#include "text/cp1250.h"

namespace lestvomat {

// Each tick does the current phase's work once its time has come and returns;
// the timer is off whenever the game waits for the player.
void Form1::GameTimer_Timer() {
  switch (Phase) {
    case kPhaseNewGame:  // a new game: the menu slides away
      if (SoundElapsed(0.7)) {
        Phase = kPhaseOpening;
        HideMainMenu();
      }
      break;

    case kPhaseOpening:  // the opening, in four independent steps
      if (SoundElapsed(2.8) && MenuTitle.visible) MenuTitle.visible = false;
      if (SoundElapsed(4.5) && Back1.visible) Back1.visible = false;
      if (SoundElapsed(6.2) && !Back2.visible) Back2.visible = true;
      if (SoundElapsed(8.8)) {
        GameTimer.enabled = false;
        GameStartTime = static_cast<std::int32_t>(std::nearbyint(platform_.Clock()));
        NewQue();
      }
      break;

    case kPhaseQuestion:  // a question presented, not yet shown
      if (SoundElapsed(6.5) || MouseHeld) {
        RevealQuestion();
        GameTimer.enabled = false;
        PlayWav(SuspenseMusic(QuestionNo), kPlayLoop);
        InvYes.enabled = true;
        PolYes.enabled = true;
        GllYes.enabled = true;
      }
      break;

    case kPhaseChosenA:
    case kPhaseChosenB:
    case kPhaseChosenC:
    case kPhaseChosenD:  // the suspense grows with the question
      if (SoundElapsed(0.4 * QuestionNo)) JudgeAnswer(ChosenAnswer(Phase));
      break;

    case kPhaseRight:  // a right answer; on to the next question or the top prize
      if (SoundElapsed(5.3) || MouseHeld) {
        if (QuestionNo == kTopLevel) {
          Phase = kPhaseGameOver;
        } else {
          GameTimer.enabled = false;
          NewQue();
        }
      }
      break;

    case kPhaseGameOver: {  // the game is over
      GameTimer.enabled = false;
      const PrizeMessage prize = PrizeMessageFor(QuestionNo);
      platform_.MessageBox(prize.title, prize.text, BoxButtons::Ok, BoxIcon::None);
      GameEndsHere();
      break;
    }

    case kPhaseLifelineDone:  // a lifeline has done its work; control goes back to the player
      if (SoundElapsed(1.7)) {
        Izhod.enabled = true;
        PolYes.enabled = true;
        InvYes.enabled = true;
        GllYes.enabled = true;
        SetAnswerSlotsEnabled(true);
        PlayWav(SuspenseMusic(QuestionNo), kPlayLoop);
        GameTimer.enabled = false;
      }
      break;

    case kPhaseVoting:  // the people have voted
      if (SoundElapsed(9.4)) {
        for (int k = 1; k <= 4; ++k) GllBar(k).visible = true;
        GllPer.visible = true;
        PhaseStart = platform_.Clock();
        Phase = kPhaseLifelineDone;
        if (InversionInForce()) {
          platform_.MessageBox("POZOR!",
                               "Ljudstvo je glasovalo za pravilni odgovor,\rVi pa izberite napačnega!"_w,
                               BoxButtons::Ok, BoxIcon::None);
        }
      }
      break;

    default:
      break;
  }
}

void Form1::JudgeAnswer(int chosen) {
  InvYes.enabled = false;
  PolYes.enabled = false;
  GllYes.enabled = false;
  const bool inverted = InversionInForce();
  const bool right = (chosen == CorrectAns) != inverted;
  PhaseStart = platform_.Clock();
  MouseHeld = False;
  if (right) {
    PlayWav(QuestionNo == kTopLevel ? "sounds\\winner.wav" : "sounds\\right.wav", kPlayOnce);
    if (inverted) {
      AField(CorrectAns).picture = AnsCorrect.picture;
      AField(chosen).picture = AnsWait.picture;
    } else {
      AField(chosen).picture = AnsCorrect.picture;
    }
    // A lifeline used in this question is spent from the next one on.
    if (HalfAvailable && !PolYes.visible) HalfAvailable = False;
    if (AudienceAvailable && !GllYes.visible) AudienceAvailable = False;
    if (InversionAvailable && !InvYes.visible) InversionAvailable = False;
    Phase = kPhaseRight;
  } else {
    PlayWav("sounds\\wrong.wav", kPlayOnce);
    AField(CorrectAns).picture = AnsCorrect.picture;
    QuestionNo = static_cast<std::int16_t>(SafeLevelBelow(QuestionNo));
    Phase = kPhaseGameOver;
  }
}

void Form1::SetAnswerSlotsEnabled(bool enabled) {
  for (int i = 1; i <= 4; ++i) {
    AField(i).enabled = enabled;
    AnsLabel(i).enabled = enabled;
    Label2(i).enabled = enabled;
    Kara(i).enabled = enabled;
  }
}

}  // namespace lestvomat
