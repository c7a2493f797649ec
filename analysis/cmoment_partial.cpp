// Partial trapezoidal line load: 20 strips, each a point force at its centre.
#include <algorithm>
#include <array>
#include <utility>

#include "analysis/cmoment.h"
#include "analysis/cmoment_internal.h"

namespace velkona::CMoment {

namespace {

using detail::Beam;
using detail::Ends;
using detail::PointRigid;
using detail::Store;

constexpr int kStrips = 20;

// The part of the load that acts on the member 0..L, ends in order. Intensities are those
// of the straight line through (x1, q1) and (x2, q2), also where the load is cut.
struct Span {
    double x1 = 0, x2 = 0, q1 = 0, q2 = 0;
    bool acts = false;
};

Span ActingSpan(float x1f, float x2f, float q1f, float q2f, double L) {
    Span s{x1f, x2f, q1f, q2f, false};
    // Given from right to left, it is the same load: exchange both ends, never the sign.
    if (s.x1 > s.x2) {
        std::swap(s.x1, s.x2);
        std::swap(s.q1, s.q2);
    }
    if (s.x2 <= s.x1 || s.x1 >= L || s.x2 <= 0) return s;  // no width on the member
    const double slope = (s.q2 - s.q1) / (s.x2 - s.x1);
    if (s.x2 > L) {
        s.q2 = s.q1 + slope * (L - s.x1);
        s.x2 = L;
    }
    if (s.x1 < 0) {
        s.q1 = s.q1 + slope * (0 - s.x1);
        s.x1 = 0;
    }
    s.acts = s.q1 != 0 || s.q2 != 0;
    return s;
}

struct Strip {
    float a;   // centre, m
    double P;  // force, kN
};

// One rigid solution summed over the strips (moment-and-shear pass at the points and the
// stations, then the deflection pass at the points).
struct Sums {
    std::array<double, 51> M{}, V{}, D{}, MSt{}, VSt{};
};

// One rigid case C, known when compiled: the solution's tests of its case fold away in the
// 20 x 49 evaluations.
template <int C>
[[gnu::flatten]] Sums SumStripsOf(const Model& m, const Beam& b, const std::array<Strip, kStrips>& strips) {
    constexpr int c = C;
    Sums s;
    const double L = b.L;
    // The points and stations are the same for every strip.
    std::array<double, 51> x{}, xf{}, xiF{};
    for (int j = 1; j <= 49; ++j) {
        x[j] = detail::DiagramX(j, L);
        xf[j] = static_cast<float>(x[j]);
        xiF[j] = vb::Div(xf[j], L, detail::kLengthCause);
    }
    std::array<float, 41> xs{};
    for (int k = 0; k <= b.last; ++k) xs[k] = detail::StationX(m, k, L);
    for (const Strip& st : strips) {
        const PointRigid r{c, st.P, st.a, L, b.E};
        const Ends e = r.ends();
        const PointRigid::Ratios ratios{r.alpha(), r.beta()};
        s.V[0] += e.V0;
        s.V[50] += e.VL;
        s.M[0] += e.M0;
        s.M[50] += e.ML;
        s.D[50] += e.DL;  // the cantilever's tip; 0 in the other cases
        for (int j = 1; j <= 49; ++j) {
            const bool left = r.leftOf(x[j]);
            s.V[j] += r.V(e, left);
            s.M[j] += r.M(e, x[j], left);
            // Deflection at the point rounded to 32 bits; both sides agree at x = a.
            s.D[j] += r.D(e, xf[j], xf[j] < st.a, xiF[j], ratios);
        }
        for (int k = 0; k <= b.last; ++k) {
            const bool left = r.leftOf(xs[k]);
            s.VSt[k] += r.V(e, left);
            s.MSt[k] += r.M(e, xs[k], left);
        }
    }
    return s;
}

Sums SumStrips(const Model& m, const Beam& b, int c, const std::array<Strip, kStrips>& strips) {
    switch (c) {
    case 0: return SumStripsOf<0>(m, b, strips);
    case 1: return SumStripsOf<1>(m, b, strips);
    case 2: return SumStripsOf<2>(m, b, strips);
    default: return SumStripsOf<4>(m, b, strips);
    }
}

}  // namespace

bool SolvePartialLoad(Model& m, int16_t row) {
    vb::CheckIndex(row, 0, 4);
    auto& an = m.analysis;
    const auto r = static_cast<std::size_t>(row);
    auto& M = an.TrapWorkM[r];
    auto& V = an.TrapWorkV[r];
    auto& D = an.TrapWorkDefl[r];
    auto& MSt = an.TrapWorkMSt[r];
    auto& VSt = an.TrapWorkVSt[r];
    detail::ClearWorkRow(an, detail::kPartialRowBit + row, r, an.TrapWorkM, an.TrapWorkV, an.TrapWorkDefl,
                         an.TrapWorkMSt, an.TrapWorkVSt);
    if (!detail::ValidSupportCase(m.member.SupportCase)) return true;
    const Beam b = detail::ReadBeam(m);
    const auto& l = m.loads;
    const Span span = ActingSpan(l.PartialLoadX1[r], l.PartialLoadX2[r], l.PartialLoadQ1[r], l.PartialLoadQ2[r], b.L);
    if (!span.acts) return false;

    // Strip k = 1..20: centre x1 + (k - 1/2)*dx, force = intensity there times the width.
    const float dx = static_cast<float>((span.x2 - span.x1) / kStrips);
    const float dq = static_cast<float>((span.q2 - span.q1) / kStrips);
    std::array<Strip, kStrips> strips{};
    for (int k = 1; k <= kStrips; ++k) {
        Strip& st = strips[static_cast<std::size_t>(k - 1)];
        st.a = static_cast<float>(span.x1 + k * static_cast<double>(dx) - 0.5 * dx);
        st.P = (span.q1 + k * static_cast<double>(dq) - 0.5 * dq) * dx;
    }

    // Spring-restrained ends blend the pinned solution with the rigid partner; each keeps
    // its own side rule at a strip centre.
    const bool spring = b.support == 3 || b.support == 5;
    const Sums main = SumStrips(m, b, spring ? 0 : b.support, strips);
    Sums partner;
    if (spring) partner = SumStrips(m, b, b.support == 3 ? 2 : 1, strips);
    const double wMain = spring ? b.sPinned : 1.0;
    const double wPartner = spring ? b.s : 0.0;
    auto put = [&](std::array<float, 51>& out, const std::array<double, 51>& p, const std::array<double, 51>& q,
                   int from, int to) {
        for (int j = from; j <= to; ++j) {
            const auto jj = static_cast<std::size_t>(j);
            out[jj] = Store(wMain * p[jj] + wPartner * q[jj]);
        }
    };
    put(M, main.M, partner.M, 0, 50);
    put(V, main.V, partner.V, 0, 50);
    put(D, main.D, partner.D, 1, b.support == 4 ? 50 : 49);
    put(MSt, main.MSt, partner.MSt, 0, b.last);
    put(VSt, main.VSt, partner.VSt, 0, b.last);
    return true;
}

}  // namespace velkona::CMoment
