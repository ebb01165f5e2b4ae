/*
 * Drives the main menu of Form1 through a fake platform and checks four things: the rows' slide,
 * each sub-screen opened from a row and closed by the back button, the sound switch, and the exit
 * row. The fixture shows the menu once in SetUp and only then hooks the fake's pause. From then on
 * each pause records every row's left, so a slide's steps can be checked one by one against the
 * even acceleration.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/fake_platform.h"
#include "support/game_printers.h"
#include "support/scene.h"
#include "support/test_bank.h"
#include "window/form1.h"

namespace lestvomat {
namespace {

using support::Click;
using support::FakePlatform;

// The rows' lefts after one step of a slide.
struct Step {
  double row1, row2, row3, row4, row5;
};

class MenuTest : public ::testing::Test {
 protected:
  FakePlatform fake;
  // The sound button keeps its setting in the folder: a folder of its own.
  support::TempFolder folder;
  Form1 form{fake, folder};
  std::vector<Step> steps;

  void SetUp() override {
    form.SoundOn = true;
    form.Back1.visible = true;
    form.ShowMainMenu();
    // The hook is installed after the first ShowMainMenu, so that slide's pauses are not recorded
    // and steps starts empty in each test.
    fake.onPause = [this] {
      steps.push_back({form.Menu1.left, form.Menu2.left, form.Menu3.left, form.Menu4.left,
                       form.Menu5.left});
    };
  }
  std::vector<double> Tops() const {
    return {form.Menu1.top, form.Menu2.top, form.Menu3.top, form.Menu4.top, form.Menu5.top};
  }
};

// After k steps a row has moved k(k-1)/3 px; the 50th step is cut to the end.
void ExpectEvenSlide(const std::vector<Step>& steps, double from, double to) {
  ASSERT_EQ(steps.size(), 50u);
  const double direction = to > from ? 1 : -1;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const double k = static_cast<double>(i + 1);
    // Only the 50th step is cut to the end. From -800, step 49 gives -800 + 49·48/3 = -16, while
    // an uncut 50th would give -800 + 816.67, past 0.
    const double expected = i + 1 == steps.size() ? to : from + direction * k * (k - 1) / 3;
    EXPECT_NEAR(steps[i].row1, expected, 1e-9) << "step " << k;
    // Even rows mirror odd ones across zero, coming in from the other side: row 2 sits at 800 -
    // k(k-1)/3 while row 1 sits at -800 + k(k-1)/3.
    EXPECT_NEAR(steps[i].row2, -expected, 1e-9) << "step " << k;
    EXPECT_EQ(steps[i].row3, steps[i].row1);
    EXPECT_EQ(steps[i].row5, steps[i].row1);
    EXPECT_EQ(steps[i].row4, steps[i].row2);
  }
  // This is exact equality, not nearness: the last step must land on the end value itself.
  EXPECT_EQ(steps.back().row1, to);
  EXPECT_EQ(steps.back().row2, -to);
}

TEST_F(MenuTest, RowsSlideInAndOutAcceleratingEvenlyAndStopExactly) {
  form.ShowMainMenu();
  ExpectEvenSlide(steps, -800, 0);
  steps.clear();
  form.HideMainMenu();
  // Hiding runs the same even slide outward, and the title stays shown.
  ExpectEvenSlide(steps, 0, 800);
  EXPECT_TRUE(form.MenuTitle.visible);
}

struct SubScreen {
  // These are pointers to Form1 members, so one table names the row, the screen it opens and the
  // controls that screen must show.
  Control Form1::*row;
  Screen screen;
  std::vector<Control Form1::*> content;
};

TEST_F(MenuTest, EverySubScreenOpensOnceAndLeavesTheRowsWhereTheyWere) {
  const SubScreen screens[] = {
      {&Form1::Menu2, Screen::HighScores, {&Form1::BlankOptions}},
      {&Form1::Menu3, Screen::Rules, {&Form1::Instructions}},
      {&Form1::Menu4, Screen::Settings, {&Form1::BlankOptions, &Form1::Opt1Label, &Form1::Opt1Button}},
  };
  const std::vector<double> tops = Tops();
  for (const SubScreen& s : screens) {
    Control& row = form.*s.row;
    const double homeTop = row.top;
    Click(form, row);
    EXPECT_EQ(form.Game.screen, s.screen);
    EXPECT_EQ(row.top, 120);
    EXPECT_EQ(row.left, 0);
    // Moving the row up to 120 leaves the layout's home top for it untouched.
    EXPECT_EQ(DesktopLayout().At(row.name).top, homeTop);
    EXPECT_TRUE(form.MenuBack.visible && form.MenuTitle.visible);
    for (Control* other : {&form.Menu1, &form.Menu2, &form.Menu3, &form.Menu4, &form.Menu5}) {
      EXPECT_EQ(other->visible, other == &row) << other->name;
    }
    for (auto part : s.content) EXPECT_TRUE((form.*part).visible) << (form.*part).name;

    const int pauses = fake.pauses;
    Click(form, row);  // the title row: nothing happens
    // No new pause means no slide was started.
    EXPECT_EQ(fake.pauses, pauses);
    EXPECT_EQ(form.Game.screen, s.screen);

    const std::size_t sounds = fake.sounds.size();
    Click(form, form.MenuBack);
    EXPECT_EQ(form.Game.screen, Screen::Menu);
    EXPECT_EQ(Tops(), tops);
    EXPECT_FALSE(form.MenuBack.visible);
    for (auto part : s.content) EXPECT_FALSE((form.*part).visible) << (form.*part).name;
    EXPECT_EQ(fake.sounds.size(), sounds) << "the music must play on";
    EXPECT_EQ(form.Menu1.left, 0);
    EXPECT_EQ(form.Menu2.left, 0);
  }
}

TEST_F(MenuTest, SoundSwitchesOffAndOnInTheRightOrder) {
  Click(form, form.Menu4);
  // Settings opens with the caption for SoundOn, which SetUp set true.
  EXPECT_EQ(form.Opt1Button.caption, "Vklopljen");
  fake.sounds.clear();
  Click(form, form.Opt1Button);
  EXPECT_EQ(form.SoundOn, false);
  EXPECT_EQ(form.Opt1Button.caption, "Izklopljen");
  ASSERT_EQ(fake.sounds.size(), 1u);
  // Switching off is carried out by playing nothing.wav once, not by skipping a play.
  EXPECT_EQ(fake.sounds[0].file, "nothing.wav");

  Click(form, form.MenuBack);
  Click(form, form.Menu4);
  EXPECT_EQ(form.Opt1Button.caption, "Izklopljen");
  // Reopening the screen shows the kept caption and plays nothing.
  EXPECT_EQ(fake.sounds.size(), 1u);

  Click(form, form.Opt1Button);
  EXPECT_EQ(form.SoundOn, true);
  EXPECT_EQ(form.Opt1Button.caption, "Vklopljen");
  ASSERT_EQ(fake.sounds.size(), 2u);
  EXPECT_EQ(fake.sounds[1].file, "groove.wav");
  // Switching back on restarts groove.wav as a loop.
  EXPECT_TRUE(fake.sounds[1].loop);
}

TEST_F(MenuTest, TheExitRowSlidesOutAndClosesTheWindowLeavingTheBanner) {
  Click(form, form.Menu5);
  EXPECT_TRUE(fake.closeRequested);
  // The exit row slides the rows out as HideMainMenu does: odd rows end at 800, even ones at -800.
  EXPECT_EQ(form.Menu5.left, 800);
  EXPECT_EQ(form.Menu4.left, -800);
  EXPECT_TRUE(form.MenuTitle.visible);
}

}  // namespace
}  // namespace lestvomat
