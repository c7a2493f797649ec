#pragma once
// The calculation driver and the EN 1993-1-1 formulae shared by every profile family.
//
// Formulae (all work on the Model's records, nothing is carried between calls):
//  - BucklingCurves: the flexural buckling curve about y and z, chosen by the user or by
//    EN 1993-1-1 Table 6.2, with its imperfection factor.
//  - CriticalForces: Ncr about y and z, the relative slendernesses, chi (6.3.1.2), Nb,Rd,
//    the angles' principal-axis values and the torsional / torsional-flexural Ncr.
#include <cstdint>

#include "model/model.h"

namespace velkona::CControl {

// pi as the design formulae use it: the 32-bit value.
inline constexpr double kPi = static_cast<double>(3.1415927f);

// Imperfection factors of the five curves, and the curve letters.
inline constexpr double kAlphaA0 = 0.13, kAlphaA = 0.21, kAlphaB = 0.34, kAlphaC = 0.49,
                        kAlphaD = 0.76;

// Buckling curve codes as the main window's lists store them: 1 a0, 2 a, 3 b, 4 c, else d.
enum Curve : int16_t { kCurveA0 = 1, kCurveA = 2, kCurveB = 3, kCurveC = 4, kCurveD = 5 };

// Letter and imperfection factor of a curve code (any code other than 1..4 is d).
const char* CurveLetter(int16_t curve);
double CurveAlpha(int16_t curve);

// Automatic curve choice of Table 6.2 for the current section about y and about z;
// raises VbError when the profile type has no rule.
int16_t AutomaticCurveY(const Model& m);
int16_t AutomaticCurveZ(const Model& m);

// Reduction factor chi of 6.3.1.2 for a relative slenderness and an imperfection factor:
// 1 up to lambda = 0.2, never above 1.
double ReductionFactor(double lambda, double alpha);

// Stores CurveY/AlphaY and CurveZ/AlphaZ and the main window's curve labels.
void BucklingCurves(Model& m);

// Critical forces, slendernesses, reduction factors and buckling resistances (see above).
// Preconditions: section properties, ClassN, NRkM1, AlphaY/AlphaZ; the torsional values use
// the member's torsional buckling length k*L/(n+1), derived here from the current inputs.
void CriticalForces(Model& m);

}  // namespace velkona::CControl
