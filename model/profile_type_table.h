#pragma once
// The rules that differ by profile type, as one table by code: a row for every type of the
// program, also for the families still to come, so that shared code asks the table (or the
// family's traits) and never compares a type with a number. A family added later only adds
// its files; its rules are here already.
#include <cstdint>

#include "model/profile_type.h"

namespace velkona {

// A plate code without a dialog: project files keep its block, and it follows the plate rules.
inline constexpr int16_t kPlateNoDialog = 55;

// What a family implies for the checks, applied by the dispatchers on every calculation.
struct FamilyTraits {
    // False for sections without an axial check (HSQ, box with non-symmetric flanges,
    // stiffened plates): the section dispatch starts from NEd = 0, and an axial force that
    // reaches the checks is reported as ignored in the analysis's red line.
    bool carriesAxialForce = true;
    // The check dispatch sets NEd to 0 before the checks (HSQ and stiffened plates; the
    // box with non-symmetric flanges keeps the analysed value for its texts).
    bool zeroAxialForceInChecks = false;
    // False for the sections without a member check (HSQ, box with non-symmetric flanges):
    // the results text has no buckling block for them.
    bool hasMemberCheck = true;
    // The member check runs only under compression (NEd > 0); otherwise the member lines
    // are empty (angles, flat bar, tube, T).
    bool memberCheckNeedsCompression = false;
    // False for the section types without lateral-torsional buckling (hollow, angle, box,
    // HSQ, T, tube): the check is off and no restraints divide the member.
    bool lateralTorsionalBuckling = true;
    // The check of lateral-torsional buckling runs whatever the user's box holds when the
    // moment at mid-span hogs (stiffened plates: their stiffener's free edge is then
    // compressed over the middle of the member, where nothing else holds it).
    bool ltbCheckWhenMidSpanHogs = false;
    // Lateral-torsional buckling by the general case (6.3.2.2) whatever method the user chose:
    // the sections outside 6.3.2.3 (channels, the flat bar, the stiffened plates).
    bool generalCaseLtbOnly = false;
    // Open sections susceptible to torsional deformation (Annex A and B).
    bool torsionSusceptible = true;
    // The end-support input (web stiffeners, rigid end post) applies to the section type and
    // its button is offered; without it the shear check runs without stiffeners and end post
    // (the user's settings are kept for the types that have it).
    bool endSupportInput = true;
};

// The loads a section type carries in the member analysis (what it does not carry is taken
// off a working copy and reported).
struct LoadsCarried {
    bool axialLoads = true;       // loads mode: the axial load rows
    bool yPlaneLoads = true;      // loads mode: line and point loads in the y plane
    bool yPlaneEndForces = true;  // end-force mode: Mz and Vy
    bool axialForceOnly = false;  // no lateral load, self-weight, end moment or end shear (T)
};

// Automatic flexural buckling curve of EN 1993-1-1 Table 6.2.
enum class CurveRule : int8_t {
    None,         // no rule: the calculation ends with a cause
    RolledI,      // rolled I: by h/b, tf and S460
    CurveC,       // channels, T, flat bar, cold-formed hollow
    HotFinished,  // hot-finished hollow: a, or a0 for S460
    CurveB,       // angles
    WeldedI,      // welded I and the general profile: by the thickest plate
    Box,          // welded box: by b/t, h/t and the weld
    Tube,         // tube: cold-formed c, hot-finished as hollow
};

// Torsional and torsional-flexural buckling (6.3.1.4).
enum class TorsionRule : int8_t {
    None,             // no torsional modes computed
    DoublySymmetric,  // torsional mode only (polar radius of the section)
    Channel,          // shear centre off the web: couples with buckling about y
    Angle,            // shear centre at the legs' corner, in the principal axes u and v
    MonoSymmetricI,   // shear centre on the web (Zs): couples with buckling about z
    Tee,              // shear centre at the flange: couples with buckling about z
};

// Elastic critical moment for lateral-torsional buckling.
enum class McrRule : int8_t {
    None,              // no lateral-torsional buckling check
    ThreeFactor,       // C1, C2, C3 formula with the section's Iz, It, Iw and the load level
    ThreeFactorTyped,  // the same with the typed properties, loaded at the shear centre (general profile)
    MonoSymmetricI,    // C1, C2, C3 formula with the mono-symmetry zj
    PlateFlatBar,      // the flat-bar stiffener of a plate
    PlateStiffener,    // the angle, bulb or T stiffener of a plate
};

// Whether moment factors (C1, C2, C3) enter Mcr: a stiffened plate's is the stiffener's
// torsional buckling stress times a modulus, which no moment diagram enters.
inline bool TakesMomentFactors(McrRule r) { return r != McrRule::PlateFlatBar && r != McrRule::PlateStiffener; }

// Imperfection factor and modulus of the general case (6.3.2.2).
enum class LtbGeneralCurve : int8_t {
    None,            // the general case does not cover the section
    RolledI,         // 0.21 / 0.34 by h/b, Wy
    WeldedI,         // 0.49 / 0.76 by h/b, Wy
    CurveD,          // 0.76, Wy (channels, flat bar, general profile)
    MonoSymmetricI,  // 0.49 / 0.76 by h/b of the compressed flange, its modulus
    PlateFlatBar,    // 0.76, top modulus
    PlateStiffener,  // 0.49 / 0.76 by hw/b2, top modulus
};

// Lateral-torsional buckling of rolled or equivalent welded sections (6.3.2.3).
enum class LtbSpecialCase : int8_t {
    General,              // outside 6.3.2.3: the general case stands
    Rolled,               // 0.34 / 0.49 by h/b, the annex's rolled lambda_LT,0 and beta
    Welded,               // 0.49 / 0.76 by h/b, the annex's welded values
    MonoSymmetricWelded,  // the general case's curve and modulus with the welded values
};

struct ProfileTypeRules {
    int16_t code = 0;
    const char* name = "";
    FamilyTraits traits;
    LoadsCarried loads;
    CurveRule curve = CurveRule::None;
    TorsionRule torsion = TorsionRule::None;
    McrRule mcr = McrRule::None;
    LtbGeneralCurve ltbGeneral = LtbGeneralCurve::None;
    LtbSpecialCase ltbSpecial = LtbSpecialCase::General;
    // Flanges that differ: one My resistance for each sign of My.
    bool twoSidedMyResistance = false;
};

// The row of `code`, or nullptr for a code that no type has.
const ProfileTypeRules* FindTypeRules(int16_t code);

// The row of `code`; a code that no type has gets the empty row (code 0): no rules, the
// default traits.
const ProfileTypeRules& TypeRules(int16_t code);

}  // namespace velkona
