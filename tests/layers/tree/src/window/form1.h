#pragma once

#include "game/text/lines.h"
#include "platform/platform.h"
