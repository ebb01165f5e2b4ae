// What the game does as a process rather than as a window: errors told on
// stderr and in the system's own box, the start-up timing report, and the
// library pinning the leak checker needs. None of it touches the window.
#pragma once

#include <optional>
#include <string>

#include "platform/platform.h"

namespace lestvomat::sdl {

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

// Shows an error without the game window: on stderr and, where there is a
// display, in a system message box; `note`, if any, on stderr alone, after
// the error. Texts in UTF-8.
void ReportError(const std::string& title, const std::string& text, BoxIcon icon,
                 const std::string& note = "");
// Its two halves: "title: text" (and the note) on stderr, and the system's box alone.
void PrintError(const std::string& title, const std::string& text, const std::string& note = "");
void SystemErrorBox(const std::string& title, const std::string& text, BoxIcon icon);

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
// through Form_Unload with status 0, instead of through Xlib's exit(1).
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
