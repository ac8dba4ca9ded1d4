#pragma once

// An array with fixed bounds whose subscript is checked as the system's code expects: an index outside
// the bounds raises run-time error 9 ("Subscript out of range") and skips the rest of the step it stands
// in (see RunStep).

#include <array>

#include "platform/call_site.h"
#include "platform/runtime_error.h"

template <typename T, int Low, int High>
class BasicArray {
  public:
    T& At(int index, CallSite where = CallSite::current()) {
        if (index < Low || index > High) {
            RaiseRuntimeError(SubscriptOutOfRange, where);
            throw StepAborted{};
        }
        return items_[static_cast<std::size_t>(index - Low)];
    }

    void Clear() { items_ = {}; }

  private:
    std::array<T, High - Low + 1> items_{};
};
