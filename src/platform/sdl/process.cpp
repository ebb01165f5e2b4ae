#include "platform/sdl/process.h"

#include <dlfcn.h>
#include <link.h>
#include <time.h>

#include <csignal>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

#include <SDL.h>

#include "text/cp1250.h"

namespace lestvomat::sdl {

std::string ForDisplay(const std::string& cp1250) {
  std::string lines;
  for (std::size_t i = 0; i < cp1250.size(); ++i) {
    if (cp1250[i] != '\r') {
      lines += cp1250[i];
    } else if (i + 1 >= cp1250.size() || cp1250[i + 1] != '\n') {
      lines += '\n';
    }
  }
  return Cp1250ToUtf8(lines);
}

DisplayEnvironment DisplayEnvironment::OfThisProcess() {
  return {std::getenv("SDL_VIDEODRIVER"), std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY")};
}

std::optional<std::string> NoDisplayMessage(const char* driver, const char* sdlError,
                                            const DisplayEnvironment& env) {
  const auto set = [](const char* v) { return v != nullptr && v[0] != '\0'; };
  if (driver != nullptr) {
    const std::string_view used(driver);
    if (used != "offscreen" && used != "dummy") return std::nullopt;
    // Asked for by name (SDL_VIDEODRIVER may list several), as the tests do.
    if (set(env.videoDriver)) {
      const std::string_view asked(env.videoDriver);
      for (std::size_t from = 0; from <= asked.size();) {
        const std::size_t comma = std::min(asked.find(',', from), asked.size());
        const std::string_view name = asked.substr(from, comma - from);
        if (name.size() == used.size() && SDL_strncasecmp(name.data(), driver, name.size()) == 0) {
          return std::nullopt;
        }
        from = comma + 1;
      }
    }
  }
  if (!set(env.display) && !set(env.waylandDisplay)) {
    return "Ni zaslona, na katerem bi se igra pokazala: niti spremenljivka DISPLAY (X11) niti "
           "WAYLAND_DISPLAY (Wayland) ni nastavljena. Igro zaženite na namizju.";
  }
  std::string shown;
  for (const auto& [name, value] : {std::pair{"DISPLAY", env.display},
                                    std::pair{"WAYLAND_DISPLAY", env.waylandDisplay}}) {
    if (!set(value)) continue;
    shown += std::string(shown.empty() ? "" : ", ") + name + "=" + value;
  }
  if (driver == nullptr && set(sdlError)) shown += std::string(" (") + sdlError + ")";
  return "Zaslona ni mogoče odpreti: " + shown + ".";
}

void ReportError(const std::string& title, const std::string& text, BoxIcon icon,
                 const std::string& note) {
  PrintError(title, text, note);
  SystemErrorBox(title, text, icon);
}

void PrintError(const std::string& title, const std::string& text, const std::string& note) {
  std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
  if (!note.empty()) std::fprintf(stderr, "%s\n", note.c_str());
  std::fflush(stderr);
}

void SystemErrorBox(const std::string& title, const std::string& text, BoxIcon icon) {
  // Without a display this fails, and stderr has said it all.
  SDL_ShowSimpleMessageBox(icon == BoxIcon::Stop ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION,
                           title.c_str(), text.c_str(), nullptr);
}

BoxAnswer SystemBox(const std::string& title, const std::string& text, BoxButtons buttons,
                    BoxIcon icon) {
  const SDL_MessageBoxButtonData ok[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT,
       static_cast<int>(BoxAnswer::Ok), "V redu"}};
  const SDL_MessageBoxButtonData yesNo[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, static_cast<int>(BoxAnswer::Yes), "Da"},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, static_cast<int>(BoxAnswer::No), "Ne"}};
  const std::string t = ForDisplay(title), m = ForDisplay(text);
  const bool ask = buttons == BoxButtons::YesNo;
  const SDL_MessageBoxData data{
      icon == BoxIcon::Stop ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION,
      nullptr, t.c_str(), m.c_str(), ask ? 2 : 1, ask ? yesNo : ok, nullptr};
  int id = -1;
  if (SDL_ShowMessageBox(&data, &id) != 0 || id < 0) {
    std::fprintf(stderr, "%s: %s\n", t.c_str(), m.c_str());
    return ask ? BoxAnswer::No : BoxAnswer::Ok;
  }
  return static_cast<BoxAnswer>(id);
}

void ReportFirstFrame() {
  static bool pending = [] {
    const char* v = std::getenv("LESTVOMAT_REPORT_FIRST_FRAME");
    return v != nullptr && std::string_view(v) == "1";
  }();
  if (!pending) return;
  pending = false;
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  std::fprintf(stderr, "first-frame %lld.%09ld\n", static_cast<long long>(ts.tv_sec), ts.tv_nsec);
  std::fflush(stderr);
}

void KeepLibrariesLoadedForTheLeakChecker() {
#if defined(__SANITIZE_ADDRESS__)
  std::vector<std::string> names;
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* out) {
        if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0') {
          static_cast<std::vector<std::string>*>(out)->emplace_back(info->dlpi_name);
        }
        return 0;
      },
      &names);
  for (const std::string& name : names) dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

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
  void* x11 = ::dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (x11 == nullptr) return;  // not on X11
  using SetHandler = XErrorHandler (*)(XErrorHandler);
  const auto set = reinterpret_cast<SetHandler>(::dlsym(x11, "XSetErrorHandler"));
  if (set != nullptr) sdlErrorHandler = set(OnXError);
  ::dlclose(x11);  // SDL keeps it loaded
}

bool WindowLost() { return windowLost != 0; }

}  // namespace lestvomat::sdl
