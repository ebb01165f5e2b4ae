#include "platform/sdl/sdl_platform.h"

#include <vector>

#include "embedded_pictures.h"
