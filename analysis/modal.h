#pragma once
// Natural frequencies of the member's bending vibration in the z plane (about y), first
// three modes, for the rigid support cases; the natural-frequency window shows them.
#include "model/model.h"

namespace velkona::Modal {

// Vibrating mass per metre, kg/m: the section's own mass plus the four uniform line loads
// of the load table taken as mass (102 kg per kN), whatever their plane, case or mark.
float MassPerLength(const Model& m);

// ModalMass, ModalFreq(1..3) = c_n * sqrt(E*Iy / (m*L^4)) with the coefficients of the
// support case, ModalValid, and the texts of the natural-frequency window
// (m.display->modalns). Frequencies exist only for a positive mass, a positive bending
// stiffness and length and a support case with coefficients (0, 1, 2, 4); otherwise none are
// shown (the texts are empty) and the calculation goes on.
void NaturalFrequencies(Model& m);

}  // namespace velkona::Modal
