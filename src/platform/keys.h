// The keys the game answers to, as the platform reports them: the letter
// keys A to D, the digits 1 to 4 of the main block or of the keypad, the
// lifelines' letters, the arrows, Enter, Escape, and the switch between
// full screen and a window (Alt+Enter or F11). Neutral names, so the core
// never sees a system's key codes.
#pragma once

namespace lestvomat {

enum class Key {
  A, B, C, D, Digit1, Digit2, Digit3, Digit4,
  G, I, P,  // the lifelines: glas ljudstva, inverzija, pol pol
  Up, Down, Enter, Escape,
  FullScreen,
};

}  // namespace lestvomat
