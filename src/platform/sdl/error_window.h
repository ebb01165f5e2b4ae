// A start-up error in a small window of its own, drawn as the game's boxes
// are, for the errors that come before the game window: SDL's system box
// needs X core fonts on X11 and a helper program on Wayland, and without
// them a player would see nothing at all.
#pragma once

#include <string>

#include "platform/platform.h"
#include "platform/sdl/fonts.h"

namespace lestvomat::sdl {

// Shows the box (texts in Windows-1250) centred on the screen until Enter,
// Escape or its OK button closes it, or the window's close button, SIGTERM
// or SIGINT asks it to. False when no window could be made for it.
bool ShowErrorWindow(Fonts& fonts, const std::string& title, const std::string& text, BoxIcon icon);

}  // namespace lestvomat::sdl
