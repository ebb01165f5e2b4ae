#include "platform/sdl/process.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace lestvomat::sdl {
namespace {

volatile std::sig_atomic_t closeRequested = 0;

// In a child of its own, as a fresh game: SIGHUP as `hangUp` was at start,
// SDL's SIGTERM handler stood in for by one that notes the close request.
// Exits 0 when the signals are handled as `expectClose` says.
int ChildSeesHangUp(void (*hangUp)(int), bool expectClose) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    std::signal(SIGHUP, hangUp);
    std::signal(SIGTERM, [](int) { closeRequested = 1; });
    HandleProcessSignals();
    std::raise(SIGHUP);
    std::raise(SIGUSR1);
    std::raise(SIGPIPE);
    struct sigaction quit {};
    ::sigaction(SIGQUIT, nullptr, &quit);
    const bool ok = closeRequested == (expectClose ? 1 : 0) && quit.sa_handler == SIG_DFL;
    ::_exit(ok ? 0 : 3);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return status;
}

TEST(ProcessSignals, AHangUpClosesTheGameUnlessItWasIgnoredAtStart) {
  // Alive after SIGUSR1 and SIGPIPE, and closing on SIGHUP.
  EXPECT_EQ(ChildSeesHangUp(SIG_DFL, true), 0);
  // Under nohup the hang-up stays ignored.
  EXPECT_EQ(ChildSeesHangUp(SIG_IGN, false), 0);
}

TEST(NoDisplayMessage, NamesWhatIsMissingUnlessAHeadlessDriverWasAskedFor) {
  struct Case {
    const char* driver;  // SDL's driver in use; null when its video did not start
    DisplayEnvironment env;
    const char* expected;  // null: the game can be seen
  };
  const char* none =
      "Ni zaslona, na katerem bi se igra pokazala: niti spremenljivka DISPLAY (X11) niti "
      "WAYLAND_DISPLAY (Wayland) ni nastavljena. Igro zaženite na namizju.";
  const Case cases[] = {
      {"x11", {nullptr, ":0", nullptr}, nullptr},
      {"wayland", {nullptr, nullptr, "wayland-0"}, nullptr},
      {"kmsdrm", {nullptr, nullptr, nullptr}, nullptr},  // a text console's real screen
      // SDL's fall-backs, not asked for.
      {"offscreen", {nullptr, nullptr, nullptr}, none},
      {"offscreen", {nullptr, "", ""}, none},
      {"offscreen", {nullptr, ":7", nullptr}, "Zaslona ni mogoče odpreti: DISPLAY=:7."},
      {"offscreen", {"x11", ":7", "wayland-1"},
       "Zaslona ni mogoče odpreti: DISPLAY=:7, WAYLAND_DISPLAY=wayland-1."},
      {"offscreen", {"offscreens", nullptr, nullptr}, none},
      // Asked for, as tests and benchmarks do.
      {"offscreen", {"offscreen", nullptr, nullptr}, nullptr},
      {"offscreen", {"x11,OffScreen", nullptr, nullptr}, nullptr},
      {"dummy", {"dummy", ":7", nullptr}, nullptr},
      // SDL's video did not start at all.
      {nullptr, {"x11", nullptr, nullptr}, none},
      {nullptr, {"x11", ":7", nullptr}, "Zaslona ni mogoče odpreti: DISPLAY=:7 (x11 not available)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.driver ? c.driver : "(none)") + " SDL_VIDEODRIVER=" +
                 (c.env.videoDriver ? c.env.videoDriver : "(unset)") +
                 " DISPLAY=" + (c.env.display ? c.env.display : "(unset)"));
    const auto message = NoDisplayMessage(c.driver, "x11 not available", c.env);
    if (c.expected == nullptr) {
      EXPECT_FALSE(message.has_value()) << *message;
    } else {
      EXPECT_EQ(message.value_or("(none)"), c.expected);
    }
  }
}

}  // namespace
}  // namespace lestvomat::sdl
