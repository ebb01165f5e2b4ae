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

TEST(GameKey, LettersByMeaningDigitsByPlace) {
  struct Row {
    SDL_Keysym press;
    std::optional<Key> key;
  };
  const Row rows[] = {
      {Press(SDL_SCANCODE_A, SDLK_a), Key::A},
      {Press(SDL_SCANCODE_D, SDLK_d), Key::D},
      {Press(SDL_SCANCODE_B, SDLK_b, KMOD_SHIFT | KMOD_NUM | KMOD_CAPS), Key::B},
      // A French layout: the key where US keyboards have Q types an A.
      {Press(SDL_SCANCODE_Q, SDLK_a), Key::A},
      {Press(SDL_SCANCODE_A, SDLK_q), std::nullopt},
      // ...and its digit row gives 1 to 4 only with Shift: the place counts.
      {Press(SDL_SCANCODE_1, SDLK_AMPERSAND), Key::Digit1},
      {Press(SDL_SCANCODE_4, SDLK_4), Key::Digit4},
      {Press(SDL_SCANCODE_KP_2, SDLK_KP_2), Key::Digit2},
      {Press(SDL_SCANCODE_KP_3, SDLK_PAGEDOWN), Key::Digit3},  // Num Lock off
      {Press(SDL_SCANCODE_5, SDLK_5), std::nullopt},
      {Press(SDL_SCANCODE_E, SDLK_e), std::nullopt},
      {Press(SDL_SCANCODE_RETURN, SDLK_RETURN), std::nullopt},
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
