#include <gtest/gtest.h>

#include "app/form1.h"
#include "support/fake_platform.h"

namespace lestvomat {
namespace {

using support::FakePlatform;

TEST(Sound, PlayWavPlaysAndStampsOnlyWithSoundOn) {
  FakePlatform fake;
  Form1 form{fake};
  form.SoundOn = True;
  fake.now = 100;
  form.PlayWav("sounds\\while.wav", kPlayLoop);
  ASSERT_EQ(fake.sounds.size(), 1u);
  EXPECT_TRUE(fake.sounds[0].loop);
  EXPECT_EQ(form.PhaseStart, 100);

  form.SoundOn = False;
  fake.now = 200;
  form.PlayWav("sounds\\new.wav", kPlayOnce);
  EXPECT_EQ(fake.sounds.size(), 1u);
  EXPECT_EQ(form.PhaseStart, 100);
}

TEST(Sound, SoundElapsedCountsExactlyTheSecondsAndEndsAcrossMidnight) {
  FakePlatform fake;
  Form1 form{fake};
  struct Case {
    double stamp, now, wait;
    bool elapsed;
  } cases[] = {
      {100, 100, 0, true},        {100, 100.25, 0.5, false}, {100, 100.5, 0.5, true},
      {86399, 86399.5, 1, false}, {86399.5, 0.25, 0.75, true}, {86399.5, 0.2, 0.75, false},
  };
  for (const Case& c : cases) {
    form.PhaseStart = c.stamp;
    fake.now = c.now;
    EXPECT_EQ(form.SoundElapsed(c.wait), c.elapsed) << c.stamp << " -> " << c.now;
  }
}

}  // namespace
}  // namespace lestvomat
