#pragma once
// Equivalent uniform moment factors and interaction factors of the member checks
// (EN 1993-1-1 6.3.3): Method 1 of Annex A and Method 2 of Annex B, about the geometric axes
// y and z and, for angles, about the principal axes u and v. The routines read the current
// analysis, section and stability values of the Model and store the factors in
// m.design; the formulae themselves are in design/interaction_formulae.h.
//
// Calling sequence of a member check, after the buckling curves and critical forces:
//   InteractionMethod = 1: MomentFactorsMethod1 (loads) or MomentFactorsLinear (end forces),
//     then (families with lateral-torsional buckling) CVipping::LtbLengthTerms, then
//     InteractionMethod1; stop the check when m.state.CalcError is then true.
//   otherwise: MomentFactorsMethod2 (loads) or MomentFactorsBasic (end forces), then
//     InteractionMethod2.
#include <cstdint>

namespace velkona {

struct Model;

namespace CInteraction {

// ---- Annex A ----
// Cmy,0 and Cmz,0 of Table A.2 from the analysed moment diagrams (loads mode).
void MomentFactorsMethod1(Model& m);
// Cmy,0 and Cmz,0 for linear moments between the given end moments (end-force mode).
void MomentFactorsLinear(Model& m);
// Table A.1: aLT, epsilon_y, Cmy, Cmz, CmLT, the auxiliary terms and kyy, kyz, kzy, kzz.
// Sets m.state.CalcError when the axial force exceeds an elastic critical force.
void InteractionMethod1(Model& m);

// ---- Annex B ----
// Cmy, Cmz and CmLT of Table B.3 from the shapes of the analysed diagrams (loads mode);
// Cmy, Cmz at least 0.9 about an axis of sway buckling (model/sway_buckling.h), CmLT from
// the diagram all the same.
void MomentFactorsMethod2(Model& m);
// Cmy, Cmz and CmLT for linear moments (end-force mode), sway as above.
void MomentFactorsBasic(Model& m);
// kyy, kyz, kzy, kzz of Tables B.1 and B.2.
void InteractionMethod2(Model& m);

// ---- Angles about their principal axes u (major, paired with My) and v (minor, with Mz) ----
void MomentFactorsMethod1Principal(Model& m);
void MomentFactorsLinearPrincipal(Model& m);
// kvv and kvu by Annex A; sets m.state.CalcError when NEd exceeds Ncr,v or Ncr,u.
void InteractionMethod1Principal(Model& m);
// kvv and kvu by Annex B; the caller has set CmU0 := Cmy and CmV0 := Cmz.
void InteractionMethod2Principal(Model& m);

// Whether lateral loads act in the y plane (moments Mz) and in the z plane (moments My),
// derived from the current load tables with the self-weight, or from the given end forces.
struct LoadPlanes {
    bool y = false;
    bool z = false;
};
LoadPlanes CurrentLoadPlanes(const Model& m);

}  // namespace CInteraction
}  // namespace velkona
