#pragma once
// The seams through which the model's and the analysis's routines reach the calculation
// driver, which lives above them. The driver registers itself here at start-up:
//  - the calculation, so that routines such as the new-project defaults can run one;
//  - the check dispatch, which the member analysis runs once for each expression of
//    "EN 1990 Eq 6.10a/b" to find the governing one.
// Tests register their own stand-ins, or none.
#include <functional>

#include "model/calc_report.h"

namespace velkona {

struct Model;

using CalculateFn = std::function<CalcReport(Model&)>;

// Registers the calculation driver; an empty function removes it.
void SetCalculateHook(CalculateFn fn);

// Runs the registered driver on `m` and returns its report; does nothing (and reports
// nothing reached) when none is registered.
CalcReport RunCalculate(Model& m);

using CheckDispatchFn = std::function<void(Model&)>;

// Registers the check dispatch (the family's section and member checks); returns the one
// registered before. An empty function removes it.
CheckDispatchFn SetCheckDispatch(CheckDispatchFn fn);

// Runs the registered check dispatch; raises VbError when none is registered (an analysis
// that needs the checks cannot choose its expression without them).
void RunCheckDispatch(Model& m);

}  // namespace velkona
