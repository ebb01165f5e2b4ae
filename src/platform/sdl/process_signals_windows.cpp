// On Windows SDL turns the close button, Alt+F4 and Ctrl+C in a console
// into its close request; there is no hang-up to catch and no X server.
#include "platform/sdl/process.h"

namespace lestvomat::sdl {

void HandleProcessSignals() {}

void SurviveALostWindow() {}

bool WindowLost() { return false; }

}  // namespace lestvomat::sdl
