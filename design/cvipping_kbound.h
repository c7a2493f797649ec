#pragma once
// The bound that keeps the whole member's elastic critical moment from rising as the
// lateral-torsional buckling length factor k rises.
#include "model/model.h"

namespace velkona::CVipping {

// The whole-member Mcr (N mm) of the same member with the length factor k, with the moment
// factors and the load level of that length; the model is left as it was.
double McrWithFactor(Model& m, float k);

// Bounds the whole member's Mcr, solved for its own length factor, by the Mcr of the other
// factors (McrEnergyMember 3: a factor the window offers or one of two decimals decided;
// 6: a factor typed between two of two decimals takes what those take, in proportion to k).
void BoundByLengthFactor(Model& m);

}  // namespace velkona::CVipping
