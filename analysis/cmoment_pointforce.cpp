// Concentrated force across the member at a from end 1, closed form for every support case.
#include <cmath>

#include "analysis/cmoment.h"
#include "analysis/cmoment_internal.h"

namespace velkona::CMoment {

namespace {

using detail::Beam;
using detail::Store;

struct Ends {
    double V0 = 0, VL = 0, M0 = 0, ML = 0, DL = 0;
};

// One rigid case (0, 1, 2 or 4) of a force P (kN) at a (m) on a member of length L (m).
struct Rigid {
    int c;
    double P, a, L, E;
    double b() const { return L - a; }
    double alpha() const { return vb::Div(a, L, detail::kLengthCause); }
    double beta() const { return vb::Div(b(), L, detail::kLengthCause); }

    Ends ends() const {
        Ends e;
        const double bb = b(), al = alpha(), be = beta();
        switch (c) {
        case 0:
            e.V0 = P * bb / L;
            e.VL = e.V0 - P;
            break;
        case 1:
            e.V0 = P * bb * bb * (3 - be) / (2 * L * L);
            e.VL = -P * a * (3 - al * al) / (2 * L);
            e.ML = -P * a * (1 - al * al) / 2;
            break;
        case 2:
            e.V0 = P * bb * bb * (1 + 2 * al) / (L * L);
            e.VL = e.V0 - P;
            e.M0 = -P * a * bb * bb / (L * L);
            e.ML = -P * a * a * bb / (L * L);
            break;
        default:  // 4, cantilever fixed at x = 0
            e.V0 = -P;
            e.VL = (a == L) ? -P : 0.0;  // a force right at the free end sits in the last point
            e.M0 = -P * a;
            e.DL = a * a * (3 * L - a) * P * detail::kKnM3 / (6 * E * detail::kDenomScale);
            break;
        }
        return e;
    }

    // Side of the load in the rigid case on its own: the fixed-fixed beam and the cantilever
    // count the point under the load as left of it.
    bool leftOf(double x) const { return (c == 2 || c == 4) ? x <= a : x < a; }

    double V(const Ends& e, bool left) const {
        if (c == 4) return left ? e.V0 : 0.0;
        return left ? e.V0 : e.VL;
    }
    double M(const Ends& e, double x, bool left) const {
        switch (c) {
        case 0: return left ? e.V0 * x : -e.VL * (1 - x / L) * L;
        case 1: return left ? e.V0 * x : e.ML - e.VL * (L - x);
        case 2: return left ? e.M0 + e.V0 * x : e.ML - e.VL * (L - x);
        default: return left ? e.V0 * (a - x) : 0.0;
        }
    }
    double D(const Ends& e, double x, bool left) const {
        const double K = detail::kKnM3;
        const double den = E * detail::kDenomScale;
        const double xi = vb::Div(x, L, detail::kLengthCause);
        const double al = alpha(), be = beta(), bb = b();
        switch (c) {
        case 0:
            return left ? L * P * bb * x * K / (6 * den) * (1 - be * be - xi * xi)
                        : L * P * a * (L - x) * K / (6 * den) * (2 * xi - al * al - xi * xi);
        case 1:
            return left ? bb * bb * P * x * K / (12 * den) * (3 * al - (al + 2) * xi * xi)
                        : a * P * (L - x) * (L - x) * K / (12 * den) * (3 * (1 - al * al) - (3 - al * al) * (1 - xi));
        case 2:
            if (left)
                return a * P * x * x * K / (6 * den) *
                       (3 * al * al + 3 - 6 * al - vb::Div(x, a) * (2 * al * al * al + 1 - 3 * al * al));
            return bb * P * (L - x) * (L - x) * K / (6 * den) *
                   (3 * be * be + 3 - 6 * be - vb::Div(L - x, bb) * (2 * be * be * be + 1 - 3 * be * be));
        default: {
            const double d = e.DL - a * a * P * K * (L - x) / (2 * den);
            return left ? d + P * K * std::pow(a - x, 3) / (6 * den) : d;
        }
        }
    }
};

}  // namespace

void SolvePointForce(Model& m, int16_t row) {
    vb::CheckIndex(row, 0, 8);
    if (!detail::ValidSupportCase(m.member.SupportCase)) return;
    const Beam b = detail::ReadBeam(m);
    auto& an = m.analysis;
    const auto r = static_cast<std::size_t>(row);
    const double L = b.L;
    const double P = an.PointForce[r];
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
            D[j] = Store(blend(pin.D(ePin, x, left), partner.D(ePartner, x, left)));
        }
        for (int k = 0; k <= b.last; ++k) {
            const float x = detail::StationX(m, k, L);
            const bool left = x < a;
            VSt[k] = Store(blend(pin.V(ePin, left), partner.V(ePartner, left)));
            MSt[k] = Store(blend(pin.M(ePin, x, left), partner.M(ePartner, x, left)));
        }
        return;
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
    for (int j = 1; j <= 49; ++j) {
        const double x = detail::DiagramX(j, L);
        const bool left = rc.leftOf(x);
        V[j] = Store(rc.V(stored, left));
        M[j] = Store(rc.M(stored, x, left));
        D[j] = Store(rc.D(stored, x, left));
    }
    for (int k = 0; k <= b.last; ++k) {
        const float x = detail::StationX(m, k, L);
        const bool left = rc.leftOf(x);
        VSt[k] = Store(rc.V(stored, left));
        MSt[k] = Store(rc.M(stored, x, left));
    }
}

}  // namespace velkona::CMoment
