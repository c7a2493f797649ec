// Partial trapezoidal line load: 20 strips, each a point force at its centre.
#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "analysis/cmoment.h"
#include "analysis/cmoment_internal.h"
#include "model/member_ends.h"

namespace velkona::CMoment {

namespace {

using detail::Beam;
using detail::Ends;
using detail::PointRigid;

constexpr int kStrips = 20;

struct Strip {
    float a;   // centre, m
    double P;  // force, kN
};

// One rigid solution summed over the strips (moment-and-shear pass at the points and the
// stations, then the deflection pass at the points).
struct Sums {
    std::array<double, 51> M{}, V{}, D{}, MSt{}, VSt{};
};

// First of x[from..to-1] not left of a force (to when all are), for values that grow with
// the index, found by stepping from `start`: the first of those with `left` false.
template <std::size_t N, class Left>
std::size_t SplitFrom(const std::array<double, N>& x, std::size_t start, std::size_t from, std::size_t to, Left left) {
    std::size_t j = start;
    while (j > from && !left(x[j - 1])) --j;
    while (j < to && left(x[j])) ++j;
    return j;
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
    // Only the points 1..49 are written and read.
    detail::PointValues x, omx;
    detail::PointTable pf;
    std::uint64_t bits = 0;
    for (int j = 1; j <= 49; ++j) {
        x[j] = detail::DiagramX(j, L);
        omx[j] = 1 - x[j] / L;
        const double xf = static_cast<float>(x[j]);
        const double xi = xf / L;
        bits |= detail::NonFiniteBit(xi);
        pf.set(static_cast<std::size_t>(j), xf, xi, L);
    }
    // As vb::Div(xf, L) raises it at the first such point (L > 0: ReadBeam).
    if (!detail::AllFinite(bits)) throw vb::VbError(vb::kOverflow, detail::kLengthCause);
    // The stations are in no set order: they are summed in increasing order, so that each
    // strip splits them as it splits the points, and their sums put back in place at the end.
    // Only the stations 0..n-1 are written and read.
    const auto n = static_cast<std::size_t>(b.last + 1);
    std::array<std::size_t, 41> order;
    std::array<double, 41> given, xs, omxs, sumV{}, sumM{};
    for (std::size_t k = 0; k < n; ++k) given[k] = detail::StationX(m, static_cast<int>(k), L);
    for (std::size_t k = 0; k < n; ++k) {  // insertion, stable: few stations, mostly in order
        std::size_t i = k;
        for (; i > 0 && given[k] < given[order[i - 1]]; --i) order[i] = order[i - 1];
        order[i] = k;
    }
    for (std::size_t k = 0; k < n; ++k) xs[k] = given[order[k]];
    for (std::size_t k = 0; k < n; ++k) omxs[k] = 1 - xs[k] / L;
    detail::PointValues q;  // the fixed-fixed beam's checked quotients, at 1..49
    std::size_t jM = 1, jD = 1, kM = 0;
    for (const Strip& st : strips) {
        const PointRigid r{c, st.P, st.a, L, b.E};
        const PointRigid::Ratios ratios = r.ratios();
        const Ends e = r.ends(ratios);
        s.V[0] += e.V0;
        s.V[50] += e.VL;
        s.M[0] += e.M0;
        s.M[50] += e.ML;
        s.D[50] += e.DL;  // the cantilever's tip; 0 in the other cases
        // The strips' centres grow with k, so each split is found from the strip before's.
        jM = SplitFrom(x, jM, 1, 50, [&](double v) { return r.leftOf(v); });
        for (std::size_t j = 1; j < jM; ++j) {
            s.V[j] += r.V(e, true);
            s.M[j] += r.MLeft(e, x[j]);
        }
        for (std::size_t j = jM; j <= 49; ++j) {
            s.V[j] += r.V(e, false);
            s.M[j] += r.MRight(e, x[j], omx[j]);
        }
        // Deflection at the point rounded to 32 bits; both sides agree at x = a.
        jD = SplitFrom(pf.x, jD, 1, 50, [&](double v) { return v < st.a; });
        if constexpr (c == 2) {
            // Thrown away with the sums when it is raised.
            if (const int fault = detail::DivRange(pf.x, r.a, q, 1, jD)) throw vb::VbError(fault);
            if (const int fault = detail::DivRange(pf.Lmx, r.b(), q, jD, 50)) throw vb::VbError(fault);
        }
        for (std::size_t j = 1; j < jD; ++j) s.D[j] += r.DLeft(e, pf.at(j), ratios, q[j]);
        for (std::size_t j = jD; j <= 49; ++j) s.D[j] += r.DRight(e, pf.at(j), ratios, q[j]);
        kM = SplitFrom(xs, kM, 0, n, [&](double v) { return r.leftOf(v); });
        for (std::size_t k = 0; k < kM; ++k) {
            sumV[k] += r.V(e, true);
            sumM[k] += r.MLeft(e, xs[k]);
        }
        for (std::size_t k = kM; k < n; ++k) {
            sumV[k] += r.V(e, false);
            sumM[k] += r.MRight(e, xs[k], omxs[k]);
        }
    }
    for (std::size_t k = 0; k < n; ++k) {
        s.VSt[order[k]] = sumV[k];
        s.MSt[order[k]] = sumM[k];
    }
    return s;
}

// Strip k = 1..20: centre x1 + (k - 1/2)*dx, force = intensity there times the width.
std::array<Strip, kStrips> StripsOf(const member_ends::TrapezoidSpan& span) {
    const float dx = static_cast<float>((span.x2 - span.x1) / kStrips);
    const float dq = static_cast<float>((span.q2 - span.q1) / kStrips);
    std::array<Strip, kStrips> strips{};
    for (int k = 1; k <= kStrips; ++k) {
        Strip& st = strips[static_cast<std::size_t>(k - 1)];
        st.a = static_cast<float>(span.x1 + k * static_cast<double>(dx) - 0.5 * dx);
        st.P = (span.q1 + k * static_cast<double>(dq) - 0.5 * dq) * dx;
    }
    return strips;
}

// The rigid cases a support case's solution sums and their weights: a spring-restrained end
// blends the pinned case with its rigid partner.
struct Blend {
    explicit Blend(const Beam& b)
        : spring(b.support == 3 || b.support == 5), main(spring ? 0 : b.support),
          partner(b.support == 3 ? 2 : 1), wMain(spring ? b.sPinned : 1.0), wPartner(spring ? b.s : 0.0) {}
    bool spring;
    int main, partner;
    double wMain, wPartner;
};

[[gnu::target_clones("avx2", "default"), gnu::flatten]] Sums SumStrips(const Model& m, const Beam& b, int c, const std::array<Strip, kStrips>& strips) {
    switch (c) {
    case 0: return SumStripsOf<0>(m, b, strips);
    case 1: return SumStripsOf<1>(m, b, strips);
    case 2: return SumStripsOf<2>(m, b, strips);
    default: return SumStripsOf<4>(m, b, strips);
    }
}

}  // namespace

[[gnu::target_clones("avx2", "default")]] bool SolvePartialLoad(Model& m, int16_t row) {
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
    // The part of the load that acts on the member, ends in order.
    const member_ends::TrapezoidSpan span =
        member_ends::TrapezoidOnMember(l.PartialLoadX1[r], l.PartialLoadX2[r], l.PartialLoadQ1[r], l.PartialLoadQ2[r], b.L);
    if (!span.acts) return false;

    const std::array<Strip, kStrips> strips = StripsOf(span);

    // Spring-restrained ends blend the pinned solution with the rigid partner; each keeps
    // its own side rule at a strip centre.
    const Blend blend(b);
    const Sums main = SumStrips(m, b, blend.main, strips);
    Sums partner;
    if (blend.spring) partner = SumStrips(m, b, blend.partner, strips);
    const double wMain = blend.wMain, wPartner = blend.wPartner;
    auto put = [&](std::array<float, 51>& out, const std::array<double, 51>& p, const std::array<double, 51>& q,
                   int from, int to) {
        detail::PointValues v{};
        for (int j = from; j <= to; ++j) {
            const auto jj = static_cast<std::size_t>(j);
            v[jj] = wMain * p[jj] + wPartner * q[jj];
        }
        detail::StoreLines(from, to, detail::Line{out, v});
    };
    put(M, main.M, partner.M, 0, 50);
    put(V, main.V, partner.V, 0, 50);
    put(D, main.D, partner.D, 1, b.support == 4 ? 50 : 49);
    put(MSt, main.MSt, partner.MSt, 0, b.last);
    put(VSt, main.VSt, partner.VSt, 0, b.last);
    return true;
}

EndMoments PartialLoadStripsOffset(const Model& m, const member_ends::TrapezoidSpan& span) {
    EndMoments offset;
    if (!span.acts || !detail::ValidSupportCase(m.member.SupportCase)) return offset;
    const Beam b = detail::ReadBeam(m);
    // The end moments of a force at a are one cubic in a over the member in every rigid case,
    // so under a straight load their integral is of degree 4: three Gauss points over the
    // load give it exactly.
    constexpr std::array<double, 3> kXi{0.11270166537925831, 0.5, 0.88729833462074169};
    constexpr std::array<double, 3> kW{5.0 / 18, 8.0 / 18, 5.0 / 18};
    const double width = span.x2 - span.x1;
    const std::array<Strip, kStrips> strips = StripsOf(span);
    const auto ends = [&](int c, double weight) {
        if (weight == 0) return;
        for (std::size_t g = 0; g < kXi.size(); ++g) {
            const double a = span.x1 + kXi[g] * width;
            const Ends e = PointRigid{c, kW[g] * width * (span.q1 + (span.q2 - span.q1) * kXi[g]), a, b.L, b.E}.ends();
            offset.start += weight * e.M0;
            offset.end += weight * e.ML;
        }
        for (const Strip& st : strips) {
            const Ends e = PointRigid{c, st.P, st.a, b.L, b.E}.ends();
            offset.start -= weight * e.M0;
            offset.end -= weight * e.ML;
        }
    };
    const Blend blend(b);
    ends(blend.main, blend.wMain);
    if (blend.spring) ends(blend.partner, blend.wPartner);
    return offset;
}

}  // namespace velkona::CMoment
