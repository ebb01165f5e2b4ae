// What the page around the game hears from it. In the browser
// (shell_web.cpp) the page brings up a phone's on-screen keyboard for a name
// and shows a farewell or the start-up error once the game ends; on the
// desktop (shell_desktop.cpp) there is no page and nothing is done.
#pragma once

#include <optional>

union SDL_Event;

namespace lestvomat::sdl {

// The name box opens (called by InputBox before its loop) and closes.
void TextEntryOpened();
void TextEntryClosed();
// SDL window flags the page wants on top of the game's own: in the browser
// the canvas's pixels at the screen's density, so that a phone shows the
// scene sharp. Called by the platform when it makes the window.
unsigned ExtraWindowFlags();
// Where a page holds the game (the browser), the page's own full screen is
// the game's: PageFullScreen reports it (nullopt: no page), and
// RequestPageFullScreen asks the browser to enter or leave it.
std::optional<bool> PageFullScreen();
void RequestPageFullScreen(bool fullScreen);
// The game is over with exit code `code`: 0 after "Izhod", else an error
// the game wrote to stderr. Called by main last.
void GameEnded(int code);
// The page has fetched more of the game's pictures (the sets of the layouts
// it did not start in): `e` is the event that says so. Never on the desktop,
// whose pictures are built in.
bool PicturesArrived(const SDL_Event& e);
// The next event into `e` (1), or 0 once `timeoutMs` has passed with none
// (never, for a negative timeout). SDL's own wait polls every millisecond
// in the page; the page's version sleeps until an event or the timeout.
int WaitForEvent(SDL_Event& e, int timeoutMs);

}  // namespace lestvomat::sdl
