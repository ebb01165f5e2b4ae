#include <SDL.h>

#include "platform/sdl/sdl_platform.h"
#include "window/form1.h"
