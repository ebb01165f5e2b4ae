#include "platform/sdl/keys.h"

namespace lestvomat::sdl {

std::optional<Key> GameKey(const SDL_Keysym& key) {
  const bool enter = key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER;
  if ((key.mod & (KMOD_CTRL | KMOD_GUI)) == 0) {
    // The desktop games' switch between full screen and a window.
    if ((key.mod & KMOD_ALT) != 0 ? enter : key.sym == SDLK_F11) return Key::FullScreen;
  }
  if ((key.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0) return std::nullopt;
  if (enter) return Key::Enter;
  switch (key.sym) {
    case SDLK_a: return Key::A;
    case SDLK_b: return Key::B;
    case SDLK_c: return Key::C;
    case SDLK_d: return Key::D;
    case SDLK_g: return Key::G;
    case SDLK_i: return Key::I;
    case SDLK_p: return Key::P;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_ESCAPE: return Key::Escape;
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
