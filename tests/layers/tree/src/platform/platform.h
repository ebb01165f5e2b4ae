#pragma once

#include "game/text/lines.h"
