#include "window/form1.h"

#include <gtest/gtest.h>

#include "support/fake_platform.h"

namespace lestvomat {
namespace {

using support::FakePlatform;

class Form1Test : public ::testing::Test {
 protected:
  FakePlatform fake;
  Form1 form{fake};
  int clicks = 0, downs = 0, ups = 0;

  void Watch(Control& c) {
    c.onClick = [this](int) { ++clicks; };
    c.onMouseDown = [this](int) { ++downs; };
    c.onMouseUp = [this](int) { ++ups; };
  }
};

TEST_F(Form1Test, EveryControlStartsHiddenAndEnabledWithTimersOff) {
  for (const Control* c : form.ZOrder()) {
    EXPECT_FALSE(c->visible) << c->name << c->index;
    EXPECT_TRUE(c->enabled) << c->name << c->index;
  }
  EXPECT_FALSE(form.GameTimer.enabled || form.EfectHS.enabled || form.IntroTimer.enabled);
  EXPECT_EQ(form.ZOrder().front(), &form.Opt1Button);
  EXPECT_EQ(form.ZOrder().back(), &form.Back1);
}

TEST_F(Form1Test, LadderCaptionsKeepTheirExactSpacing) {
  for (int i = 1; i <= 15; ++i) {
    const std::size_t expected = (i >= 2 && i <= 9) ? 28 : 29;
    EXPECT_EQ(form.Label1(i).caption.size(), expected) << "row " << i;
    EXPECT_EQ(form.Label1(i).caption.back(), '\x80') << "row " << i;  // the euro sign
  }
  EXPECT_EQ(form.Label1(1).caption.front(), ' ');
  EXPECT_EQ(form.High(0).caption.size(), 63u);
}

TEST_F(Form1Test, TheFrontMostVisibleControlGetsTheClick) {
  // AnsLabel(1) lies over AField(1); both handle clicks.
  form.AField(1).visible = true;
  form.AnsLabel(1).visible = true;
  Watch(form.AnsLabel(1));
  form.AField(1).onClick = [](int) { FAIL() << "the field behind got the click"; };
  form.MouseDown(150, 500);
  form.MouseUp(150, 500);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Form1Test, AHiddenControlLetsTheEventThroughToTheWindow) {
  Watch(form.QField);  // hidden
  form.MouseDown(400, 420);
  EXPECT_EQ(form.MouseHeld, true);
  form.MouseUp(400, 420);
  EXPECT_EQ(form.MouseHeld, false);
  EXPECT_EQ(clicks + downs + ups, 0);
}

TEST_F(Form1Test, ADisabledControlOrOneWithoutHandlersSwallowsTheEvent) {
  form.Back2.visible = true;  // would set MouseHeld
  form.QField.visible = true;  // no handlers, in front of Back2
  form.MouseDown(400, 420);
  EXPECT_EQ(form.MouseHeld, false);
  form.MouseUp(400, 420);

  form.Izhod.visible = true;
  form.Izhod.enabled = false;
  Watch(form.Izhod);
  form.MouseDown(40, 40);
  form.MouseUp(40, 40);
  EXPECT_EQ(clicks + downs + ups, 0);
  EXPECT_EQ(form.MouseHeld, false);
}

TEST_F(Form1Test, TheReleaseGoesToThePressedControlAndAClickNeedsBothOnIt) {
  form.Back1.visible = true;
  form.Logo1.visible = true;
  form.MouseDown(300, 200);  // on Logo1
  EXPECT_EQ(form.MouseHeld, true);
  form.Logo1.visible = false;
  form.MouseUp(5, 5);  // released elsewhere, still Logo1's release
  EXPECT_EQ(form.MouseHeld, false);

  form.Menu1.visible = true;
  form.Menu2.visible = true;
  Watch(form.Menu1);
  Watch(form.Menu2);
  form.MouseDown(400, 180);  // press on Menu1
  form.MouseUp(400, 250);    // release on Menu2
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(clicks, 0);
  form.MouseDown(400, 180);
  form.MouseUp(410, 190);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Form1Test, OnlyTheLeftButtonClicksButAnyButtonPressesAndReleases) {
  form.Menu1.visible = true;
  Watch(form.Menu1);
  form.MouseDown(400, 180);
  form.MouseUp(400, 180, /*leftButton=*/false);
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(clicks, 0);

  form.Back1.visible = true;  // a held right button hurries the game as well
  form.MouseDown(20, 20);
  EXPECT_EQ(form.MouseHeld, true);
  form.MouseUp(20, 20, /*leftButton=*/false);
  EXPECT_EQ(form.MouseHeld, false);
}

TEST_F(Form1Test, ArrayHandlersReceiveTheirIndex) {
  int got = 0;
  for (int i = 1; i <= 4; ++i) {
    form.Kara(i).visible = true;
    form.Kara(i).onClick = [&got](int index) { got = index; };
  }
  form.MouseDown(445, 565);
  form.MouseUp(445, 565);
  EXPECT_EQ(got, 4);
}

}  // namespace
}  // namespace lestvomat
