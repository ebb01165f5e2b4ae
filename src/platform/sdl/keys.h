// SDL's key presses as the game's neutral keys.
#pragma once

#include <optional>

#include <SDL.h>

#include "platform/keys.h"

namespace lestvomat::sdl {

// The game's key for a press, or none. Letters by the key's meaning in the
// keyboard layout; digits by place, the row above the letters (which some
// layouts shift) and the keypad whether Num Lock is on or not. Alt+Enter
// and F11 switch between full screen and a window; any other press with
// Ctrl, Alt or the system key held is the desktop's, not the game's.
std::optional<Key> GameKey(const SDL_Keysym& key);

}  // namespace lestvomat::sdl
