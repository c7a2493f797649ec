#include "design/ltb/cvipping_length.h"

#include <cmath>

#include "design/ccontrol.h"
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

    // Uniform-moment factors, linear in k through their values at k = 0.5 and k = 1.0.
    const float c1 = static_cast<float>(1.05 + ((k - 0.5) / 0.5) * (1.00 - 1.05));
    const float c3 = static_cast<float>(1.019 + ((k - 0.5) / 0.5) * (1.00 - 1.019));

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
    double mcr0;
    if (rule == McrRule::MonoSymmetricI) {
        const double zj = MidSpanSagging(m) ? m.props.ZjTop : static_cast<double>(m.props.ZjBot);
        const double cz = c3 * zj;
        mcr0 = euler * (vb::Sqr(base + cz * cz) + cz);
    } else {
        mcr0 = euler * vb::Sqr(base);
    }
    d.Mcr0 = vb::Finite(mcr0);
    const double myRk = static_cast<double>(m.comb.GammaM1) * d.MyRkM1 * 1e6;
    d.LambdaLT0Used = vb::ToSingle(vb::Sqr(vb::Div(myRk, d.Mcr0, "Critical moment is zero. ")));
}

}  // namespace velkona::CVipping
