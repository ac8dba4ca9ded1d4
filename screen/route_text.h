#pragma once

// The route-list lines: entry n (1 to 12) is route n's line, entry 0 stays empty. Filled once by
// DrawMainScreen, read by DrawRouteEntry; an index outside 0 to 12 is "Subscript out of range".

#include <string>

#include "platform/basic_array.h"

extern BasicArray<std::string, 0, 12> RouteText;
