#pragma once
// The calculation driver and the EN 1993-1-1 formulae shared by every profile family.
//
// The driver (Calculate, RunChecks) runs the whole recalculation; it reaches the profile
// families through the family registry (design/profile_family.h).
//
// Formulae (all work on the Model's records, nothing is carried between calls):
//  - BucklingCurves: the flexural buckling curve about y and z, chosen by the user or by
//    EN 1993-1-1 Table 6.2, with its imperfection factor.
//  - CriticalForces: Ncr about y and z, the relative slendernesses, chi (6.3.1.2), Nb,Rd,
//    the angles' principal-axis values and the torsional / torsional-flexural Ncr.
#include <cstdint>
#include <functional>

#include "design/pi.h"
#include "model/calc_report.h"
#include "model/model.h"

namespace velkona::CControl {

// pi as the design formulae use it (design/pi.h).
inline constexpr double kPi = kPiSingle;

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

// ---- the calculation driver --------------------------------------------------------------

// The error label's texts: the prefix and a short cause. A routine that finds the axial force
// at a critical force (a division by 1 - NEd/Ncr = 0) raises VbError with kAxialForceCause,
// so that the label reads kErrorAxialForce, as when it sets CalcError.
inline constexpr const char* kErrorPrefix = " Calculation Error. ";
inline constexpr const char* kAxialForceCause = "Axial load too big. Increase profile or reduce axial force ";
inline constexpr const char* kErrorAxialForce =
    " Calculation Error. Axial load too big. Increase profile or reduce axial force ";

// Engine steps of the recalculation that live outside the design core: the material, the
// member analysis and the natural frequencies (a calculation without the first two ends with
// a cause; without the third it skips the frequencies). By default the material is the
// model's ApplySteelGrade, the analysis CMoment::AnalyseMember (which runs the registered
// check dispatch for each expression of Eq 6.10a/b) and the frequencies
// Modal::NaturalFrequencies; tests may stand in for any step. The windows are no step: they
// redraw from the calculation's report (CalcReport) once it has ended.
struct CalcSteps {
    std::function<void(Model&, int16_t)> ApplySteelGrade;
    std::function<void(Model&)> AnalyseMember;
    std::function<void(Model&)> NaturalFrequencies;
};

// The program's steps (one set; the program is single-threaded). Their first use also
// registers RunChecks as the check dispatch of the analysis.
CalcSteps& Steps();

// Installs a set of steps for the life of a scope (tests), then restores the previous set.
class ScopedSteps {
public:
    explicit ScopedSteps(CalcSteps steps) : previous_(Steps()) { Steps() = std::move(steps); }
    ~ScopedSteps() { Steps() = previous_; }
    ScopedSteps(const ScopedSteps&) = delete;
    ScopedSteps& operator=(const ScopedSteps&) = delete;

private:
    CalcSteps previous_;
};

// The recalculation after every accepted input change: the section of the chosen profile
// type and its display record, the member analysis, the checks, the natural frequencies,
// then the main window's input panel (design/input_panel.h). A calculation that fails shows the error label
// (m.display->velkona.ErrorText/ErrorVisible) and skips every remaining step; nothing
// propagates to the caller. Returns how far it got, also stored in m.state.LastCalc.
CalcReport Calculate(Model& m);

// The check dispatch by profile type: the family's section check, then its member check.
// Also run by the member analysis for each expression of "EN 1990 Eq 6.10a/b". Raises
// VbError on a fault (the driver turns it into the error label).
void RunChecks(Model& m);

// Registers Calculate as the calculation that the model's routines start, and RunChecks as
// the check dispatch of the member analysis (model/calculate_hook.h). Run at start-up.
void InstallCalculateHook();

}  // namespace velkona::CControl
