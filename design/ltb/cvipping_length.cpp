#include "design/ltb/cvipping_length.h"

#include <cmath>

#include "design/ccontrol.h"
#include "design/ltb/cvipping.h"
#include "design/ltb/cvipping_kept.h"
#include "model/profile_type_table.h"
#include "model/vberror.h"

namespace velkona::CVipping {

namespace {
// Whether the design moment at mid-length is sagging (top flange in compression).
// A mid-length moment of exactly 0 counts as hogging.
bool MidSpanSagging(const Model& m) { return m.analysis.MyMid > 0; }

// Whether the lateral-torsional buckling reading holds the closed form of a diagram to the
// energy solution of the same diagram with both ends held: an I (not the general profile,
// whose typed values describe no particular shape) that is no cantilever, with
// 0.5 <= k < 1. Under uniform moment that solution is the closed form with C1 = C3 = 1 over
// half the length between restraints, to the solution's mesh (its buckled shape
// 1 - cos(2 pi x / l) solves the equations of uniform moment, whose coefficients are
// constant), where the end-moment table's row of uniform moment gives C1 = 1.05 and
// C3 = 1.019 at k = 0.5: 5 % above it. At forks the table is exact (C1 = C3 = 1), and beyond
// them it lies below the fork solution: no solution lowers it there.
bool HeldEndsBound(const Model& m, float k) {
    switch (TypeRules(m.profile.ProfileType).ltbGeneral) {
    case LtbGeneralCurve::RolledI:
    case LtbGeneralCurve::WeldedI:
    case LtbGeneralCurve::MonoSymmetricI: break;
    default: return false;
    }
    return TypeRules(m.profile.ProfileType).mcr != McrRule::ThreeFactorTyped && m.member.SupportCase != 4 &&
           k >= 0.5f && k < 1.0f;
}

// The beam of the energy solution: the stiffnesses of the closed form and, for the
// single-symmetric I, the Wagner term's zj of either flange in compression.
EnergyBeam UniformMomentBeam(const Model& m, double e, double g, double iz, double it, double iw) {
    EnergyBeam b;
    b.EIz = e * iz;
    b.EIw = e * iw;
    b.GIt = g * it;
    if (TypeRules(m.profile.ProfileType).mcr == McrRule::MonoSymmetricI) {
        b.zjTop = m.props.ZjTop;
        b.zjBot = m.props.ZjBot;
    }
    return b;
}

// The energy solution of uniform moment of the sign `sign` (1 sagging, -1 hogging) on the beam
// b over the length between restraints `own` (mm) with both ends held, where it lies below
// `closedForm` (N mm), the Mcr with the table's factors; else closedForm. The diagram is the
// closed form's moment itself, so that the factor sought lies near 1, and 1 is its ceiling:
// one factorisation proves a solution above it, as it does for every k above the crossing of
// the two (about 0.52).
double HeldEndsUniformMoment(const EnergyBeam& b, double own, double closedForm, int sign) {
    const double moment = sign * closedForm;
    EnergyDiagram d;
    d.knots = {{0, moment, moment}, {1, moment, moment}};
    const double factor = KeptEnergyFactor(b, own, d, true, 1.0);
    return factor > 0 && factor < 1 ? factor * closedForm : closedForm;
}
}  // namespace

void LtbLengthTerms(Model& m) {
    auto& d = m.design;
    const McrRule rule = TypeRules(m.profile.ProfileType).mcr;
    const float k = m.member.LtbLengthFactor;
    d.LtbLength = vb::ToSingle(static_cast<double>(k) * m.member.MemberLength /
                               (d.LateralRestraintCountUsed + 1.0));

    // Uniform moment as lateral-torsional buckling reads it: the end-moment table's row of
    // equal end moments (psi = 1; its C3 is the same for either flange ratio), then, where
    // that reading takes it, the energy solution with both ends held.
    const EndMomentFactors uniform = EndMomentTable(1.0, 0.0, k);
    const float c1 = static_cast<float>(uniform.C1);
    const float c3 = uniform.C3;

    double iz = m.props.Iz, it = m.props.It, iw = m.props.Iw;
    if (rule == McrRule::ThreeFactorTyped) {  // the general profile carries its own typed values
        iz = m.dims.GeneralIz;
        it = m.dims.GeneralIx;
        iw = m.dims.GeneralIw;
    }
    const double e = m.material.EModulus;
    const double g = e / 2.6;
    const double pi2 = CControl::kPi * CControl::kPi;
    const double lmm = d.LtbLength * 1000.0;
    const double lsq = lmm * lmm;
    const char* noLength = "Lateral-torsional buckling length must be greater than 0. ";
    const char* noIz = "Iz must be greater than 0. ";
    const double base = vb::Div(lsq * g * it, pi2 * e * iz, noIz) + vb::Div(iw, iz, noIz);
    const double euler = vb::Div(c1 * pi2 * e * iz, lsq, noLength);
    const bool sagging = MidSpanSagging(m);
    double mcr0;
    if (rule == McrRule::MonoSymmetricI) {
        const double zj = sagging ? m.props.ZjTop : static_cast<double>(m.props.ZjBot);
        const double cz = c3 * zj;
        mcr0 = euler * (vb::Sqr(base + cz * cz) + cz);
    } else {
        mcr0 = euler * vb::Sqr(base);
    }
    if (HeldEndsBound(m, k) && mcr0 > 0) {
        const double own = m.member.MemberLength * 1000.0 / (d.LateralRestraintCountUsed + 1.0);
        mcr0 = HeldEndsUniformMoment(UniformMomentBeam(m, e, g, iz, it, iw), own, mcr0, sagging ? 1 : -1);
    }
    d.Mcr0 = vb::Finite(mcr0);
    const double myRk = static_cast<double>(m.comb.GammaM1) * d.MyRkM1 * 1e6;
    d.LambdaLT0Used = vb::ToSingle(vb::Sqr(vb::Div(myRk, d.Mcr0, "Critical moment is zero. ")));
}

}  // namespace velkona::CVipping
