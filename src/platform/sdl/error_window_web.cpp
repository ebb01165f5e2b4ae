// In the browser a start-up error is shown by the page itself, from what the
// game wrote to stderr (web/shell.js), when the game ends.
#include "platform/sdl/error_window.h"

namespace lestvomat::sdl {

bool ShowErrorWindow(Fonts&, const std::string&, const std::string&, BoxIcon) { return true; }

}  // namespace lestvomat::sdl
