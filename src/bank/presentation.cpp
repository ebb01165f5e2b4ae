#include "app/form1.h"
#include "bank/presentation.h"

namespace lestvomat {

void Form1::NewQue() {
  ++QuestionNo;
  Izhod.visible = true;
  PaintLadder();
  LoadQue(QuestionNo);
  for (int i = 1; i <= 4; ++i) {
    AnsLabel(i).visible = false;
    AnsLabel(i).foreColor = kWhite;
    Label2(i).visible = false;
    Kara(i).visible = false;
    Label2(i).foreColor = kOrange;
    AField(i).picture = AnsNormal.picture;
    AField(i).visible = true;
    Kara(i).picture = KaraOrange.picture;
    GllBar(i).visible = false;
  }
  GllBoard.visible = false;
  GllPer.visible = false;
  Question.visible = false;
  QField.visible = true;
  // The wait before the reveal counts from here when sound is off.
  PhaseStart = platform_.Clock();
  PlayWav("sounds\\new.wav", kPlayOnce);
  ScoreBorder.visible = true;
  PolYes.visible = HalfAvailable;
  PolNo.visible = !HalfAvailable;
  InvYes.visible = InversionAvailable;
  InvNo.visible = !InversionAvailable;
  GllYes.visible = AudienceAvailable;
  GllNo.visible = !AudienceAvailable;
  MouseHeld = False;
  // The lifelines wake up with the reveal.
  InvYes.enabled = false;
  PolYes.enabled = false;
  GllYes.enabled = false;
  Phase = kPhaseQuestion;
  GameTimer.enabled = true;
}

void Form1::RevealQuestion() {
  Question.caption = QuestionText;
  Question.visible = true;
  // A single line sits 8 px lower, in the middle of the question bar.
  Question.top = QuestionText.size() > kOneLineLimit ? 408 : 416;
  for (int i = 1; i <= 4; ++i) {
    AnsLabel(i).caption = AnswerText[i];
    AnsLabel(i).visible = true;
    Label2(i).visible = true;
    Kara(i).visible = true;
  }
}

}  // namespace lestvomat
