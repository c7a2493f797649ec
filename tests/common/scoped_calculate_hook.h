#pragma once
// Registers a stand-in for the calculation driver for the life of a test.
#include <utility>

#include "model/calculate_hook.h"

namespace velkona::testing_support {

struct ScopedCalculateHook {
    explicit ScopedCalculateHook(CalculateFn fn) { SetCalculateHook(std::move(fn)); }
    ~ScopedCalculateHook() { SetCalculateHook({}); }
    ScopedCalculateHook(const ScopedCalculateHook&) = delete;
    ScopedCalculateHook& operator=(const ScopedCalculateHook&) = delete;
};

}  // namespace velkona::testing_support
