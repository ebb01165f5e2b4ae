#include "platform/sdl/keys.h"

namespace lestvomat::sdl {

std::optional<Key> GameKey(const SDL_Keysym& key) {
  if ((key.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0) return std::nullopt;
  switch (key.sym) {
    case SDLK_a: return Key::A;
    case SDLK_b: return Key::B;
    case SDLK_c: return Key::C;
    case SDLK_d: return Key::D;
    default: break;
  }
  switch (key.scancode) {
    case SDL_SCANCODE_1: case SDL_SCANCODE_KP_1: return Key::Digit1;
    case SDL_SCANCODE_2: case SDL_SCANCODE_KP_2: return Key::Digit2;
    case SDL_SCANCODE_3: case SDL_SCANCODE_KP_3: return Key::Digit3;
    case SDL_SCANCODE_4: case SDL_SCANCODE_KP_4: return Key::Digit4;
    default: return std::nullopt;
  }
}

}  // namespace lestvomat::sdl
