#pragma once
// A calculated I member as the tests' finite-element solution (common/fe_ltb.h) takes it: the
// program's section constants (E, G = E/2.6, Iz, It, Iw, the mono-symmetry zj of each flange
// compressed), the load level's height above the shear centre from the section's dimensions,
// and the governing combination's loads along the member at their places, with the end
// moments its supports take under those loads (fixity and springs, by compatibility) and the
// straight line between them.
// The routes a length factor stands for, over the whole member or over a segment between
// lateral restraints at their true places i L / (n + 1).
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "common/fe_ltb.h"
#include "model/model.h"
#include "model/profile_type.h"
#include "model/profile_type_table.h"

namespace velkona::testing::fe {

inline bool SingleSymmetric(const Model& m) { return TypeRules(m.profile.ProfileType).mcr == McrRule::MonoSymmetricI; }

inline Section SectionOf(const Model& m) {
    const double E = m.material.EModulus, G = E / 2.6;
    Section s{E * m.props.Iz, E * m.props.Iw, G * m.props.It, 0, 0};
    if (SingleSymmetric(m)) {
        s.zjTop = m.props.ZjTop;
        s.zjBot = m.props.ZjBot;
    }
    return s;
}

// The load level's height above the shear centre (mm): the top flange's outer face, the
// centroid, the bottom flange's outer face or the typed height above the centroid; the
// single-symmetric I's shear centre lies Zs above its centroid, at EzElastic above its underside.
inline double LoadHeightOf(const Model& m) {
    const bool mono = SingleSymmetric(m);
    const double h = m.geom.SecH, below = mono ? m.props.EzElastic : h / 2;  // the centroid above the underside
    double za = 0;
    switch (m.member.LoadLevel) {
    case 1: za = h - below; break;
    case 2: za = 0; break;
    case 3: za = -below; break;
    default: za = m.member.Za; break;
    }
    return za - (mono ? m.props.Zs : 0.0);
}

// The end moments of the member's supports under the stretch's own loads: pinned (0), fixed at
// the right end (1), fixed at both (2), and a spring's share S / 100 of the fixed end's moments
// beside a pin (3: both ends, 5: the right one), as the analysis blends them; the cantilever (4)
// keeps the analysis's.
inline Stretch WithSupportEnds(const Model& m, Stretch s) {
    const int16_t support = m.member.SupportCase;
    if (support == 4) return s;
    const bool both = support == 2 || support == 3;
    Stretch fixed = WithFixedEnds(s, both, support != 0);
    const double share = support == 3 || support == 5 ? m.member.SpringRestraintPct / 100.0 : 1.0;
    fixed.mLeft *= share;
    fixed.mRight *= share;
    return fixed;
}

// The member's stretch under the governing combination's loads in the z plane (kN, kN/m, kNm,
// m, downward positive; an applied moment steps the diagram by its value from left to right),
// all at the load level's height, with its supports' end moments under those loads
// (WithSupportEnds): the analysis's but for its strips of a partial load, whose end moments lie
// a little off the load's own (by 1/800 of a uniform load's fixed-end moments).
inline Stretch MemberStretchOf(const Model& m) {
    const Loads& l = m.loadsCombined;
    const double L = m.member.MemberLength * 1000.0, zg = LoadHeightOf(m);
    Stretch s;
    s.length = L;
    s.mLeft = m.analysis.MyDiagram[0] * 1e6;
    s.mRight = m.analysis.MyDiagram[50] * 1e6;
    for (std::size_t i = 0; i < l.UniformLoad.size(); ++i)
        if (l.UniformLoad[i] != 0 && l.UniformLoadDir[i] != 0)
            s.partials.push_back({l.UniformLoad[i], l.UniformLoad[i], 0, L, zg});
    for (std::size_t i = 1; i < l.PartialLoadQ1.size(); ++i) {
        if (l.PartialLoadDir[i] == 0 || (l.PartialLoadQ1[i] == 0 && l.PartialLoadQ2[i] == 0)) continue;
        const double a = l.PartialLoadX1[i] * 1000.0, b = l.PartialLoadX2[i] * 1000.0;
        const double from = std::clamp(std::min(a, b), 0.0, L), to = std::clamp(std::max(a, b), 0.0, L);
        if (!(to > from)) continue;
        // The intensities stand at X1 and X2 as typed; cut to the member.
        const auto at = [&](double x) { return l.PartialLoadQ1[i] + (l.PartialLoadQ2[i] - l.PartialLoadQ1[i]) * (x - a) / (b - a); };
        s.partials.push_back({at(from), at(to), from, to, zg});
    }
    for (std::size_t i = 1; i < l.PointLoad.size(); ++i) {
        if (l.PointLoad[i] == 0 || l.PointLoadDir[i] == 0) continue;
        const double x = l.PointLoadX[i] * 1000.0;
        const bool inside = x > 0 && x < L;
        // A force on a support goes into it; a moment there turns the member's end as far as
        // the support lets it (WithSupportEnds; the cantilever keeps the analysis's ends).
        const bool atEnd = (x == 0 || x == L) && m.member.SupportCase != 4;
        if (l.PointLoadIsMoment[i] != 0 && (inside || atEnd))
            s.couples.push_back({l.PointLoad[i] * 1e6, x});
        else if (l.PointLoadIsMoment[i] == 0 && inside)
            s.forces.push_back({l.PointLoad[i] * 1e3, x, zg});
    }
    return WithSupportEnds(m, s);
}

// The largest difference (kNm) between the stretch's diagram and the analysis's 51 points,
// each point read on both sides of a couple standing on it.
inline double DiagramMismatch(const Model& m, const Stretch& s) {
    double worst = 0;
    for (int j = 0; j <= 50; ++j) {
        const double x = s.length * j / 50, mine = m.analysis.MyDiagram[static_cast<std::size_t>(j)];
        worst = std::max(worst, std::min(std::fabs(s.Moment(x, -1) / 1e6 - mine), std::fabs(s.Moment(x, 1) / 1e6 - mine)));
    }
    return worst;
}

// How far (kNm) the analysis's diagram may stand from the statics of the stretch's partial loads:
// the analysis takes each as 20 forces at the centres of its strips, and within a strip of width
// s under q its moment differs by up to q s^2 / 8 (half of this).
inline double StripsMismatch(const Stretch& s) {
    double strips = 0;
    for (const Partial& q : s.partials)
        strips += std::max(std::fabs(q.q1), std::fabs(q.q2)) * std::pow((q.to - q.from) / 1000 / 20, 2) / 4;
    return strips;
}

// The critical factor of a stretch for the length factor k: forks over k l for k >= 1, both ends
// held over l for k < 1 (k = 0.5 itself, and the most any fixity gives for 0.5 < k < 1).
inline double RouteFactor(const Section& sec, const Stretch& s, double k, int n = 64) {
    if (k >= 1) return CriticalFactor(sec, s.Stretched(k), Ends::Forks, n);
    return CriticalFactor(sec, s, Ends::Held, n);
}

// Segment i of n + 1 between restraints at their true places.
inline Stretch SegmentOf(const Stretch& member, int i, int restraints) {
    const double l = member.length / (restraints + 1);
    return member.Part(i * l, (i + 1) * l);
}

}  // namespace velkona::testing::fe
