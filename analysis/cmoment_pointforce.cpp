// Concentrated force across the member at a from end 1, closed form for every support case.
#include "analysis/cmoment.h"
#include "analysis/cmoment_internal.h"

namespace velkona::CMoment {

namespace {

using detail::Beam;
using detail::Store;

using detail::Ends;
using Rigid = detail::PointRigid;

}  // namespace

bool SolvePointForce(Model& m, int16_t row) {
    vb::CheckIndex(row, 0, 8);
    auto& an = m.analysis;
    const auto r = static_cast<std::size_t>(row);
    if (!detail::ValidSupportCase(m.member.SupportCase)) return true;
    // The whole row first, before anything can fail: the tables are not cleared between
    // analyses (see AnalysisTables). An empty row, or a row of the other kind, stays so.
    detail::ClearWorkRow(an, detail::kForceRowBit + row, r, an.ForceWorkM, an.ForceWorkV, an.ForceWorkDefl, an.ForceWorkMSt, an.ForceWorkVSt);
    const Beam b = detail::ReadBeam(m);
    const double L = b.L;
    const double P = an.PointForce[r];
    if (P == 0.0) return false;  // an empty row, or a moment row: nothing to solve
    const double a = m.loads.PointLoadX[r];
    auto& M = an.ForceWorkM[r];
    auto& V = an.ForceWorkV[r];
    auto& D = an.ForceWorkDefl[r];
    auto& MSt = an.ForceWorkMSt[r];
    auto& VSt = an.ForceWorkVSt[r];

    if (b.support == 3 || b.support == 5) {
        // Spring-restrained: every value, the ends included, blends the pinned case with the
        // rigid partner; each partner keeps its own end values, one side test x < a for both.
        const Rigid pin{0, P, a, L, b.E};
        const Rigid partner{b.support == 3 ? 2 : 1, P, a, L, b.E};
        const Ends ePin = pin.ends(), ePartner = partner.ends();
        const Rigid::Ratios pinRatios{pin.alpha(), pin.beta()}, partnerRatios{partner.alpha(), partner.beta()};
        auto blend = [&](double pinned, double rigid) { return b.sPinned * pinned + b.s * rigid; };
        V[0] = Store(blend(ePin.V0, ePartner.V0));
        V[50] = Store(blend(ePin.VL, ePartner.VL));
        M[0] = Store(blend(ePin.M0, ePartner.M0));
        M[50] = Store(blend(ePin.ML, ePartner.ML));
        D[0] = 0;
        D[50] = 0;
        for (int j = 1; j <= 49; ++j) {
            const double x = detail::DiagramX(j, L);
            const bool left = x < a;
            V[j] = Store(blend(pin.V(ePin, left), partner.V(ePartner, left)));
            M[j] = Store(blend(pin.M(ePin, x, left), partner.M(ePartner, x, left)));
            const double xi = vb::Div(x, L, detail::kLengthCause);
            D[j] = Store(blend(pin.D(ePin, x, left, xi, pinRatios), partner.D(ePartner, x, left, xi, partnerRatios)));
        }
        for (int k = 0; k <= b.last; ++k) {
            const float x = detail::StationX(m, k, L);
            const bool left = x < a;
            VSt[k] = Store(blend(pin.V(ePin, left), partner.V(ePartner, left)));
            MSt[k] = Store(blend(pin.M(ePin, x, left), partner.M(ePartner, x, left)));
        }
        return true;
    }

    const Rigid rc{b.support, P, a, L, b.E};
    const Ends e = rc.ends();
    V[0] = Store(e.V0);
    V[50] = Store(e.VL);
    M[0] = Store(e.M0);
    M[50] = Store(e.ML);
    D[0] = 0;
    D[50] = Store(e.DL);
    // The field takes the end values as stored.
    const Ends stored{V[0], V[50], M[0], M[50], D[50]};
    const Rigid::Ratios ratios{rc.alpha(), rc.beta()};
    for (int j = 1; j <= 49; ++j) {
        const double x = detail::DiagramX(j, L);
        const bool left = rc.leftOf(x);
        V[j] = Store(rc.V(stored, left));
        M[j] = Store(rc.M(stored, x, left));
        D[j] = Store(rc.D(stored, x, left, vb::Div(x, L, detail::kLengthCause), ratios));
    }
    for (int k = 0; k <= b.last; ++k) {
        const float x = detail::StationX(m, k, L);
        const bool left = rc.leftOf(x);
        VSt[k] = Store(rc.V(stored, left));
        MSt[k] = Store(rc.M(stored, x, left));
    }
    return true;
}

}  // namespace velkona::CMoment
