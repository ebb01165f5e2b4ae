#include <gtest/gtest.h>

#include "support/fake_platform.h"
#include "support/game_printers.h"
#include "support/scene.h"
#include "window/form1.h"

namespace lestvomat {
namespace {

using support::FakePlatform;

// The intro as Form_Load leaves it: the intro sound stamped at clock 0.
class IntroTest : public ::testing::Test {
 protected:
  FakePlatform fake;
  Form1 form{fake};

  void SetUp() override {
    fake.now = 0;
    form.SoundOn = true;
    form.PlayWav(Sound::Intro);
    form.StartPhaseClock();
    form.IntroTimer.enabled = true;
  }
  // One tick exactly at time t.
  void TickAt(double t) {
    fake.now = t;
    form.IntroTimer_Timer();
  }
  std::string Splash() const {
    std::string s;
    if (form.Logo1.visible) s += "1";
    if (form.Logo2.visible) s += "2";
    if (form.Logo3.visible) s += "3";
    if (form.Back1.visible) s += "B";
    return s;
  }
};

TEST_F(IntroTest, FollowsTheTimetableAtItsEdges) {
  struct Step {
    double at;
    const char* visible;
  } steps[] = {{0.02, ""},   {1.19, ""},   {1.2, "1"},   {4.29, "1"},   {4.3, "12"},
               {7.49, "12"}, {7.5, "3"},   {13.49, "3"}, {13.5, "B"},   {23.99, "B"}};
  for (const Step& s : steps) {
    TickAt(s.at);
    EXPECT_EQ(Splash(), s.visible) << "at " << s.at << " s";
  }
  EXPECT_TRUE(form.IntroTimer.enabled);
  EXPECT_FALSE(form.MenuTitle.visible);
  TickAt(24);
  EXPECT_FALSE(form.IntroTimer.enabled);
  EXPECT_TRUE(form.MenuTitle.visible && form.Menu1.visible && form.Menu5.visible);
  EXPECT_EQ(form.Menu1.left, 0);
  ASSERT_EQ(fake.sounds.size(), 2u);
  EXPECT_EQ(fake.sounds[1].file, "groove.wav");
  EXPECT_TRUE(fake.sounds[1].loop);
}

TEST_F(IntroTest, NoSplashPictureIsEverSeenAfterThirteenAndAHalfSeconds) {
  TickAt(13.5);
  support::RunTimer(fake, form.IntroTimer, 10.4, [&] {
    form.IntroTimer_Timer();
    ASSERT_EQ(Splash(), "B") << "at " << fake.now;
  });
}

TEST_F(IntroTest, APressEndsItAtTheNextTickEvenBeforeTheFirstPicture) {
  TickAt(0.5);
  form.MouseDown(400, 300);  // the bare black window
  EXPECT_TRUE(form.IntroTimer.enabled);
  TickAt(0.52);
  EXPECT_EQ(Splash(), "B");
  EXPECT_FALSE(form.IntroTimer.enabled);
  EXPECT_TRUE(form.Menu3.visible);
  EXPECT_EQ(fake.LastSound(), "groove.wav");
}

TEST_F(IntroTest, APressOnASplashPictureCountsButAShortClickBetweenTicksDoesNot) {
  TickAt(2);
  form.MouseDown(400, 200);  // on Logo1
  form.MouseUp(400, 200);
  TickAt(2.02);
  EXPECT_TRUE(form.IntroTimer.enabled);
  form.MouseDown(400, 200);
  TickAt(2.04);
  EXPECT_FALSE(form.IntroTimer.enabled);
}

}  // namespace
}  // namespace lestvomat
