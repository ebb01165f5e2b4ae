#include "game/text/lines.h"
#include "lines.h"
