// Concentrated moment at a from end 1, closed form for every support case.
//
// A positive M0 raises the sagging moment by M0 from just left to just right of a; the
// shear of a point moment is one constant along the member. The deflection work values
// solve E*D'' = -1e24*M(x) (M in kNm, x in m) with the end conditions of the case.
#include <cstddef>

#include "analysis/cmoment.h"
#include "analysis/cmoment_internal.h"
#include "model/member_ends.h"

namespace velkona::CMoment {

namespace {

using detail::Beam;
using detail::Line;
using detail::PointValues;
using detail::Store;
using detail::StoreLines;

constexpr double kK = 1e12;  // 1000^4: kNm * m^2 -> N * mm^3

// One rigid case (0, 1, 2 or 4) of a moment M0 (kNm) at a (m).
struct MomentRigid {
    int c;
    double M0, a, L, E;
    double den() const { return E * detail::kDenomScale; }
    double b() const { return L - a; }

    double V() const {
        switch (c) {
        case 0: return -M0 / L;
        case 1: return (3 * a * a / (L * L) - 3) * M0 / (2 * L);
        case 2: return 3 * M0 * (a * a / (L * L) + b() * b() / (L * L) - 1) / L;
        default: return 0;
        }
    }
    double MA() const { return -M0 * (a * a / (L * L) + 2 * b() * b() / (L * L) - 1); }
    double MB() const { return M0 * (2 * a * a / (L * L) + b() * b() / (L * L) - 1); }

    // The member's own moment at its ends, just inside them (what the diagram holds there). A
    // moment standing on a support acts on the member only as far as the support passes it on
    // (member_ends::SupportShareOfMoment); the share the support takes is in the end section
    // beside it, the support's side, which the end's sided stations hold (the formulas of the
    // side). The cantilever's free end is no support: its value is what lies beyond a moment
    // there.
    double EndM0() const {
        if (a == 0) return M0 - Share(0) * M0;
        switch (c) {
        case 0:
        case 1: return 0.0;
        case 2: return MA();
        default: return -M0;
        }
    }
    double EndML() const {
        if (c == 4) return 0;
        if (a == L) return Share(L) * M0 - M0;
        switch (c) {
        case 0: return 0.0;
        case 1: return (3 * a * a / (L * L) - 1) * M0 / 2;
        default: return MB();
        }
    }
    // The share of the moment that the end at x takes, this rigid case's supports.
    double Share(double x) const {
        return member_ends::SupportShareOfMoment(static_cast<int16_t>(c), 0, static_cast<float>(x), static_cast<float>(L));
    }
    // Moment at x (= xi*L); `left` by the side rule of the caller.
    double M(double x, double xi, bool left) const {
        switch (c) {
        case 0: return left ? -M0 * xi : M0 * (L - x) / L;
        case 1: return (3 * a * a / (L * L) - 3) * xi * M0 / 2 + (left ? 0.0 : M0);
        case 2: return xi * V() * L + MA() + (left ? 0.0 : M0);
        default: return left ? -M0 : 0.0;
        }
    }
    // Deflection work value at x; `left` is x < a (both formulas agree at x = a).
    double D(double x, bool left) const {
        const double d = den();
        double v = 0;
        switch (c) {
        case 0:
            v = kK * M0 * x * (2 * L * L - 6 * L * a + 3 * a * a) / (6 * L * d) + kK * M0 * x * x * x / (6 * L * d);
            break;
        case 1:
            v = kK * (L - a) * (-M0) * (3 * a - L) * x / (4 * L * d) +
                kK * 3 * M0 * (L * L - a * a) * x * x * x / (12 * L * L * L * d);
            break;
        case 2:
            v = kK * M0 * (L * L - 4 * a * L + 3 * a * a) * x * x / (L * L * 2 * d) +
                kK * 6 * M0 * a * (L - a) * x * x * x / (L * L * L * 6 * d);
            break;
        default:
            return left ? kK * M0 * x * x / (2 * d) : kK * (a * a * M0 / (2 * d) + a * M0 * (x - a) / d);
        }
        if (!left) v -= kK * M0 * (x - a) * (x - a) / (2 * d);
        return v;
    }
};

// The moment and deflection lines of one rigid case in 64 bits, each side of the moment in a
// loop of its own: the moment at the points 1..49, those before splitM left of the moment;
// the deflection at the points dFrom..dTo, those before splitD left of it.
struct Lines {
    PointValues M{}, D{};
};

template <int C>
Lines LinesOf(const MomentRigid& given, const PointValues& x, std::size_t splitM, std::size_t dFrom,
              std::size_t dTo, std::size_t splitD) {
    MomentRigid r = given;
    r.c = C;  // known when compiled, so that its tests fold away
    Lines l;
    for (std::size_t j = 1; j < splitM; ++j) l.M[j] = r.M(x[j], detail::kDiagramXi[j], true);
    for (std::size_t j = splitM; j <= 49; ++j) l.M[j] = r.M(x[j], detail::kDiagramXi[j], false);
    for (std::size_t j = dFrom; j < splitD; ++j) l.D[j] = r.D(x[j], true);
    for (std::size_t j = splitD; j <= dTo; ++j) l.D[j] = r.D(x[j], false);
    return l;
}

[[gnu::target_clones("avx2", "default"), gnu::flatten]] Lines LinesAt(const MomentRigid& r, const PointValues& x, std::size_t splitM, std::size_t dFrom, std::size_t dTo,
              std::size_t splitD) {
    switch (r.c) {
    case 0: return LinesOf<0>(r, x, splitM, dFrom, dTo, splitD);
    case 1: return LinesOf<1>(r, x, splitM, dFrom, dTo, splitD);
    case 2: return LinesOf<2>(r, x, splitM, dFrom, dTo, splitD);
    default: return LinesOf<4>(r, x, splitM, dFrom, dTo, splitD);
    }
}

// The diagram points 0..50.
PointValues DiagramPoints(double L) {
    PointValues x{};
    for (std::size_t j = 0; j <= 50; ++j) x[j] = detail::DiagramX(static_cast<int>(j), L);
    return x;
}

}  // namespace

[[gnu::target_clones("avx2", "default")]] bool SolvePointMoment(Model& m, int16_t row) {
    vb::CheckIndex(row, 0, 8);
    auto& an = m.analysis;
    const auto r = static_cast<std::size_t>(row);
    if (!detail::ValidSupportCase(m.member.SupportCase)) return true;
    // The whole row first, before anything can fail: the tables are not cleared between
    // analyses (see AnalysisTables). An empty row, or a row of the other kind, stays so.
    detail::ClearWorkRow(an, detail::kMomentRowBit + row, r, an.MomentWorkM, an.MomentWorkV, an.MomentWorkDefl, an.MomentWorkMSt, an.MomentWorkVSt);
    const Beam b = detail::ReadBeam(m);
    const double L = b.L;
    const double M0 = an.PointMoment[r];
    if (M0 == 0.0) return false;  // an empty row, or a force row: nothing to solve
    const double a = m.loads.PointLoadX[r];
    auto& M = an.MomentWorkM[r];
    auto& V = an.MomentWorkV[r];
    auto& D = an.MomentWorkDefl[r];
    auto& MSt = an.MomentWorkMSt[r];
    auto& VSt = an.MomentWorkVSt[r];

    if (b.support == 3 || b.support == 5) {
        // Blend of the pinned solution and the rigid partner; one side test x < a for both (a
        // diagram point at the moment, within the rounding of x/L, left of it: see below).
        const MomentRigid pin{0, M0, a, L, b.E};
        const MomentRigid partner{b.support == 3 ? 2 : 1, M0, a, L, b.E};
        auto blend = [&](double pinned, double rigid) { return b.sPinned * pinned + b.s * rigid; };
        const float v = Store(blend(pin.V(), partner.V()));
        M[0] = Store(blend(pin.EndM0(), partner.EndM0()));
        M[50] = Store(blend(pin.EndML(), partner.EndML()));
        D[0] = 0;
        D[50] = 0;
        V.fill(v);
        const PointValues x = DiagramPoints(L);
        const std::size_t split = detail::FirstRight(x, 1, 49, [&](double xj) { return xj < a || detail::SameStation(xj, a, L); });
        const Lines lPin = LinesAt(pin, x, split, 1, 49, split), lPartner = LinesAt(partner, x, split, 1, 49, split);
        PointValues mv{}, dv{};
        for (std::size_t j = 1; j <= 49; ++j) {
            mv[j] = blend(lPin.M[j], lPartner.M[j]);
            dv[j] = blend(lPin.D[j], lPartner.D[j]);
        }
        StoreLines(1, 49, Line{M, mv}, Line{D, dv});
        PointValues mSt{}, vSt{};
        for (int k = 0; k <= b.last; ++k) {
            const float xk = detail::StationX(m, k, L);
            const double xi = an.StationXL[static_cast<std::size_t>(k)];
            const bool left = detail::StationLeftOf(m, k, xk, a, xk < a);
            mSt[k] = blend(pin.M(xk, xi, left), partner.M(xk, xi, left));
            vSt[k] = v;
        }
        StoreLines(0, b.last, Line{MSt, mSt}, Line{VSt, vSt});
        return true;
    }

    const MomentRigid rc{b.support, M0, a, L, b.E};
    // The cantilever counts the point under the moment as left of it (the fixed end's side).
    auto leftOf = [&](double x) { return b.support == 4 ? x <= a : x < a; };
    // A diagram point at the moment, within the rounding of x/L, holds the side left of it
    // whatever the rounding: the combinations add the step there (DiagramSteps).
    auto pointLeftOf = [&](double x) { return leftOf(x) || detail::SameStation(x, a, L); };
    const float v = Store(rc.V());
    V.fill(v);
    M[0] = Store(rc.EndM0());
    M[50] = Store(rc.EndML());
    // The cantilever's deflection line runs to both ends; the other cases have 0 there.
    const PointValues x = DiagramPoints(L);
    const std::size_t dFrom = b.support == 4 ? 0 : 1, dTo = b.support == 4 ? 50 : 49;
    const Lines l = LinesAt(rc, x, detail::FirstRight(x, 1, 49, pointLeftOf), dFrom, dTo,
                            detail::FirstRight(x, dFrom, dTo, [&](double xj) { return xj < a; }));
    StoreLines(1, 49, Line{M, l.M});
    if (b.support != 4) D[0] = 0, D[50] = 0;
    StoreLines(static_cast<int>(dFrom), static_cast<int>(dTo), Line{D, l.D});
    PointValues mSt{}, vSt{};
    for (int k = 0; k <= b.last; ++k) {
        const float xk = detail::StationX(m, k, L);
        const double xi = an.StationXL[static_cast<std::size_t>(k)];
        mSt[k] = rc.M(xk, xi, detail::StationLeftOf(m, k, xk, a, leftOf(xk)));
        vSt[k] = v;
    }
    StoreLines(0, b.last, Line{MSt, mSt}, Line{VSt, vSt});
    return true;
}

}  // namespace velkona::CMoment
