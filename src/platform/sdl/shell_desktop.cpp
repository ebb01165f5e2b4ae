// No page around the game on the desktop.
#include "platform/sdl/shell.h"

namespace lestvomat::sdl {

void TextEntryOpened() {}
void TextEntryClosed() {}
unsigned ExtraWindowFlags() { return 0; }
void GameEnded(int) {}

}  // namespace lestvomat::sdl
