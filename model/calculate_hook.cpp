/*
 * Holds the calculation driver and the check dispatch in function-local statics and forwards calls
 * to them. A missing driver yields a default report; a missing dispatch raises VbError.
 */
#include "model/calculate_hook.h"

#include <utility>

#include "model/vberror.h"

namespace velkona {

namespace {
// The program is single-threaded: every calculation runs on the user-interface thread.
CalculateFn& Hook() {
    static CalculateFn hook;
    return hook;
}

CheckDispatchFn& Dispatch() {
    static CheckDispatchFn dispatch;
    return dispatch;
}
}  // namespace

void SetCalculateHook(CalculateFn fn) { Hook() = std::move(fn); }

CalcReport RunCalculate(Model& m) {
    // Before any SetCalculateHook the hook is empty, so the report stays default: reached None,
    // not failed.
    if (const CalculateFn& fn = Hook()) return fn(m);
    return {};
}

// std::exchange installs the new dispatch and hands back the previous one.
CheckDispatchFn SetCheckDispatch(CheckDispatchFn fn) { return std::exchange(Dispatch(), std::move(fn)); }

void RunCheckDispatch(Model& m) {
    const CheckDispatchFn& fn = Dispatch();
    if (!fn) throw vb::VbError(vb::kInvalidArgument, "Checks are not available. ");
    fn(m);
}

}  // namespace velkona
