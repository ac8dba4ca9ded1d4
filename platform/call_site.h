#pragma once

#include <source_location>

// Every platform operation takes the place of its call as a defaulted last argument, so a run-time error
// can name the line of the system's code that made the failing call without that code passing anything.
using CallSite = std::source_location;
