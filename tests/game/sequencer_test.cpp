#include <gtest/gtest.h>

#include <string>

#include "support/game_printers.h"
#include "support/game_scene.h"

namespace lestvomat {
namespace {

using support::Click;

// Where a wait of the sequencer begins.
enum class From {
  kNewGame,    // the click on "Nova igra"
  kQuestion,   // a question presented (question 1 by the opening, later ones after a right answer)
  kChoice,     // the click on an answer, the right one
  kRight,      // the judgement of a right answer
  kHalf,       // the click on the half
  kInversion,  // the click on the inversion
  kVote,       // the click on the voice of the people
  kVoteShown,  // the bars of the vote shown
  // The same after another lifeline, used earlier in the question: the
  // wait is the last one's.
  kHalfUnderTheInversion,
  kInversionAfterTheHalf,
  kVoteShownUnderTheInversion,
};

struct Wait {
  const char* name;
  From from;
  int question;  // the question it is played at
  double seconds;
  bool (*done)(const Form1&);
};

bool MenuCleared(const Form1& f) { return f.Game.phase == Phase::Opening; }
bool BannerHidden(const Form1& f) { return !f.MenuTitle.visible; }
bool FirstBackgroundHidden(const Form1& f) { return !f.Back1.visible; }
bool SecondBackgroundShown(const Form1& f) { return f.Back2.visible; }
bool FirstQuestion(const Form1& f) { return f.Game.questionNo == 1; }
bool Revealed(const Form1& f) { return f.Question.visible; }
bool Judged(const Form1& f) { return f.Game.phase == Phase::Right; }
bool MovedOn(const Form1& f) { return f.Game.phase != Phase::Right; }
bool ControlBack(const Form1& f) { return !f.GameTimer.enabled && f.Izhod.enabled; }
bool BarsShown(const Form1& f) { return f.GllPer.visible && f.GllBar(4).visible; }

void PrintTo(const Wait& w, std::ostream* out) { *out << w.name; }

// Every wait, measured from the moment its phase began.
const Wait kWaits[] = {
    {"NewGameClearsTheMenu", From::kNewGame, 0, 0.7, MenuCleared},
    {"OpeningHidesTheBanner", From::kNewGame, 0, 2.8, BannerHidden},
    {"OpeningHidesTheFirstBackground", From::kNewGame, 0, 4.5, FirstBackgroundHidden},
    {"OpeningShowsTheSecondBackground", From::kNewGame, 0, 6.2, SecondBackgroundShown},
    {"OpeningPresentsQuestion1", From::kNewGame, 0, 8.8, FirstQuestion},
    {"RevealAtQuestion1", From::kQuestion, 1, 6.5, Revealed},
    {"RevealAtQuestion2", From::kQuestion, 2, 6.5, Revealed},
    {"SuspenseAtQuestion1", From::kChoice, 1, 0.4, Judged},
    {"SuspenseAtQuestion5", From::kChoice, 5, 2.0, Judged},
    {"SuspenseAtQuestion8", From::kChoice, 8, 3.2, Judged},
    {"SuspenseAtQuestion15", From::kChoice, 15, 6.0, Judged},
    {"RightAnswerAtQuestion1", From::kRight, 1, 5.3, MovedOn},
    {"RightAnswerAtQuestion15", From::kRight, 15, 5.3, MovedOn},
    {"AfterTheHalf", From::kHalf, 3, 1.7, ControlBack},
    {"AfterTheInversion", From::kInversion, 3, 1.0, ControlBack},
    {"AfterTheVotesAreShown", From::kVoteShown, 3, 1.7, ControlBack},
    {"AfterTheHalfUnderTheInversion", From::kHalfUnderTheInversion, 3, 1.7, ControlBack},
    {"AfterTheInversionAfterTheHalf", From::kInversionAfterTheHalf, 3, 1.0, ControlBack},
    {"AfterTheVotesAreShownUnderTheInversion", From::kVoteShownUnderTheInversion, 3, 1.7, ControlBack},
    {"TheVote", From::kVote, 3, 9.4, BarsShown},
};

class SequencerWait : public support::GameScene, public ::testing::WithParamInterface<Wait> {
 protected:
  void TickAt(double t) {
    fake.now = t;
    form->GameTimer_Timer();
  }
  // Ticks every 20 ms, as the timer does, until `arrived` holds.
  template <typename Arrived>
  void TickUntil(Arrived arrived) {
    for (int tick = 0; !arrived() && tick < 1000; ++tick) TickAt(fake.now + 0.02);
    ASSERT_TRUE(arrived());
  }
  // Leaves the game at the moment the wait of `w` begins.
  void Enter(const Wait& w) {
    switch (w.from) {
      case From::kNewGame:
        Click(*form, form->Menu1);
        break;
      case From::kQuestion:
        if (w.question == 1) {
          Click(*form, form->Menu1);
        } else {
          ASSERT_NO_FATAL_FAILURE(ReachQuestion(w.question - 1));
          Choose(form->Game.correct);
        }
        TickUntil([&] { return form->Game.questionNo == w.question; });
        break;
      case From::kChoice:
      case From::kRight:
        ASSERT_NO_FATAL_FAILURE(ReachQuestion(w.question));
        Choose(form->Game.correct);
        if (w.from == From::kRight) TickUntil([&] { return form->Game.phase == Phase::Right; });
        break;
      case From::kHalf:
      case From::kInversion:
      case From::kVote:
      case From::kVoteShown:
      case From::kHalfUnderTheInversion:
      case From::kInversionAfterTheHalf:
      case From::kVoteShownUnderTheInversion: {
        ASSERT_NO_FATAL_FAILURE(ReachQuestion(w.question));
        if (w.from == From::kHalfUnderTheInversion || w.from == From::kInversionAfterTheHalf ||
            w.from == From::kVoteShownUnderTheInversion) {
          Click(*form, w.from == From::kInversionAfterTheHalf ? form->PolYes : form->InvYes);
          RunUntilWaiting();
          ASSERT_TRUE(form->Izhod.enabled);
        }
        const bool vote = w.from == From::kVote || w.from == From::kVoteShown ||
                          w.from == From::kVoteShownUnderTheInversion;
        Control& icon = w.from == From::kHalf || w.from == From::kHalfUnderTheInversion ? form->PolYes
                        : vote                                                        ? form->GllYes
                                                                                      : form->InvYes;
        Click(*form, icon);
        if (vote && w.from != From::kVote) TickUntil([&] { return form->GllPer.visible; });
        break;
      }
    }
  }
  // Every tick up to the end of `w`'s wait changes nothing; the tick at its end does the step.
  void ExpectTheWait(const Wait& w) {
    ASSERT_NO_FATAL_FAILURE(Enter(w));
    ASSERT_TRUE(form->GameTimer.enabled);
    ASSERT_FALSE(w.done(*form));
    const double start = fake.now;
    const double lastTickBefore = start + w.seconds - 0.02;
    for (int k = 1; start + 0.02 * k < lastTickBefore - 1e-9; ++k) TickAt(start + 0.02 * k);
    TickAt(lastTickBefore);
    EXPECT_FALSE(w.done(*form)) << "done 20 ms before its " << w.seconds << " s";
    // A nanosecond over the wait: the clock's rounding, not a tick late.
    TickAt(start + w.seconds + 1e-9);
    EXPECT_TRUE(w.done(*form)) << "not done at its " << w.seconds << " s";
  }
};

TEST_P(SequencerWait, NothingHappensATickBeforeItEndsAndTheStepHappensAtIt) {
  ExpectTheWait(GetParam());
}

// The waits count from their phase, not from a sound: silence keeps the
// timetable (the inversion once gave control back at once without sound).
TEST_P(SequencerWait, WithSoundOffEveryWaitIsTheSame) {
  form->SoundOn = false;
  const std::size_t sounds = fake.sounds.size();
  ExpectTheWait(GetParam());
  EXPECT_EQ(fake.sounds.size(), sounds);
}

INSTANTIATE_TEST_SUITE_P(Phases, SequencerWait, ::testing::ValuesIn(kWaits),
                         [](const ::testing::TestParamInfo<Wait>& info) {
                           return std::string(info.param.name);
                         });

using SequencerTest = support::GameScene;

// The looping music under each question, once it is revealed and again
// once a lifeline gives control back.
TEST_F(SequencerTest, EachQuestionHasItsSuspenseMusic) {
  const char* const kMusic[] = {
      nullptr,
      "while.wav",  "while.wav",  "while.wav",  "while.wav",  "while.wav",
      "while2.wav", "while2.wav", "while2.wav", "while2.wav", "while2.wav",
      "while3.wav", "while3.wav", "while4.wav", "while4.wav", "while5.wav",
  };
  StartGame();
  for (int n = 1; n <= 15; ++n) {
    ASSERT_EQ(form->Game.questionNo, n);
    ASSERT_FALSE(fake.sounds.empty());
    EXPECT_EQ(fake.sounds.back().file, kMusic[n]) << "question " << n;
    EXPECT_TRUE(fake.sounds.back().loop) << "question " << n;
    if (n == 4 || n == 12) {
      Click(*form, n == 4 ? form->PolYes : form->GllYes);
      RunUntilWaiting();
      EXPECT_EQ(fake.sounds.back().file, kMusic[n]) << "after a lifeline at question " << n;
      EXPECT_TRUE(fake.sounds.back().loop);
    }
    Choose(form->Game.correct);
    RunUntilWaiting();
  }
}

}  // namespace
}  // namespace lestvomat
