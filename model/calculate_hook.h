#pragma once
// The one way the project model's routines start a recalculation. The calculation driver
// lives above the model; it registers itself here at start-up, so that routines such as
// the new-project defaults can run a calculation without depending on it. Tests register
// their own stand-in, or none.
#include <functional>

#include "model/model.h"

namespace velkona {

using CalculateFn = std::function<void(Model&)>;

// Registers the calculation driver; an empty function removes it.
void SetCalculateHook(CalculateFn fn);

// Runs the registered driver on `m`; does nothing when none is registered.
void RunCalculate(Model& m);

}  // namespace velkona
