#include "platform/sdl/process.h"

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

#include <SDL.h>

#include "game/text/cp1250.h"
#include "platform/sdl/error_window.h"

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
                 const std::string& note, Fonts* fonts) {
  PrintError(title, text, note);
  if (fonts != nullptr && ShowErrorWindow(*fonts, Utf8ToCp1250(title), Utf8ToCp1250(text), icon)) {
    return;
  }
  // Without a display this fails, and stderr has said it all.
  SDL_ShowSimpleMessageBox(icon == BoxIcon::Stop ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION,
                           title.c_str(), text.c_str(), nullptr);
}

void PrintError(const std::string& title, const std::string& text, const std::string& note) {
  std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
  if (!note.empty()) std::fprintf(stderr, "%s\n", note.c_str());
  std::fflush(stderr);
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

}  // namespace lestvomat::sdl
