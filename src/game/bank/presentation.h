// How a question shows on the screen, as far as the bank compiler must know
// it too.
#pragma once

#include <cstddef>

namespace lestvomat {

// A question of at most this many characters is placed as one line, in the
// middle of the question bar; a longer one as two.
inline constexpr std::size_t kOneLineLimit = 65;

}  // namespace lestvomat
