// The keys the game answers to, as the platform reports them: the letter
// keys A to D, and the digits 1 to 4 of the main block or of the keypad.
// Neutral names, so the core never sees a system's key codes.
#pragma once

namespace lestvomat {

enum class Key { A, B, C, D, Digit1, Digit2, Digit3, Digit4 };

}  // namespace lestvomat
