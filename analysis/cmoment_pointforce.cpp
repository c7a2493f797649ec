// Concentrated force across the member at a from end 1, closed form for every support case.
#include <array>
#include <cstddef>
#include <cstdint>

#include "analysis/cmoment.h"
#include "analysis/cmoment_internal.h"

namespace velkona::CMoment {

namespace {

using detail::Beam;
using detail::Store;
using detail::Line;
using detail::StoreLines;

using detail::Ends;
using detail::PointValues;
using Rigid = detail::PointRigid;

// Shear, moment and deflection of one rigid case at the points 1..49, the points before
// `split` by the formulas left of the force; ok is false where vb::Div would raise a fault
// (the one-by-one pass then raises it where it is).
struct Field {
    PointValues V{}, M{}, D{};
    bool ok = true;
};

// The case C known when compiled, so that each side runs as one loop without a test.
template <int C>
Field FieldOf(const Rigid& given, const Ends& e, const Rigid::Ratios& ratios, const detail::PointTable& p,
              std::size_t split) {
    Rigid r = given;
    r.c = C;
    Field f;
    PointValues q{};  // the fixed-fixed beam's checked quotients
    if constexpr (C == 2)
        f.ok = detail::DivRange(p.x, r.a, q, 1, split) == 0 && detail::DivRange(p.Lmx, r.b(), q, split, 50) == 0;
    for (std::size_t j = 1; j < split; ++j) {
        f.V[j] = r.V(e, true);
        f.M[j] = r.MLeft(e, p.x[j]);
        f.D[j] = r.DLeft(e, p.at(j), ratios, q[j]);
    }
    for (std::size_t j = split; j <= 49; ++j) {
        f.V[j] = r.V(e, false);
        f.M[j] = r.MRight(e, p.x[j], p.omXi[j]);
        f.D[j] = r.DRight(e, p.at(j), ratios, q[j]);
    }
    return f;
}

[[gnu::target_clones("avx2", "default"), gnu::flatten]] Field FieldAt(const Rigid& r, const Ends& e, const Rigid::Ratios& ratios, const detail::PointTable& p,
              std::size_t split) {
    switch (r.c) {
    case 0: return FieldOf<0>(r, e, ratios, p, split);
    case 1: return FieldOf<1>(r, e, ratios, p, split);
    case 2: return FieldOf<2>(r, e, ratios, p, split);
    default: return FieldOf<4>(r, e, ratios, p, split);
    }
}

// The points x = (j/50)*L with x/L; false where a ratio is not finite (vb::Div would raise).
bool PointsOf(double L, detail::PointTable& p) {
    std::uint64_t bits = 0;
    for (std::size_t j = 1; j <= 49; ++j) {
        const double x = detail::DiagramX(static_cast<int>(j), L);
        const double xi = x / L;  // L > 0 (ReadBeam)
        bits |= detail::NonFiniteBit(xi);
        p.set(j, x, xi, L);
    }
    return detail::AllFinite(bits);
}

}  // namespace

[[gnu::target_clones("avx2", "default")]] bool SolvePointForce(Model& m, int16_t row) {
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
        // rigid partner; each partner keeps its own end values, the pinned case's side test
        // for both.
        const Rigid pin{0, P, a, L, b.E};
        const Rigid partner{b.support == 3 ? 2 : 1, P, a, L, b.E};
        const Rigid::Ratios pinRatios = pin.ratios(), partnerRatios = partner.ratios();
        const Ends ePin = pin.ends(pinRatios), ePartner = partner.ends(partnerRatios);
        auto blend = [&](double pinned, double rigid) { return b.sPinned * pinned + b.s * rigid; };
        V[0] = Store(blend(ePin.V0, ePartner.V0));
        V[50] = Store(blend(ePin.VL, ePartner.VL));
        M[0] = Store(blend(ePin.M0, ePartner.M0));
        M[50] = Store(blend(ePin.ML, ePartner.ML));
        D[0] = 0;
        D[50] = 0;
        // Both cases in loops without a test, blended; one by one below if a value is out of range.
        detail::PointTable p;
        const bool pointsOk = PointsOf(L, p);
        const std::size_t split = detail::FirstRight(p.x, 1, 49, [&](double x) { return pin.leftOf(x); });
        const Field fPin = FieldAt(pin, ePin, pinRatios, p, split);
        const Field fPartner = FieldAt(partner, ePartner, partnerRatios, p, split);
        Field f;
        f.ok = pointsOk && fPin.ok && fPartner.ok;
        for (std::size_t j = 1; j <= 49; ++j) {
            f.V[j] = blend(fPin.V[j], fPartner.V[j]);
            f.M[j] = blend(fPin.M[j], fPartner.M[j]);
            f.D[j] = blend(fPin.D[j], fPartner.D[j]);
        }
        if (f.ok) StoreLines(1, 49, Line{V, f.V}, Line{M, f.M}, Line{D, f.D});
        for (int j = f.ok ? 50 : 1; j <= 49; ++j) {
            const double x = detail::DiagramX(j, L);
            const bool left = pin.leftOf(x);
            V[j] = Store(blend(pin.V(ePin, left), partner.V(ePartner, left)));
            M[j] = Store(blend(pin.M(ePin, x, left), partner.M(ePartner, x, left)));
            const double xi = vb::Div(x, L, detail::kLengthCause);
            D[j] = Store(blend(pin.D(ePin, x, left, xi, pinRatios), partner.D(ePartner, x, left, xi, partnerRatios)));
        }
        PointValues vSt{}, mSt{};
        for (int k = 0; k <= b.last; ++k) {
            const float x = detail::StationX(m, k, L);
            const bool left = detail::StationLeftOf(m, k, x, a, pin.leftOf(x));
            vSt[k] = blend(pin.V(ePin, left), partner.V(ePartner, left));
            mSt[k] = blend(pin.M(ePin, x, left), partner.M(ePartner, x, left));
        }
        StoreLines(0, b.last, Line{VSt, vSt}, Line{MSt, mSt});
        return true;
    }

    const Rigid rc{b.support, P, a, L, b.E};
    const Rigid::Ratios ratios = rc.ratios();
    const Ends e = rc.ends(ratios);
    V[0] = Store(e.V0);
    V[50] = Store(e.VL);
    M[0] = Store(e.M0);
    M[50] = Store(e.ML);
    D[0] = 0;
    D[50] = Store(e.DL);
    // The field takes the end values as stored.
    const Ends stored{V[0], V[50], M[0], M[50], D[50]};
    // Each side of the force in a loop without a test; one by one if a value is out of range.
    detail::PointTable p;
    const bool pointsOk = PointsOf(L, p);
    Field f = FieldAt(rc, stored, ratios, p, detail::FirstRight(p.x, 1, 49, [&](double x) { return rc.leftOf(x); }));
    f.ok = f.ok && pointsOk;
    if (f.ok) StoreLines(1, 49, Line{V, f.V}, Line{M, f.M}, Line{D, f.D});
    for (int j = f.ok ? 50 : 1; j <= 49; ++j) {
        const double x = detail::DiagramX(j, L);
        const bool left = rc.leftOf(x);
        V[j] = Store(rc.V(stored, left));
        M[j] = Store(rc.M(stored, x, left));
        D[j] = Store(rc.D(stored, x, left, vb::Div(x, L, detail::kLengthCause), ratios));
    }
    PointValues vSt{}, mSt{};
    for (int k = 0; k <= b.last; ++k) {
        const float x = detail::StationX(m, k, L);
        const bool left = detail::StationLeftOf(m, k, x, a, rc.leftOf(x));
        vSt[k] = rc.V(stored, left);
        mSt[k] = rc.M(stored, x, left);
    }
    StoreLines(0, b.last, Line{VSt, vSt}, Line{MSt, mSt});
    return true;
}

}  // namespace velkona::CMoment
