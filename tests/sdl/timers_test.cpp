#include "platform/sdl/timers.h"

#include <gtest/gtest.h>

#include <string>

namespace lestvomat::sdl {
namespace {

class TimerScheduleTest : public ::testing::Test {
 protected:
  TimerScheduleTest() {
    schedule.Add(fast, [this] { ticks += "f"; });
    schedule.Add(slow, [this] { ticks += "s"; });
  }
  // The event loop: after each step, Update; run what is due at `now`.
  void At(std::uint64_t now) {
    schedule.Update(now);
    while (schedule.RunDue(now)) schedule.Update(now);
  }

  Timer fast{20}, slow{1000};
  TimerSchedule schedule;
  std::string ticks;
};

TEST_F(TimerScheduleTest, NoTimerOnMeansWaitingForEventsOnly) {
  At(0);
  EXPECT_EQ(schedule.Timeout(0), -1);
  At(5000);
  EXPECT_EQ(ticks, "");
}

TEST_F(TimerScheduleTest, ATimerSwitchedOnTicksOneIntervalLaterAndThenRegularly) {
  At(100);
  fast.enabled = true;
  At(105);  // switched on during a handler at 105
  EXPECT_EQ(schedule.Timeout(105), 20);
  At(124);
  EXPECT_EQ(ticks, "");
  At(125);
  EXPECT_EQ(ticks, "f");
  EXPECT_EQ(schedule.Timeout(130), 15);
  At(145);
  EXPECT_EQ(ticks, "ff");
}

TEST_F(TimerScheduleTest, ATimerSwitchedOffStopsAndStartsAfreshWhenOnAgain) {
  fast.enabled = true;
  At(0);
  At(20);
  fast.enabled = false;
  At(30);
  At(100);
  EXPECT_EQ(ticks, "f");
  fast.enabled = true;
  At(110);
  EXPECT_EQ(schedule.Timeout(110), 20);
  At(129);
  EXPECT_EQ(ticks, "f");
  At(130);
  EXPECT_EQ(ticks, "ff");
}

// After a long handler or a box, the missed ticks do not all come at once:
// one tick, then the rhythm again from there.
TEST_F(TimerScheduleTest, ALateTickIsNotRepeatedForEveryIntervalMissed) {
  fast.enabled = true;
  At(0);
  At(1000);  // 49 intervals late
  EXPECT_EQ(ticks, "f");
  At(1019);
  EXPECT_EQ(ticks, "f");
  At(1020);
  EXPECT_EQ(ticks, "ff");
}

TEST_F(TimerScheduleTest, TimersRunEachOnItsOwnInterval) {
  fast.enabled = slow.enabled = true;
  At(0);
  for (std::uint64_t t = 1; t <= 1000; ++t) At(t);
  EXPECT_EQ(std::count(ticks.begin(), ticks.end(), 'f'), 50);
  EXPECT_EQ(std::count(ticks.begin(), ticks.end(), 's'), 1);
  EXPECT_EQ(schedule.Timeout(1000), 20);
}

}  // namespace
}  // namespace lestvomat::sdl
