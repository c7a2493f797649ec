#pragma once
// Helpers shared by the closed-form beam solutions of CMoment (not part of its interface).
#include <cstdint>

#include "model/model.h"
#include "model/vberror.h"

namespace velkona::CMoment::detail {

inline constexpr const char* kLengthCause = "Member length must be greater than 0. ";
inline constexpr const char* kModulusCause = "Modulus of elasticity must be greater than 0. ";
inline constexpr const char* kRangeCause = "Member analysis result out of range. ";

// Deflection work values are deflection * I * 1e12: the beam formulas in N and mm, with
// their denominator c*E scaled by 1e-12 so that the work values stay in float range.
inline constexpr double kDenomScale = 1e-12;
// kN * m^3 -> N * mm^3.
inline constexpr double kKnM3 = 1e12;

// The member values every solution reads, checked once: a solution divides by L and E.
struct Beam {
    double L;          // m
    double E;          // N/mm^2
    int16_t support;   // SupportCase
    double s;          // spring restraint S/100, weight of the rigid partner
    double sPinned;    // (100 - S)/100, weight of the pinned case
    int16_t last;      // LastStation
};

inline Beam ReadBeam(const Model& m) {
    Beam b{};
    b.L = m.member.MemberLength;
    b.E = m.material.EModulus;
    if (!(b.L > 0.0)) throw vb::VbError(vb::kDivisionByZero, kLengthCause);
    if (!(b.E > 0.0)) throw vb::VbError(vb::kDivisionByZero, kModulusCause);
    b.support = m.member.SupportCase;
    b.s = m.member.SpringRestraintPct / 100.0;
    b.sPinned = (100 - m.member.SpringRestraintPct) / 100.0;
    b.last = m.analysis.LastStation;
    // Stations live at StationXL(0..40).
    vb::CheckIndex(b.last, -1, 40, "Too many check stations. ");
    return b;
}

inline bool ValidSupportCase(int16_t c) { return c >= 0 && c <= 5; }

// Every result goes through here: rounded to 32 bits, never inf or NaN.
inline float Store(double v) { return vb::ToSingle(v, kRangeCause); }

// Diagram point j at x = (j/50)*L, formed in 64 bits.
inline double DiagramX(int j, double L) { return (j / 50.0) * L; }

// Check station k at x = L*StationXL(k), rounded to 32 bits.
inline float StationX(const Model& m, int k, double L) {
    return static_cast<float>(L * m.analysis.StationXL[static_cast<std::size_t>(k)]);
}

}  // namespace velkona::CMoment::detail
