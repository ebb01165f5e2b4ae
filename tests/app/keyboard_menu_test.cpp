// The menu, the sub-screens, the settings, the lifelines and walking away by
// keys: each key acts as the click it stands for, and only where that click
// would act; the focus frame shows only once a key has been used.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "game/text/cp1250.h"
#include "support/game_printers.h"
#include "support/game_scene.h"

namespace lestvomat {
namespace {

using support::Click;
using support::RunTimer;

class KeyboardMenu : public support::GameScene {
 protected:
  void Keys(std::initializer_list<Key> keys) {
    for (Key k : keys) form->KeyDown(k);
  }
  // The frame stands over `c` (a menu row or, grown by 5 px, a button).
  void ExpectFocusOn(const Control& c, const char* where) {
    EXPECT_TRUE(form->KeyFocus.visible) << where;
    EXPECT_NEAR(form->KeyFocus.left + form->KeyFocus.width / 2, c.left + c.width / 2, 0.01) << where;
    EXPECT_NEAR(form->KeyFocus.top + form->KeyFocus.height / 2, c.top + c.height / 2, 0.01) << where;
  }
};

TEST_F(KeyboardMenu, NoFrameForTheMouseAndTheArrowsWalkTheRowsAround) {
  EXPECT_FALSE(form->KeyFocus.visible);
  Click(*form, form->Menu3);
  Click(*form, form->MenuBack);
  EXPECT_FALSE(form->KeyFocus.visible) << "a mouse player never sees it";

  form->KeyDown(Key::Down);
  ExpectFocusOn(form->Menu1, "the first Down");
  Keys({Key::Up});
  ExpectFocusOn(form->Menu5, "Up from the top wraps to Izhod");
  Keys({Key::Down, Key::Down});
  ExpectFocusOn(form->Menu2, "and on round");
  // The frame is only drawn: a click under it still reaches the row.
  Click(*form, form->Menu2);
  EXPECT_EQ(form->Game.screen, Screen::HighScores);
}

TEST_F(KeyboardMenu, EnterOpensTheFocusedRowAndEscapeLeadsBackToIt) {
  form->KeyDown(Key::Enter);
  ExpectFocusOn(form->Menu1, "the first Enter only shows the focus");
  EXPECT_EQ(form->Game.phase, Phase::NoGame);

  for (auto [row, screen] : {std::pair{&Form1::Menu2, Screen::HighScores},
                             std::pair{&Form1::Menu3, Screen::Rules},
                             std::pair{&Form1::Menu4, Screen::Settings}}) {
    for (int presses = 0; !(form->KeyFocus.visible && form->KeyFocus.top == ((*form).*row).top);
         ++presses) {
      ASSERT_LT(presses, 10) << "the focus never reached row " << screen;
      form->KeyDown(Key::Down);
    }
    form->KeyDown(Key::Enter);
    EXPECT_EQ(form->Game.screen, screen);
    if (screen != Screen::Settings) {
      EXPECT_FALSE(form->KeyFocus.visible) << screen;
    }
    Keys({Key::Up, Key::Down, Key::Enter});  // no menu row takes them here
    EXPECT_EQ(form->Game.screen, screen);
    form->KeyDown(Key::Escape);
    EXPECT_EQ(form->Game.screen, Screen::Menu) << screen;
    EXPECT_EQ(((*form).*row).top, DesktopLayout().At(((*form).*row).name).top);
    ExpectFocusOn((*form).*row, "back on the row it left");
  }
  form->KeyDown(Key::Escape);  // the main menu has nowhere to go back to
  EXPECT_EQ(form->Game.screen, Screen::Menu);
  EXPECT_FALSE(fake.closeRequested);

  Keys({Key::Down, Key::Enter});  // Izhod
  EXPECT_TRUE(fake.closeRequested);
}

TEST_F(KeyboardMenu, TheSettingsRowsByKeys) {
  Keys({Key::Down, Key::Down, Key::Down, Key::Down, Key::Enter});
  ASSERT_EQ(form->Game.screen, Screen::Settings);
  ExpectFocusOn(form->Opt1Button, "opened by keys: on the first row");
  form->KeyDown(Key::Enter);
  EXPECT_EQ(form->SoundOn, false);
  EXPECT_EQ(form->Opt1Button.caption, "Izklopljen");
  form->KeyDown(Key::Down);
  ExpectFocusOn(form->Opt2Button, "the second row");
  form->KeyDown(Key::Enter);
  EXPECT_FALSE(fake.fullScreen);
  EXPECT_EQ(form->Opt2Button.caption, "V oknu");
  form->KeyDown(Key::Down);
  ExpectFocusOn(form->Opt1Button, "round to the first");
  form->KeyDown(Key::Escape);
  EXPECT_EQ(form->Game.screen, Screen::Menu);
  EXPECT_FALSE(form->Opt2Button.visible);

  // Opened by the mouse: no frame until an arrow is used.
  Click(*form, form->Menu4);
  EXPECT_FALSE(form->KeyFocus.visible);
}

TEST_F(KeyboardMenu, AGameStartedByEnterHidesTheFrameUntilTheMenuIsBack) {
  Keys({Key::Down, Key::Enter});
  EXPECT_EQ(form->Game.phase, Phase::NewGame);
  EXPECT_FALSE(form->KeyFocus.visible);
  Keys({Key::Down, Key::Enter});  // the rows belong to the game about to start
  RunUntilWaiting();
  EXPECT_EQ(form->Game.questionNo, 1);
  EXPECT_FALSE(form->KeyFocus.visible);
  Keys({Key::Up, Key::Enter});
  EXPECT_EQ(form->Game.questionNo, 1);
  EXPECT_EQ(form->Game.phase, Phase::Question);
}

// P, G and I are the lifelines, Escape walks away: each with its click's
// guards and boxes.
TEST_F(KeyboardMenu, LifelinesAndWalkingAwayByKeys) {
  ReachQuestion(1);

  form->KeyDown(Key::P);
  EXPECT_FALSE(form->PolYes.visible);
  EXPECT_EQ(fake.LastSound(), "pol.wav");
  RunUntilWaiting();
  form->KeyDown(Key::P);  // spent: its icon is gone
  EXPECT_EQ(Played("pol.wav"), 1);

  form->KeyDown(Key::I);
  EXPECT_FALSE(form->InvYes.visible);
  RunUntilWaiting();
  fake.answers.push_back(BoxAnswer::No);  // the warning after the inversion
  const std::size_t boxes = fake.boxes.size();
  form->KeyDown(Key::G);
  ASSERT_EQ(BoxesSince(boxes).size(), 1u);
  EXPECT_EQ(fake.boxes.back().title, "POZOR!");
  EXPECT_TRUE(form->GllYes.visible) << "No keeps the lifeline";

  // Walking away asks first; No goes on with the game.
  fake.answers.push_back(BoxAnswer::No);
  const auto phase = form->Game.phase;
  form->KeyDown(Key::Escape);
  EXPECT_EQ(fake.boxes.back().text, "Ali bi res radi zapustili igro?");
  EXPECT_EQ(form->Game.phase, phase);
  EXPECT_EQ(form->Game.questionNo, 1);
  form->KeyDown(Key::Escape);  // Yes
  EXPECT_EQ(form->Game.phase, Phase::GameOver);
  EXPECT_EQ(form->Game.paid, 0);
}

TEST_F(KeyboardMenu, NoLifelineKeyOnceAnAnswerIsChosen) {
  ReachQuestion(1);
  form->KeyDown(Key::A);
  const auto phase = form->Game.phase;
  const std::size_t boxes = fake.boxes.size(), sounds = fake.sounds.size();
  Keys({Key::P, Key::G, Key::I, Key::Escape});
  EXPECT_EQ(form->Game.phase, phase);
  EXPECT_EQ(fake.boxes.size(), boxes);
  EXPECT_EQ(fake.sounds.size(), sounds);
  EXPECT_TRUE(form->PolYes.visible && form->GllYes.visible && form->InvYes.visible);
}

// Each key that stands for a control's click, in a state where that control
// takes a click and in one where it does not (disabled, hidden or covered):
// the key acts exactly when the click would.
TEST_F(KeyboardMenu, EachControlKeyActsExactlyWhereItsClickWould) {
  struct Snapshot {
    Phase phase;
    int questionNo;
    std::array<LifelineUse, 3> lifelines;
    std::size_t boxes, sounds;
    Screen screen;
    bool closing;
    bool operator==(const Snapshot&) const = default;
  };
  const auto now = [this] {
    return Snapshot{form->Game.phase,  form->Game.questionNo, form->Game.lifelines, fake.boxes.size(),
                    fake.sounds.size(), form->Game.screen,   fake.closeRequested};
  };
  // The game presented question 1 and has not yet shown it.
  const auto beforeTheReveal = [this] {
    Click(*form, form->Menu1);
    for (int tick = 0; form->Game.questionNo < 1 && tick < 1000; ++tick) {
      fake.Advance(0.02);
      form->GameTimer_Timer();
    }
    ASSERT_EQ(form->Game.phase, Phase::Question);
  };
  const auto shown = [this] { ReachQuestion(2); };
  const auto duringTheVote = [this] {
    ReachQuestion(2);
    Click(*form, form->GllYes);
    ASSERT_EQ(form->Game.phase, Phase::Voting);
  };
  const auto duringTheOpening = [this] {
    Keys({Key::Down, Key::Enter});  // started by keys: the focus stays on its row
    RunTimer(fake, form->GameTimer, 2, [this] { form->GameTimer_Timer(); });
    ASSERT_EQ(form->Game.phase, Phase::Opening);
  };
  // The menu used by keys, then a question on the screen: no row is there.
  const auto menuByKeysThenAQuestion = [this] {
    Keys({Key::Down, Key::Down});
    ReachQuestion(2);
  };
  const auto menuFocused = [this] { Keys({Key::Down, Key::Down}); };  // on the list's row
  struct Row {
    const char* where;
    std::function<void()> reach;
    Key key;
    bool acts;
  };
  const Row rows[] = {
      {"P, the question shown", shown, Key::P, true},
      {"G, the question shown", shown, Key::G, true},
      {"I, the question shown", shown, Key::I, true},
      {"Escape, the question shown", shown, Key::Escape, true},
      {"Enter, the menu's row focused", menuFocused, Key::Enter, true},
      {"P before the reveal", beforeTheReveal, Key::P, false},
      {"G before the reveal", beforeTheReveal, Key::G, false},
      {"I before the reveal", beforeTheReveal, Key::I, false},
      {"P during the vote", duringTheVote, Key::P, false},
      {"G during the vote", duringTheVote, Key::G, false},
      {"I during the vote", duringTheVote, Key::I, false},
      {"Escape during the vote", duringTheVote, Key::Escape, false},
      {"Escape during the opening", duringTheOpening, Key::Escape, false},
      {"P during the opening", duringTheOpening, Key::P, false},
      {"Enter during the opening", duringTheOpening, Key::Enter, false},
      {"Enter in a question", menuByKeysThenAQuestion, Key::Enter, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.where);
    fake = support::FakePlatform{};
    ASSERT_NO_FATAL_FAILURE(ToTheMenu(fake, folder, form));
    ASSERT_NO_FATAL_FAILURE(row.reach());
    const Snapshot before = now();
    form->KeyDown(row.key);
    if (row.acts) {
      EXPECT_NE(now(), before);
    } else {
      EXPECT_EQ(now(), before);
    }
  }
}

}  // namespace
}  // namespace lestvomat
