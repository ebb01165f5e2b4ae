// The window's timers as deadlines on a millisecond clock. The core only
// flips `enabled`; after every handler the event loop calls Update, which
// arms a timer that has just been switched on at now + interval.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/controls.h"

namespace lestvomat::sdl {

class TimerSchedule {
 public:
  void Add(const Timer& timer, std::function<void()> tick);

  void Update(std::uint64_t nowMs);
  // Milliseconds until the next armed tick (0 when one is due), or -1 when
  // no timer runs.
  int Timeout(std::uint64_t nowMs) const;
  // Runs the first tick that is due, if any; true when one ran. The next
  // tick of that timer follows one interval later; a tick that came late
  // (a long handler, a box) is not repeated for every interval missed.
  bool RunDue(std::uint64_t nowMs);

 private:
  struct Slot {
    const Timer* timer;
    std::function<void()> tick;
    bool armed = false;
    std::uint64_t due = 0;
  };
  std::vector<Slot> slots_;
};

}  // namespace lestvomat::sdl
