#pragma once
// Registers a stand-in for the calculation driver for the life of a test.
#include <type_traits>
#include <utility>

#include "model/calculate_hook.h"
#include "model/model.h"

namespace velkona::testing_support {

struct ScopedCalculateHook {
    explicit ScopedCalculateHook(CalculateFn fn) { SetCalculateHook(std::move(fn)); }
    // A stand-in that reports nothing.
    template <class F>
        requires std::is_void_v<std::invoke_result_t<F&, Model&>>
    explicit ScopedCalculateHook(F fn)
        : ScopedCalculateHook(CalculateFn([fn](Model& m) mutable {
              fn(m);
              return CalcReport{};
          })) {}
    ~ScopedCalculateHook() { SetCalculateHook({}); }
    ScopedCalculateHook(const ScopedCalculateHook&) = delete;
    ScopedCalculateHook& operator=(const ScopedCalculateHook&) = delete;
};

}  // namespace velkona::testing_support
