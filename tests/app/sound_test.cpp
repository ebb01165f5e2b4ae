/*
 * Checks Form1's sound calls against a fake clock. PlayWav picks the table's file and loop flag
 * only while SoundOn is set, and never moves PhaseStart. SoundElapsed measures seconds since
 * PhaseStart across the clock's wrap at 86400.
 */
#include <gtest/gtest.h>

#include "support/fake_platform.h"
#include "support/game_printers.h"
#include "window/form1.h"

namespace lestvomat {
namespace {

using support::FakePlatform;

// The phase clock is the phase's alone: whether a sound plays or not, the
// game keeps its timetable.
TEST(Sound, PlayWavPlaysTheTablesFileOnlyWithSoundOnAndLeavesThePhaseClock) {
  FakePlatform fake;
  Form1 form{fake};
  form.SoundOn = true;
  fake.now = 100;
  form.StartPhaseClock();
  EXPECT_EQ(form.PhaseStart, 100);
  fake.now = 150;
  form.PlayWav(Sound::Thinking1);
  ASSERT_EQ(fake.sounds.size(), 1u);
  EXPECT_EQ(fake.sounds[0].file, "while.wav");
  EXPECT_TRUE(fake.sounds[0].loop);
  form.PlayWav(Sound::NewQuestion);
  ASSERT_EQ(fake.sounds.size(), 2u);
  EXPECT_EQ(fake.sounds[1].file, "new.wav");
  EXPECT_FALSE(fake.sounds[1].loop);
  // Playing at 150 left the stamp taken at 100.
  EXPECT_EQ(form.PhaseStart, 100);

  form.SoundOn = false;
  form.PlayWav(Sound::Groove);
  EXPECT_EQ(fake.sounds.size(), 2u);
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
  // The wait is inclusive: 100.5 - 100 = 0.5 counts. Across midnight, 86399.5 to 0.25 is 0.75
  // seconds, enough, while to 0.2 it is 0.7, short.
  for (const Case& c : cases) {
    form.PhaseStart = c.stamp;
    fake.now = c.now;
    EXPECT_EQ(form.SoundElapsed(c.wait), c.elapsed) << c.stamp << " -> " << c.now;
  }
}

}  // namespace
}  // namespace lestvomat
