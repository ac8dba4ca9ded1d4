/*
 * Holds the route-list lines: DrawMainScreen fills them, and DrawRouteEntry reads them.
 */
#include "screen/route_text.h"

BasicArray<std::string, 0, 12> RouteText;
