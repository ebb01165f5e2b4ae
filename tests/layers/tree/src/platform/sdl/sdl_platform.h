#pragma once

#include <SDL.h>

#include "../../game/text/lines.h"
#include "platform/window_events.h"
