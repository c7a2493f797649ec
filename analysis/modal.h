#pragma once
// Natural frequencies of the member's bending vibration in the z plane (about y), first
// three modes, for the rigid support cases; the natural-frequency window shows them.
#include <string>

#include "model/model.h"

namespace velkona::Modal {

// Vibrating mass per metre, kg/m: the section's own mass plus, in loads mode, the four
// uniform line loads of the load table taken as mass (102 kg per kN), whatever their plane,
// case or mark. In end-force mode the section's own mass only: the load tables are not in
// force. Worked in 64 bits; the caller judges whether it fits a float.
double MassPerLength(const Model& m);

// What the natural-frequency window and the printout show when the member has none.
inline constexpr const char* kNoFrequencies = "No natural frequencies for this member";

// Why there are none, shown below kNoFrequencies in the window and on the sheet: the mass
// overflows, the supports are spring-restrained, a frequency overflows. (No downward mass, no
// stiffness and no length name their values.)
inline constexpr const char* kMassOutOfRange = "Mass out of range: no natural frequencies";
inline constexpr const char* kSpringSupports = "Spring-restrained supports: frequencies for rigid supports only";
inline constexpr const char* kFrequencyOutOfRange = "Frequencies too large to hold: check E, Iy and the length";

// A period in seconds with three significant digits and at least two decimals ("0.0856",
// "0.00953", "2.50", "12.50"), without its unit.
std::string PeriodText(double seconds);

// ModalMass, ModalFreq(1..3) = c_n * sqrt(E*Iy / (m*L^4)) with the coefficients of the
// support case, ModalValid, and the texts of the natural-frequency window
// (m.display->modalns). Frequencies exist only for a positive mass, a positive bending
// stiffness and length and a support case with coefficients (0, 1, 2, 4); otherwise none are
// shown, the text in the place of the mass names the reason, and the calculation goes on.
void NaturalFrequencies(Model& m);

// No frequencies: ModalValid false, mass and frequencies 0, the window's texts empty but
// for `reason` in the place of the mass. Also what a calculation without the natural
// frequencies leaves.
void ClearFrequencies(Model& m, const std::string& reason);

}  // namespace velkona::Modal
