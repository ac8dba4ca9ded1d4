#pragma once

#include <version>

#if defined(__cpp_lib_source_location)
#include <source_location>
#endif

// Every platform operation takes the place of its call as a defaulted last argument, so a run-time error
// can name the line of the system's code that made the failing call without that code passing anything.
#if defined(__cpp_lib_source_location)
using CallSite = std::source_location;
#else
// Clang before 15 with libstdc++ has no std::source_location (the fuzz build uses it); its __builtin_LINE
// in a default argument names the line of the outermost call in the same way.
struct CallSite {
    static constexpr CallSite current(unsigned line = __builtin_LINE()) { return CallSite{line}; }
    constexpr unsigned line() const { return line_; }
    unsigned line_ = 0;
};
#endif
