#pragma once
// Lateral-torsional buckling length and the uniform-moment slenderness that the Annex A
// interaction factors compare with their limit.
#include "model/model.h"

namespace velkona::CVipping {

// LtbLength := k*L/(n+1); Mcr0, the elastic critical moment under uniform moment for that
// length (N*mm); LambdaLT0Used := sqrt(My,Rk/Mcr0). For the single-symmetric I the
// mono-symmetry term takes zj of the flange that the mid-span moment compresses.
void LtbLengthTerms(Model& m);

}  // namespace velkona::CVipping
