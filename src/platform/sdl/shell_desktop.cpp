// No page around the game on the desktop.
#include "platform/sdl/shell.h"

#include <SDL.h>

namespace lestvomat::sdl {

void TextEntryOpened() {}
void TextEntryClosed() {}
unsigned ExtraWindowFlags() { return 0; }
void GameEnded(int) {}
std::optional<bool> PageFullScreen() { return std::nullopt; }
void RequestPageFullScreen(bool) {}
bool PicturesArrived(const SDL_Event&) { return false; }

int WaitForEvent(SDL_Event& e, int timeoutMs) {
  return timeoutMs < 0 ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, timeoutMs);
}

}  // namespace lestvomat::sdl
