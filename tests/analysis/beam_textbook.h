#pragma once
// Textbook beam formulas (standard handbook forms) for checking the closed-form solutions,
// and a small model factory. Loads in kN and kN/m, lengths in m; the deflection factor F is
// in kN*m^3, so that w [mm] = F * 1e12 / (E [N/mm^2] * I [mm^4]).
#include <memory>

#include "analysis/cmoment.h"
#include "model/model.h"

namespace beamtest {

struct Result {
    double V;  // kN, in the program's convention (cantilever: minus the load beyond x)
    double M;  // kNm, sagging positive
    double F;  // kN*m^3
};

// Uniform load q over the whole span, rigid cases 0 (pinned-pinned), 1 (pinned at 0, fixed
// at L), 2 (fixed-fixed), 4 (cantilever fixed at 0).
inline Result UniformRigid(int c, double q, double L, double x) {
    switch (c) {
    case 0: {
        const double ra = q * L / 2;
        return {ra - q * x, q * x * (L - x) / 2, q * x * (L * L * L - 2 * L * x * x + x * x * x) / 24};
    }
    case 1: {
        const double ra = 3 * q * L / 8;
        return {ra - q * x, ra * x - q * x * x / 2, q * x * (L - x) * (L - x) * (L + 2 * x) / 48};
    }
    case 2: {
        const double ra = q * L / 2;
        return {ra - q * x, q * (6 * L * x - 6 * x * x - L * L) / 12, q * x * x * (L - x) * (L - x) / 24};
    }
    default:
        return {-q * (L - x), -q * (L - x) * (L - x) / 2, q * x * x * (6 * L * L - 4 * L * x + x * x) / 24};
    }
}

// Point force P at a; `left` selects the segment 0..a (needed only exactly at x = a).
inline Result PointRigid(int c, double P, double a, double L, double x, bool left) {
    const double b = L - a;
    switch (c) {
    case 0: {
        const double ra = P * b / L;
        if (left) return {ra, ra * x, P * b * x * (L * L - b * b - x * x) / (6 * L)};
        const double u = L - x;
        return {ra - P, P * a * u / L, P * a * u * (L * L - a * a - u * u) / (6 * L)};
    }
    case 1: {
        const double ra = P * b * b * (3 * L - b) / (2 * L * L * L);
        if (left) return {ra, ra * x, P * b * b * x * (3 * a * L * L - 2 * L * x * x - a * x * x) / (12 * L * L * L)};
        return {ra - P, ra * x - P * (x - a),
                P * a * (L - x) * (L - x) * (3 * L * L * x - a * a * x - 2 * a * a * L) / (12 * L * L * L)};
    }
    case 2: {
        const double ra = P * b * b * (3 * a + b) / (L * L * L);
        const double ma = -P * a * b * b / (L * L);
        if (left) return {ra, ma + ra * x, P * b * b * x * x * (3 * a * L - (3 * a + b) * x) / (6 * L * L * L)};
        const double u = L - x;
        return {ra - P, ma + ra * x - P * (x - a), P * a * a * u * u * (3 * b * L - (3 * b + a) * u) / (6 * L * L * L)};
    }
    default:
        if (left) return {-P, -P * (a - x), P * x * x * (3 * a - x) / 6};
        return {0, 0, P * a * a * (3 * x - a) / 6};
    }
}

// Spring-restrained cases as the program models them: case 3 blends pinned-pinned with
// fixed-fixed, case 5 pinned-pinned with pinned/fixed, by the spring restraint S in percent.
template <class Rigid>
Result Blended(int support, int S, Rigid rigid) {
    if (support != 3 && support != 5) return rigid(support);
    const double s = S / 100.0;
    const Result p = rigid(0), r = rigid(support == 3 ? 2 : 1);
    return {(1 - s) * p.V + s * r.V, (1 - s) * p.M + s * r.M, (1 - s) * p.F + s * r.F};
}

inline Result Uniform(int support, int S, double q, double L, double x) {
    return Blended(support, S, [&](int c) { return UniformRigid(c, q, L, x); });
}
inline Result Point(int support, int S, double P, double a, double L, double x, bool left) {
    return Blended(support, S, [&](int c) { return PointRigid(c, P, a, L, x, left); });
}

// Deflection in mm of a textbook factor.
inline double Mm(double F, double E, double I) { return F * 1e12 / (E * I); }
// Deflection in mm of a stored work value.
inline double Mm(float work, double I) { return work * 1e-12 / I; }

// A member in loads mode with automatic check stations (set from the point-load positions
// already in the model, none by default).
inline std::unique_ptr<velkona::Model> MakeBeam(float L, float E, int16_t support, int16_t S = 0) {
    auto m = std::make_unique<velkona::Model>();
    m->member.MemberLength = L;
    m->material.EModulus = E;
    m->member.SupportCase = support;
    m->member.SpringRestraintPct = S;
    m->loads.LoadInputMode = 1;  // the load tables are in force
    velkona::CMoment::SetCheckStations(*m);
    return m;
}

}  // namespace beamtest
