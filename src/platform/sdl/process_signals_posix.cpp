// The process's signals and the X server's errors, on Linux.
#include <dlfcn.h>
#include <signal.h>

#include <csignal>
#include <cstring>

#include <SDL_video.h>

#include "platform/sdl/process.h"

namespace lestvomat::sdl {

namespace {

// Async-signal-safe: SDL's own SIGTERM handler only marks the close
// request, which the event loop picks up.
void HangUp(int) { std::raise(SIGTERM); }

// Xlib's error handler and the head of its error event, declared here so
// that the game need not link Xlib itself; SDL has loaded it already.
struct XErrorHead {
  int type;
  void* display;
  unsigned long resourceId;
  unsigned long serial;
  unsigned char errorCode;
};
using XErrorHandler = int (*)(void* display, XErrorHead* event);
XErrorHandler sdlErrorHandler = nullptr;
volatile std::sig_atomic_t windowLost = 0;
constexpr unsigned char kBadWindow = 3;
constexpr unsigned char kBadDrawable = 9;

// Xlib's own handler ends the process at the first error. A window
// destroyed under the game (xkill, xdotool windowclose) gives BadWindow on
// every later request for it: that is a close request, and the errors that
// follow on the way out are expected.
int OnXError(void* display, XErrorHead* event) {
  if (event->errorCode == kBadWindow || event->errorCode == kBadDrawable) {
    windowLost = 1;
    std::raise(SIGTERM);  // the close request, as a signal gives it
    return 0;
  }
  return sdlErrorHandler != nullptr ? sdlErrorHandler(display, event) : 0;
}

}  // namespace

void HandleProcessSignals() {
  struct sigaction old {};
  if (::sigaction(SIGHUP, nullptr, &old) == 0 && old.sa_handler != SIG_IGN) {
    struct sigaction hangUp {};
    hangUp.sa_handler = HangUp;
    sigemptyset(&hangUp.sa_mask);
    ::sigaction(SIGHUP, &hangUp, nullptr);
  }
  for (const int ignored : {SIGUSR1, SIGUSR2, SIGPIPE}) std::signal(ignored, SIG_IGN);
}

void SurviveALostWindow() {
  // Only X11 has Xlib's handler to replace: elsewhere (Wayland, the browser,
  // where there is no dlopen at all) there is no library to look for.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr || std::strcmp(driver, "x11") != 0) return;
  void* x11 = ::dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (x11 == nullptr) return;  // not on X11
  using SetHandler = XErrorHandler (*)(XErrorHandler);
  const auto set = reinterpret_cast<SetHandler>(::dlsym(x11, "XSetErrorHandler"));
  if (set != nullptr) sdlErrorHandler = set(OnXError);
  ::dlclose(x11);  // SDL keeps it loaded
}

bool WindowLost() { return windowLost != 0; }

}  // namespace lestvomat::sdl
