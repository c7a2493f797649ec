#include "model/calculate_hook.h"

#include <utility>

namespace velkona {

namespace {
// The program is single-threaded: every calculation runs on the user-interface thread.
CalculateFn& Hook() {
    static CalculateFn hook;
    return hook;
}
}  // namespace

void SetCalculateHook(CalculateFn fn) { Hook() = std::move(fn); }

void RunCalculate(Model& m) {
    if (const CalculateFn& fn = Hook()) fn(m);
}

}  // namespace velkona
