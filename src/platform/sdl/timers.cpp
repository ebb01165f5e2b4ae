#include "platform/sdl/timers.h"

#include <algorithm>

namespace lestvomat::sdl {

void TimerSchedule::Add(const Timer& timer, std::function<void()> tick) {
  slots_.push_back({&timer, std::move(tick)});
}

void TimerSchedule::Update(std::uint64_t nowMs) {
  for (Slot& s : slots_) {
    if (!s.timer->enabled) {
      s.armed = false;
    } else if (!s.armed) {
      s.armed = true;
      s.due = nowMs + static_cast<std::uint64_t>(std::max(1, s.timer->intervalMs));
    }
  }
}

int TimerSchedule::Timeout(std::uint64_t nowMs) const {
  int best = -1;
  for (const Slot& s : slots_) {
    if (!s.armed) continue;
    const int wait = s.due <= nowMs ? 0 : static_cast<int>(s.due - nowMs);
    if (best < 0 || wait < best) best = wait;
  }
  return best;
}

bool TimerSchedule::RunDue(std::uint64_t nowMs) {
  Slot* due = nullptr;
  for (Slot& s : slots_) {
    if (s.armed && s.due <= nowMs && (due == nullptr || s.due < due->due)) due = &s;
  }
  if (due == nullptr) return false;
  const auto interval = static_cast<std::uint64_t>(std::max(1, due->timer->intervalMs));
  due->due += interval;
  if (due->due <= nowMs) due->due = nowMs + interval;
  due->tick();
  return true;
}

}  // namespace lestvomat::sdl
