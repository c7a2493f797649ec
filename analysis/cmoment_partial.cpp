// Partial trapezoidal line load: 20 strips, each a point force at its centre.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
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

// q[j] = n[j] / d for j in from..to-1, raising what vb::Div would raise at the first of them:
// the divisor is the same for all, so division by zero is known before the loop and overflow
// after it (the quotients are thrown away with the sums when it is raised).
void DivRange(const std::array<double, 51>& n, double d, std::array<double, 51>& q, int from, int to) {
    if (from >= to) return;
    if (d == 0.0) throw vb::VbError(vb::kDivisionByZero);
    int finite = 1;  // no branch in the loop, so that it runs several quotients at a time
    for (int j = from; j < to; ++j) {
        const auto jj = static_cast<std::size_t>(j);
        q[jj] = n[jj] / d;
        finite &= std::fabs(q[jj]) <= std::numeric_limits<double>::max();
    }
    if (!finite) throw vb::VbError(vb::kOverflow);
}

// First of the points 1..49 that is not left of the force. The points grow with j (both as
// formed in 64 bits and rounded to 32), so the points left of it are 1..first-1 and each
// side runs in its own loop without a test.
template <class Left>
int FirstRight(const std::array<double, 51>& x, Left left) {
    return static_cast<int>(std::partition_point(x.begin() + 1, x.begin() + 50, left) - x.begin());
}

// One rigid case C, known when compiled: the solution's tests of its case fold away in the
// 20 x 49 evaluations.
template <int C>
[[gnu::flatten]] Sums SumStripsOf(const Model& m, const Beam& b, const std::array<Strip, kStrips>& strips) {
    constexpr int c = C;
    Sums s;
    const double L = b.L;
    // What every strip reads at a point, formed once: the point and 1 - x/L for the moment;
    // the point rounded to 32 bits and its ratio x/L with the values formed from them alone
    // for the deflection.
    std::array<double, 51> x{}, omx{}, xf{}, xi{}, xi2{}, twoXi{}, omXi{}, Lmx{};
    for (int j = 1; j <= 49; ++j) {
        x[j] = detail::DiagramX(j, L);
        omx[j] = 1 - x[j] / L;
        xf[j] = static_cast<float>(x[j]);
        const PointRigid::At p = PointRigid::AtPoint(xf[j], vb::Div(xf[j], L, detail::kLengthCause), L);
        xi[j] = p.xi, xi2[j] = p.xi2, twoXi[j] = p.twoXi, omXi[j] = p.omXi, Lmx[j] = p.Lmx;
    }
    auto at = [&](std::size_t j) { return PointRigid::At{xf[j], xi[j], xi2[j], twoXi[j], omXi[j], Lmx[j]}; };
    std::array<float, 41> xs{};
    std::array<double, 41> omxs{};
    for (int k = 0; k <= b.last; ++k) {
        xs[k] = detail::StationX(m, k, L);
        omxs[k] = 1 - xs[k] / L;
    }
    std::array<double, 51> q{};  // the fixed-fixed beam's checked quotients
    for (const Strip& st : strips) {
        const PointRigid r{c, st.P, st.a, L, b.E};
        const Ends e = r.ends();
        const PointRigid::Ratios ratios{r.alpha(), r.beta()};
        s.V[0] += e.V0;
        s.V[50] += e.VL;
        s.M[0] += e.M0;
        s.M[50] += e.ML;
        s.D[50] += e.DL;  // the cantilever's tip; 0 in the other cases
        const auto jM = static_cast<std::size_t>(FirstRight(x, [&](double v) { return r.leftOf(v); }));
        for (std::size_t j = 1; j < jM; ++j) {
            s.V[j] += r.V(e, true);
            s.M[j] += r.MLeft(e, x[j]);
        }
        for (std::size_t j = jM; j <= 49; ++j) {
            s.V[j] += r.V(e, false);
            s.M[j] += r.MRight(e, x[j], omx[j]);
        }
        // Deflection at the point rounded to 32 bits; both sides agree at x = a.
        const auto jD = static_cast<std::size_t>(FirstRight(xf, [&](double v) { return v < st.a; }));
        if constexpr (c == 2) {
            DivRange(xf, r.a, q, 1, static_cast<int>(jD));
            DivRange(Lmx, r.b(), q, static_cast<int>(jD), 50);
        }
        for (std::size_t j = 1; j < jD; ++j) s.D[j] += r.DLeft(e, at(j), ratios, q[j]);
        for (std::size_t j = jD; j <= 49; ++j) s.D[j] += r.DRight(e, at(j), ratios, q[j]);
        for (int k = 0; k <= b.last; ++k) {
            const bool left = r.leftOf(xs[k]);
            s.VSt[k] += r.V(e, left);
            s.MSt[k] += left ? r.MLeft(e, xs[k]) : r.MRight(e, xs[k], omxs[k]);
        }
    }
    return s;
}

[[gnu::target_clones("avx2", "default"), gnu::flatten]] Sums SumStrips(const Model& m, const Beam& b, int c, const std::array<Strip, kStrips>& strips) {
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
    for (auto* t : {&M, &V, &D, &MSt, &VSt}) t->fill(0);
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
