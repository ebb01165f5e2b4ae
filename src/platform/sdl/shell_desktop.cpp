// No page around the game on the desktop.
#include "platform/sdl/shell.h"

namespace lestvomat::sdl {

void TextEntryOpened() {}
void TextEntryClosed() {}
void GameEnded(int) {}

}  // namespace lestvomat::sdl
