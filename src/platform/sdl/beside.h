// Work that may run beside the caller: on a second thread where the
// platform has threads, else when its result is first wanted. The browser
// build has no threads, and asking it for one aborts the game.
#pragma once

#include <future>

namespace lestvomat::sdl {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr auto kBesideIfPossible = std::launch::deferred;
#else
inline constexpr auto kBesideIfPossible = std::launch::async | std::launch::deferred;
#endif

}  // namespace lestvomat::sdl
