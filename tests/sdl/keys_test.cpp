#include "platform/sdl/keys.h"

#include <gtest/gtest.h>

namespace lestvomat::sdl {
namespace {

SDL_Keysym Press(SDL_Scancode scancode, SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
  SDL_Keysym key{};
  key.scancode = scancode;
  key.sym = sym;
  key.mod = mod;
  return key;
}

TEST(GameKey, LettersByMeaningDigitsByPlaceAndTheSwitchOfTheDisplay) {
  struct Row {
    SDL_Keysym press;
    std::optional<Key> key;
  };
  const Row rows[] = {
      // Every key of the game, as a plain press.
      {Press(SDL_SCANCODE_A, SDLK_a), Key::A},
      {Press(SDL_SCANCODE_B, SDLK_b), Key::B},
      {Press(SDL_SCANCODE_C, SDLK_c), Key::C},
      {Press(SDL_SCANCODE_D, SDLK_d), Key::D},
      {Press(SDL_SCANCODE_1, SDLK_1), Key::Digit1},
      {Press(SDL_SCANCODE_2, SDLK_2), Key::Digit2},
      {Press(SDL_SCANCODE_3, SDLK_3), Key::Digit3},
      {Press(SDL_SCANCODE_4, SDLK_4), Key::Digit4},
      {Press(SDL_SCANCODE_KP_1, SDLK_KP_1, KMOD_NUM), Key::Digit1},
      {Press(SDL_SCANCODE_KP_2, SDLK_KP_2, KMOD_NUM), Key::Digit2},
      {Press(SDL_SCANCODE_KP_3, SDLK_KP_3, KMOD_NUM), Key::Digit3},
      {Press(SDL_SCANCODE_KP_4, SDLK_KP_4, KMOD_NUM), Key::Digit4},
      // Num Lock off: the keypad's digits still count by their place.
      {Press(SDL_SCANCODE_KP_1, SDLK_END), Key::Digit1},
      {Press(SDL_SCANCODE_KP_3, SDLK_PAGEDOWN), Key::Digit3},
      {Press(SDL_SCANCODE_KP_4, SDLK_LEFT), Key::Digit4},
      {Press(SDL_SCANCODE_B, SDLK_b, KMOD_SHIFT | KMOD_NUM | KMOD_CAPS), Key::B},
      // A French layout: the key where US keyboards have Q types an A.
      {Press(SDL_SCANCODE_Q, SDLK_a), Key::A},
      {Press(SDL_SCANCODE_A, SDLK_q), std::nullopt},
      // ...and its digit row gives 1 to 4 only with Shift: the place counts.
      {Press(SDL_SCANCODE_1, SDLK_AMPERSAND), Key::Digit1},
      {Press(SDL_SCANCODE_5, SDLK_5), std::nullopt},
      {Press(SDL_SCANCODE_E, SDLK_e), std::nullopt},
      {Press(SDL_SCANCODE_RETURN, SDLK_RETURN), Key::Enter},
      {Press(SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER), Key::Enter},
      {Press(SDL_SCANCODE_P, SDLK_p), Key::P},
      {Press(SDL_SCANCODE_G, SDLK_g), Key::G},
      {Press(SDL_SCANCODE_I, SDLK_i), Key::I},
      {Press(SDL_SCANCODE_UP, SDLK_UP), Key::Up},
      {Press(SDL_SCANCODE_DOWN, SDLK_DOWN), Key::Down},
      {Press(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE), Key::Escape},
      // Full screen or a window: Alt+Enter (either Alt, either Enter) and F11.
      {Press(SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT), Key::FullScreen},
      {Press(SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KMOD_RALT | KMOD_NUM), Key::FullScreen},
      {Press(SDL_SCANCODE_F11, SDLK_F11), Key::FullScreen},
      {Press(SDL_SCANCODE_F11, SDLK_F11, KMOD_LALT), std::nullopt},
      {Press(SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT | KMOD_LCTRL), std::nullopt},
      {Press(SDL_SCANCODE_P, SDLK_p, KMOD_LALT), std::nullopt},
      {Press(SDL_SCANCODE_C, SDLK_c, KMOD_LCTRL), std::nullopt},
      {Press(SDL_SCANCODE_1, SDLK_1, KMOD_RALT), std::nullopt},
      {Press(SDL_SCANCODE_A, SDLK_a, KMOD_LGUI), std::nullopt},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(GameKey(row.press), row.key)
        << SDL_GetScancodeName(row.press.scancode) << " / " << row.press.sym << " mod "
        << row.press.mod;
  }
}

}  // namespace
}  // namespace lestvomat::sdl
