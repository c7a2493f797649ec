#include "design/ltb/cvipping_length.h"

#include <algorithm>
#include <cmath>

#include "design/ccontrol.h"
#include "design/ltb/cvipping.h"
#include "model/profile_type_table.h"
#include "model/vberror.h"

namespace velkona::CVipping {

namespace {
// Whether the design moment at mid-length is sagging (top flange in compression).
// A mid-length moment of exactly 0 counts as hogging.
bool MidSpanSagging(const Model& m) { return m.analysis.MyMid > 0; }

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
    const char* noLength = "Lateral-torsional buckling length must be greater than 0. ";
    const char* noIz = "Iz must be greater than 0. ";
    const bool sagging = MidSpanSagging(m);
    // The closed form of uniform moment over lmm with the factors c1 and c3.
    const auto closedForm = [&](double c1, double c3, double lmm) {
        const double lsq = lmm * lmm;
        const double base = vb::Div(lsq * g * it, pi2 * e * iz, noIz) + vb::Div(iw, iz, noIz);
        const double euler = vb::Div(c1 * pi2 * e * iz, lsq, noLength);
        if (rule != McrRule::MonoSymmetricI) return euler * vb::Sqr(base);
        const double zj = sagging ? m.props.ZjTop : static_cast<double>(m.props.ZjBot);
        const double cz = c3 * zj;
        return euler * (vb::Sqr(base + cz * cz) + cz);
    };
    double mcr0 = closedForm(c1, c3, d.LtbLength * 1000.0);
    // Where lateral-torsional buckling holds the closed form to the energy solution of the same
    // diagram with both ends held (HeldEndsSolutionBounds), uniform moment reads that solution:
    // exactly the closed form with C1 = C3 = 1 over half the length between restraints (its
    // buckled shape 1 - cos(2 pi x / l) solves the equations of uniform moment, whose
    // coefficients are constant; the flat bar, with no warping stiffness, buckles so too), where
    // the table's row gives C1 = 1.05 and C3 = 1.019 at k = 0.5: 5 % above it. At forks the
    // table is exact (C1 = C3 = 1), and beyond them it lies below the fork solution: nothing
    // lowers it there.
    if (HeldEndsSolutionBounds(m, k) && mcr0 > 0) {
        const double half = m.member.MemberLength * 1000.0 / (d.LateralRestraintCountUsed + 1.0) / 2;
        mcr0 = std::min(mcr0, closedForm(1.0, 1.0, half));
    }
    d.Mcr0 = vb::Finite(mcr0);
    const double myRk = static_cast<double>(m.comb.GammaM1) * d.MyRkM1 * 1e6;
    d.LambdaLT0Used = vb::ToSingle(vb::Sqr(vb::Div(myRk, d.Mcr0, "Critical moment is zero. ")));
}

}  // namespace velkona::CVipping
