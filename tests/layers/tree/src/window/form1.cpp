#include "window/form1.h"

#include "platform/window_events.h"
