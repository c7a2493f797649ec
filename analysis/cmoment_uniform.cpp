// Full-length uniform line load, closed form for every support case.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "analysis/cmoment.h"
#include "analysis/cmoment_internal.h"

namespace velkona::CMoment {

namespace {

using detail::Beam;
using detail::Line;
using detail::PointValues;
using detail::Store;
using detail::StoreLines;

// The rigid cases 0 (pinned-pinned), 1 (pinned / fixed), 2 (fixed-fixed) and
// 4 (cantilever fixed at x = 0); the spring cases are blends of these.
struct Rigid {
    int c;
    double q, L, E;
    // Powers of the length in mm that every point's deflection takes, worked out once.
    double L2 = std::pow(1000 * L, 2), L3 = std::pow(1000 * L, 3);

    double V0() const {
        switch (c) {
        case 0: return q * L / 2;
        case 1: return 3 * q * L / 8;
        case 2: return q * L / 2;
        default: return -q * L;
        }
    }
    double VL(double v0) const {
        switch (c) {
        case 1: return -5 * q * L / 8;
        case 4: return 0;
        default: return -v0;
        }
    }
    double M0() const {
        switch (c) {
        case 2: return -q * L * L / 12;
        case 4: return -q * L * L / 2;
        default: return 0;
        }
    }
    double ML() const {
        switch (c) {
        case 1: return -q * L * L / 8;
        case 2: return -q * L * L / 12;
        default: return 0;
        }
    }
    // Deflection work value at the free end of the cantilever: q L^4 / 8EI.
    double DL() const {
        return c == 4 ? 3 * std::pow(1000 * L, 4) * q / (24 * E * detail::kDenomScale) : 0.0;
    }
    double V(double x, double v0) const { return c == 4 ? -q * (L - x) : v0 - q * x; }
    double M(double x, double v0) const {
        switch (c) {
        case 2: return q / 2 * (L * x - x * x - L * L / 6);
        case 4: return -q * (L - x) * (L - x) / 2;
        default: return v0 * x - q * x * x / 2;
        }
    }
    // x is the diagram point already rounded to 32 bits; dL the stored end value (case 4).
    double D(float xf, double dL) const {
        const double x = xf;
        return DAt(x, c == 4 ? 0.0 : vb::Div(x, L, detail::kLengthCause), dL);
    }
    // The same with xi = x/L formed by the caller (the cantilever does not read it).
    double DAt(double x, double xi, double dL) const {
        const double den = E * detail::kDenomScale;
        switch (c) {
        case 0: return L3 * q * (1000 * x) / (24 * den) * (1 - 2 * xi * xi + xi * xi * xi);
        case 1: return L3 * q * (1000 * x) / (48 * den) * (1 - 3 * xi * xi + 2 * xi * xi * xi);
        case 2: return (1 - xi) * (1 - xi) * std::pow(1000 * x, 2) * L2 * q / (24 * den);
        default: {
            const double u = L - x;
            return q * std::pow(u, 4) * 1e12 / (24 * den) + dL - L3 * q * 1000 * u / (6 * den);
        }
        }
    }
};

// Moment, shear and deflection of one rigid case at the points 1..49 in 64 bits, the case
// C known when compiled so that the loop runs without a test; ok is false where vb::Div would
// raise a fault (the one-by-one pass then raises it where it is).
struct Field {
    PointValues M{}, V{}, D{};
    bool ok = true;
};

template <int C>
Field FieldOf(const Rigid& given, double v0, double dL) {
    Rigid r = given;
    r.c = C;
    Field f;
    std::uint64_t bits = 0;
    for (std::size_t j = 1; j <= 49; ++j) {
        const double x = detail::DiagramX(static_cast<int>(j), r.L);
        const double xf = static_cast<float>(x);
        const double xi = xf / r.L;  // L > 0 (ReadBeam)
        bits |= detail::NonFiniteBit(xi);
        f.M[j] = r.M(x, v0);
        f.V[j] = r.V(x, v0);
        f.D[j] = r.DAt(xf, xi, dL);
    }
    f.ok = C == 4 || detail::AllFinite(bits);
    return f;
}

[[gnu::target_clones("avx2", "default"), gnu::flatten]] Field FieldAt(const Rigid& r, double v0, double dL) {
    switch (r.c) {
    case 0: return FieldOf<0>(r, v0, dL);
    case 1: return FieldOf<1>(r, v0, dL);
    case 2: return FieldOf<2>(r, v0, dL);
    default: return FieldOf<4>(r, v0, dL);
    }
}

}  // namespace

[[gnu::target_clones("avx2", "default")]] bool SolveUniformLoad(Model& m, int16_t row, float q) {
    vb::CheckIndex(row, 0, 4);
    auto& a = m.analysis;
    const auto r = static_cast<std::size_t>(row);
    detail::ClearWorkRow(a, detail::kUniformRowBit + row, r, a.WorkM, a.WorkV, a.WorkDefl, a.WorkMSt, a.WorkVSt);
    if (!detail::ValidSupportCase(m.member.SupportCase)) return true;
    const Beam b = detail::ReadBeam(m);
    if (q == 0.0f) return false;  // nothing to solve: the tables were cleared above
    const double L = b.L;
    auto& M = a.WorkM[r];
    auto& V = a.WorkV[r];
    auto& D = a.WorkDefl[r];
    auto& MSt = a.WorkMSt[r];
    auto& VSt = a.WorkVSt[r];

    if (b.support == 3 || b.support == 5) {
        // Spring-restrained ends: linear blend of the pinned case and the rigid partner,
        // each partner with its own end shear.
        const Rigid pin{0, q, L, b.E};
        const Rigid partner{b.support == 3 ? 2 : 1, q, L, b.E};
        const double v0Pin = pin.V0(), v0Partner = partner.V0();
        if (b.support == 3) {
            V[0] = Store(q * L / 2);
            V[50] = Store(-(q * L / 2));
            M[0] = Store(-b.s * q * L * L / 12);
            M[50] = M[0];
        } else {
            V[0] = Store(b.sPinned * v0Pin + b.s * v0Partner);
            V[50] = Store(b.sPinned * pin.VL(v0Pin) + b.s * partner.VL(v0Partner));
            M[0] = 0;
            M[50] = Store(b.s * partner.ML());
        }
        D[0] = 0;
        D[50] = 0;
        auto blend = [&](double pinned, double rigid) { return b.sPinned * pinned + b.s * rigid; };
        const Field fPin = FieldAt(pin, v0Pin, 0), fPartner = FieldAt(partner, v0Partner, 0);
        const bool ok = fPin.ok && fPartner.ok;
        if (ok) {
            PointValues mv{}, vv{}, dv{};
            for (std::size_t j = 1; j <= 49; ++j) {
                mv[j] = blend(fPin.M[j], fPartner.M[j]);
                vv[j] = blend(fPin.V[j], fPartner.V[j]);
                dv[j] = blend(fPin.D[j], fPartner.D[j]);
            }
            StoreLines(1, 49, Line{M, mv}, Line{V, vv}, Line{D, dv});
        }
        for (int j = ok ? 50 : 1; j <= 49; ++j) {
            const double x = detail::DiagramX(j, L);
            const float xf = static_cast<float>(x);
            M[j] = Store(blend(pin.M(x, v0Pin), partner.M(x, v0Partner)));
            V[j] = Store(blend(pin.V(x, v0Pin), partner.V(x, v0Partner)));
            D[j] = Store(blend(pin.D(xf, 0), partner.D(xf, 0)));
        }
        PointValues mSt{}, vSt{};
        for (int k = 0; k <= b.last; ++k) {
            const double x = detail::StationX(m, k, L);
            mSt[k] = blend(pin.M(x, v0Pin), partner.M(x, v0Partner));
            vSt[k] = blend(pin.V(x, v0Pin), partner.V(x, v0Partner));
        }
        StoreLines(0, b.last, Line{MSt, mSt}, Line{VSt, vSt});
        detail::EndStationsAsDiagram(m, M, V, MSt, VSt);
        return true;
    }

    const Rigid rc{b.support, q, L, b.E};
    V[0] = Store(rc.V0());
    V[50] = Store(rc.VL(V[0]));
    M[0] = Store(rc.M0());
    M[50] = Store(rc.ML());
    D[0] = 0;
    D[50] = Store(rc.DL());
    // The field takes the end values as stored.
    const double v0 = V[0];
    const double dL = D[50];
    const Field f = FieldAt(rc, v0, dL);
    if (f.ok) StoreLines(1, 49, Line{M, f.M}, Line{V, f.V}, Line{D, f.D});
    for (int j = f.ok ? 50 : 1; j <= 49; ++j) {
        const double x = detail::DiagramX(j, L);
        M[j] = Store(rc.M(x, v0));
        V[j] = Store(rc.V(x, v0));
        D[j] = Store(rc.D(static_cast<float>(x), dL));
    }
    PointValues mSt{}, vSt{};
    for (int k = 0; k <= b.last; ++k) {
        const double x = detail::StationX(m, k, L);
        mSt[k] = rc.M(x, v0);
        vSt[k] = rc.V(x, v0);
    }
    StoreLines(0, b.last, Line{MSt, mSt}, Line{VSt, vSt});
    detail::EndStationsAsDiagram(m, M, V, MSt, VSt);
    return true;
}

}  // namespace velkona::CMoment
