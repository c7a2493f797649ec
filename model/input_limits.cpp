#include "model/input_limits.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <string_view>

#include "model/material.h"
#include "model/profile_type.h"
#include "model/vberror.h"

namespace velkona::input_limits {

namespace {

// A value as the cause shows it: up to six digits, an exponent written "E". A value that is
// no finite number (only a damaged file can hold one) is named as such, never as "inf".
std::string Shown(double v) {
    if (std::isnan(v)) return "no number";
    if (std::isinf(v)) return v > 0 ? "above 3.4E+38" : "below -3.4E+38";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    std::string s(buf);
    for (char& c : s)
        if (c == 'e') c = 'E';
    return s;
}

// A value in single precision for the comparisons only, beyond its range as an infinity of
// its sign (an unbounded side of a range compares as "no limit"); never stored or shown.
float Single(double v) {
    if (v > std::numeric_limits<float>::max()) return std::numeric_limits<float>::infinity();
    if (v < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(v);
}

std::string WithUnit(double v, const char* unit) { return Shown(v) + (*unit ? std::string(" ") + unit : ""); }

// "<place>: <name> = <value> must not exceed <max>. " when the value breaks the range.
// Compared in single precision, as the boxes compare what they store (a typed 1.2 is 1.2f);
// a value that is not a number breaks every range.
// The text is formed only for a value that breaks its range: the check runs at every
// calculation, and nearly every value is within.
std::optional<std::string> Breach(const char* place, std::string_view name, double value, const Range& r,
                                  const char* unit = "") {
    const float v = Single(value);
    const bool low = !(v >= Single(r.min));
    if (!low && v <= Single(r.max)) return std::nullopt;
    const std::string head = std::string(place) + ": " + std::string(name) + " = " + WithUnit(value, unit);
    if (low) return head + " must be at least " + WithUnit(r.min, unit) + ". ";
    return head + " must not exceed " + WithUnit(r.max, unit) + ". ";
}

// A position on the member, from 0 on. One beyond the end (the member shortened after it was
// typed) calculates: a load's part beyond does not act, a calculation point is taken at the
// end, and the results name them.
std::optional<std::string> Position(const char* place, float x, const auto& name) {
    if (!(x >= 0)) return std::string(place) + ": " + name() + " = " + WithUnit(x, "m") + " must be at least 0 m. ";
    return std::nullopt;
}

std::optional<std::string> MemberBreach(const Model& m) {
    const MemberSettings& s = m.member;
    const char* place = "Member";
    if (auto b = Breach(place, "L", s.MemberLength, kMemberLength, "m")) return b;
    // The option "no buckling about this axis" stores its own factor, below the box's limit.
    const bool freeY = s.BucklingFactorY == kNoBucklingFactor;
    const bool freeZ = s.BucklingFactorZ == kNoBucklingFactor;
    if (!freeY)
        if (auto b = Breach(place, "buckling length factor Y-axis", s.BucklingFactorY, kBucklingFactorY)) return b;
    if (!freeZ)
        if (auto b = Breach(place, "buckling length factor Z-axis", s.BucklingFactorZ, kBucklingFactorZ)) return b;
    if (IsSpringSupport(s.SupportCase))
        if (auto b = Breach(place, "spring restraint", s.SpringRestraintPct, kSpringRestraint, "%")) return b;
    if (TypedYieldStrength(m.material))
        if (auto b = Breach("Material", "fy", m.material.Fy, kYieldStrength, "N/mm2")) return b;
    if (s.DeflectionCheckOn)
        if (auto b = Breach("Deflection control", "L/n with n", m.comb.DeflectionLimit, kDeflectionLimit)) return b;
    return std::nullopt;
}

std::optional<std::string> SetupBreach(const Model& m) {
    const LoadCombination& c = m.comb;
    const char* place = "Setup";
    if (auto b = Breach(place, "gammaM0", c.GammaM0, kGammaM0)) return b;
    if (auto b = Breach(place, "gammaM1", c.GammaM1, kGammaM1)) return b;
    if (auto b = Breach(place, "eta", c.Eta, kEta)) return b;
    if (auto b = Breach(place, "lambdaLT,0 of rolled sections", c.LambdaLT0Rolled, kLambdaLT0)) return b;
    if (auto b = Breach(place, "beta of rolled sections", c.BetaRolled, kBeta)) return b;
    if (auto b = Breach(place, "lambdaLT,0 of welded sections", c.LambdaLT0Welded, kLambdaLT0)) return b;
    if (auto b = Breach(place, "beta of welded sections", c.BetaWelded, kBeta)) return b;
    if (auto b = Breach(place, "E-modulus", m.material.EModulus, kEModulus, "N/mm2")) return b;
    // The load factors of the user's own combination count only when it is chosen.
    if (c.LoadCombination == 4) {
        const std::pair<const char*, float> factors[] = {{"ULS factor G", c.UlsFactorG},   {"ULS factor Q1", c.UlsFactorQ1},
                                                         {"ULS factor Q2", c.UlsFactorQ2}, {"SLS factor G", c.SlsFactorG},
                                                         {"SLS factor Q1", c.SlsFactorQ1}, {"SLS factor Q2", c.SlsFactorQ2}};
        for (const auto& [name, value] : factors)
            if (auto b = Breach(place, name, value, kLoadFactor)) return b;
    }
    return std::nullopt;
}

std::optional<std::string> LtbBreach(const Model& m) {
    const MemberSettings& s = m.member;
    const char* place = "Lateral-torsional buckling";
    // A check switched off stores a factor of its own (0.001); a larger one is judged all the
    // same, since the torsional buckling length follows it.
    const Range k = s.LtbCheckOn != 0 ? kLtbLengthFactor : Range{0, kLtbLengthFactor.max, kLtbLengthFactor.text};
    if (auto b = Breach(place, "length factor k", s.LtbLengthFactor, k)) return b;
    if (s.ManualCFactors && s.LtbCheckOn != 0) {
        if (auto b = Breach(place, "C1", s.ManualC1, kManualC1)) return b;
        if (auto b = Breach(place, "C2", s.ManualC2, kManualC2)) return b;
        if (auto b = Breach(place, "C3", s.ManualC3, kManualC3)) return b;
    }
    return std::nullopt;
}

std::optional<std::string> PositionBreach(const Model& m) {
    const Loads& l = m.loads;
    if (l.LoadInputMode == 1) {
        // An empty row's position is no load's.
        for (int i = 1; i <= 8; ++i)
            if (l.PointLoad[i] != 0)
                if (auto b = Position("Loads", l.PointLoadX[i], [i] { return "point load " + std::to_string(i) + " at x"; }))
                    return b;
        for (int i = 1; i <= 3; ++i) {
            if (l.PartialLoadQ1[i] == 0 && l.PartialLoadQ2[i] == 0) continue;
            const auto row = [i](const char* end) { return "trapezoidal load " + std::to_string(i) + end; };
            if (auto b = Position("Loads", l.PartialLoadX1[i], [&] { return row(" x1"); })) return b;
            if (auto b = Position("Loads", l.PartialLoadX2[i], [&] { return row(" x2"); })) return b;
        }
    }
    const MemberSettings& s = m.member;
    if (s.CalcPointsOn != 0) {
        const int count = (s.CalcPointsCount == 1 || s.CalcPointsCount == 2) ? s.CalcPointsCount : 3;
        for (int k = 1; k <= count; ++k) {
            if (auto b = Position("Calculation points", s.CalcPointX[static_cast<size_t>(k)],
                                  [k] { return "x" + std::to_string(k); }))
                return b;
        }
    }
    return std::nullopt;
}

std::optional<std::string> SectionOptionBreach(const Model& m, const Uses& uses) {
    if (uses.webStiffeners && m.member.WebStiffeners != 0)
        if (auto b = Breach("Web stiffeners", "spacing a", m.member.StiffenerSpacing, kStiffenerSpacing, "mm")) return b;
    if (m.profile.ProfileType == kHSQ && m.profile.FlangeLoadOff == 0)
        if (auto b = Breach("HSQ beam", "load on one flange", m.dims.MaxFlangeLoadPct, kFlangeLoadPct, "%")) return b;
    return std::nullopt;
}

}  // namespace

bool Within(double value, const Range& range) {
    const float v = Single(value);
    return v >= Single(range.min) && v <= Single(range.max);
}

bool TypedYieldStrength(const Material& mat) {
    return !(mat.SteelGrade >= 0 && mat.SteelGrade < mat.MaterialCount && mat.SteelGrade < velkonabas::kMaterialRows);
}

std::string FirstBreach(const Model& m, const Uses& uses) {
    for (auto* part : {&MemberBreach, &SetupBreach, &LtbBreach, &PositionBreach})
        if (auto b = part(m)) return *b;
    if (auto b = SectionOptionBreach(m, uses)) return *b;
    return {};
}

void Check(const Model& m, const Uses& uses) {
    const std::string cause = FirstBreach(m, uses);
    if (!cause.empty()) throw vb::VbError(vb::kInvalidArgument, cause);
}

}  // namespace velkona::input_limits
