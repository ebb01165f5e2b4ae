// What the game does as a process rather than as a window: errors told on
// stderr and in a box, the start-up timing report, and the library pinning
// the leak checker needs. None of it touches the game window.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/platform.h"

namespace lestvomat::sdl {

class Fonts;

// The game cannot start. what() is the player's text, in Slovenian (UTF-8);
// `detail` the technical reason in the library's own words (SDL's, in
// English), for stderr alone.
struct StartupError : std::runtime_error {
  explicit StartupError(const std::string& text, std::string why = {})
      : std::runtime_error(text), detail(std::move(why)) {}
  std::string detail;
};

// A Windows-1250 text in UTF-8, its line breaks ("\r", "\r\n") as "\n".
std::string ForDisplay(const std::string& cp1250);

// The environment that says where the game may be shown; null where unset.
struct DisplayEnvironment {
  const char* videoDriver = nullptr;  // SDL_VIDEODRIVER
  const char* display = nullptr;      // DISPLAY (X11)
  const char* waylandDisplay = nullptr;  // WAYLAND_DISPLAY
  static DisplayEnvironment OfThisProcess();
};

// Why the game cannot be seen, for the player (UTF-8): SDL's video did not
// start (`driver` null, `sdlError` its reason), or SDL fell back to a
// driver that shows nothing (offscreen, dummy) that SDL_VIDEODRIVER did
// not ask for. Nothing when the game can be seen.
std::optional<std::string> NoDisplayMessage(const char* driver, const char* sdlError,
                                            const DisplayEnvironment& env);

// The one way an error reaches the player: "title: text" on stderr, then
// `note` (a hint, or the technical detail) on stderr alone; the text in a
// box drawn as the game's own when `fonts` are given, else (or when that
// window cannot be made) in the system's box. Texts in UTF-8.
void ReportError(const std::string& title, const std::string& text, BoxIcon icon,
                 const std::string& note = "", Fonts* fonts = nullptr);
// Its stderr half alone, where there is no display to show a box on.
void PrintError(const std::string& title, const std::string& text, const std::string& note = "");

// The system's own box, for a question asked before the window is shown;
// texts in Windows-1250. Without a display it writes to stderr and answers
// Ok, or No to a question.
BoxAnswer SystemBox(const std::string& title, const std::string& text, BoxButtons buttons,
                    BoxIcon icon);

// After SDL_Init, which turns SIGINT and SIGTERM into a close request: a
// hang-up (the terminal closed) ends the game the same way, unless it was
// ignored at start (nohup); SIGUSR1, SIGUSR2 and SIGPIPE, which mean
// nothing to the game, are ignored; SIGQUIT keeps its core dump.
void HandleProcessSignals();

// On X11, after SDL_Init: the game's window destroyed by another program
// (xkill, xdotool windowclose) ends the game as a close request does,
// through the window's Unload with status 0, instead of through Xlib's exit(1).
void SurviveALostWindow();
// True once that happened. SDL_Quit would then restore Xlib's own handler
// before the last errors for the lost window arrive, and exit(1).
bool WindowLost();

// Opt-in for bench/process.py: LESTVOMAT_REPORT_FIRST_FRAME=1 prints the
// monotonic time of the first present to stderr, to time the start-up.
// Called after every present; only the first prints.
void ReportFirstFrame();

// Under the leak checker only. SDL unloads the GL driver with the renderer,
// and with it the driver's globals, through which its own blocks are still
// reachable at exit: they would read as nameless leaks. Pins every library
// loaded so far, the driver included; called once the renderer exists.
// Defined per system, in host_*.cpp.
void KeepLibrariesLoadedForTheLeakChecker();

}  // namespace lestvomat::sdl
