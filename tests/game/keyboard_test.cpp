// A to D and 1 to 4 act as a click on answer slot 1 to 4, and only where
// that click would act.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/text/cp1250.h"
#include "support/game_printers.h"
#include "support/game_scene.h"

namespace lestvomat {

// Readable parameters in the tests' names.
void PrintTo(Key key, std::ostream* out);

namespace {

using support::PhaseOf;
using support::SuspenseOf;

// What a click or a key could change: the phase, the slots' looks, the
// game timer, and the boxes and sounds asked for.
struct Outcome {
  Phase phase;
  int chosen;
  std::array<std::string, 4> fields;
  bool timer;
  std::size_t boxes, sounds;
  bool operator==(const Outcome&) const = default;
};

Outcome Now(const Form1& f, const support::FakePlatform& fake) {
  return {f.Game.phase,
          f.Game.chosen,
          {f.AField(1).picture, f.AField(2).picture, f.AField(3).picture, f.AField(4).picture},
          f.GameTimer.enabled,
          fake.boxes.size(),
          fake.sounds.size()};
}

constexpr std::array<std::pair<Key, int>, 8> kKeys = {{{Key::A, 1}, {Key::B, 2}, {Key::C, 3},
                                                       {Key::D, 4}, {Key::Digit1, 1},
                                                       {Key::Digit2, 2}, {Key::Digit3, 3},
                                                       {Key::Digit4, 4}}};

class KeyboardTest : public support::GameScene {
 protected:
  void ExpectNothingFrom(Key key, const char* where) {
    const Outcome before = Now(*form, fake);
    form->KeyDown(key);
    EXPECT_EQ(Now(*form, fake), before) << where;
  }
};

class KeyChoice : public support::GameScene,
                  public ::testing::WithParamInterface<std::pair<Key, int>> {};

TEST_P(KeyChoice, ChoosesItsSlotAsAClickDoes) {
  const auto [key, slot] = GetParam();
  ASSERT_NO_FATAL_FAILURE(ReachQuestion(1));
  form->KeyDown(key);
  EXPECT_EQ(PhaseOf(form->Game), SuspenseOf(slot));
  EXPECT_EQ(form->AField(slot).picture, "AnsWait");
  EXPECT_EQ(fake.LastSound(), "wait.wav");
}

const char* KeyName(Key key) {
  static constexpr const char* kNames[] = {"A", "B", "C", "D", "Digit1", "Digit2", "Digit3", "Digit4"};
  return kNames[static_cast<int>(key)];
}

}  // namespace

void PrintTo(Key key, std::ostream* out) { *out << KeyName(key); }

namespace {

INSTANTIATE_TEST_SUITE_P(Keys, KeyChoice, ::testing::ValuesIn(kKeys),
                         [](const ::testing::TestParamInfo<std::pair<Key, int>>& info) {
                           return KeyName(info.param.first) + std::string("ChoosesSlot") +
                                  std::to_string(info.param.second);
                         });

TEST_F(KeyboardTest, NothingWhereAClickDoesNothing) {
  for (const auto& [key, slot] : kKeys) ExpectNothingFrom(key, "in the menu");

  support::Click(*form, form->Menu1);
  for (int tick = 0; form->Game.questionNo < 1; ++tick) {
    ASSERT_LT(tick, 200) << "question 1 never came";
    for (const auto& [key, slot] : kKeys) ExpectNothingFrom(key, "while the game opens");
    fake.Advance(0.1);
    form->GameTimer_Timer();
  }
  ASSERT_FALSE(form->AnsLabel(1).visible);
  for (const auto& [key, slot] : kKeys) ExpectNothingFrom(key, "before the reveal");
  RunUntilWaiting();
  ASSERT_TRUE(form->AnsLabel(1).visible);

  // While the people vote, the slots take no clicks and no keys.
  support::Click(*form, form->GllYes);
  ASSERT_EQ(form->Game.phase, Phase::Voting);
  ASSERT_FALSE(form->AField(1).enabled);
  for (const auto& [key, slot] : kKeys) ExpectNothingFrom(key, "during the vote");
  RunUntilWaiting();

  // The half removes two answers: their keys do nothing.
  support::Click(*form, form->PolYes);
  RunUntilWaiting();
  for (const auto& [key, slot] : kKeys) {
    if (!form->AnsLabel(slot).visible) ExpectNothingFrom(key, "a removed answer");
  }

  // A choice is locked: no other key changes it.
  form->KeyDown(static_cast<Key>(static_cast<int>(Key::A) + form->Game.second - 1));
  ASSERT_EQ(PhaseOf(form->Game), SuspenseOf(form->Game.second));
  for (const auto& [key, slot] : kKeys) ExpectNothingFrom(key, "after a choice");
}

TEST_F(KeyboardTest, UnderTheInversionAKeyAsksFirstAsAClickDoes) {
  ASSERT_NO_FATAL_FAILURE(ReachQuestion(2));
  support::Click(*form, form->InvYes);
  RunUntilWaiting();
  fake.answers = {BoxAnswer::No};
  const std::size_t boxes = fake.boxes.size();
  form->KeyDown(Key::Digit3);
  EXPECT_EQ(BoxesSince(boxes),
            std::vector<std::string>{
                "Ste prepričani?|Ste izbrali NAPAČNI odgovor?\r(uporabili ste zasilni izhod Inverzijo)"_w});
  EXPECT_EQ(form->Game.phase, Phase::LifelineDone) << "No leaves the question open";
  form->KeyDown(Key::C);  // Yes
  EXPECT_EQ(PhaseOf(form->Game), SuspenseOf(3));
}

}  // namespace
}  // namespace lestvomat
