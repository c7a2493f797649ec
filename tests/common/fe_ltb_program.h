#pragma once
// The program's critical moments of a calculated I member against the tests' finite-element
// solution of the route its length factor stands for (common/fe_ltb_member.h), as ratios of the
// program's value to the elements': the whole member's critical factor, and each segment's Mcr
// between its restraints' true places.
#include <array>
#include <cmath>
#include <cstddef>
#include <string>

#include "common/fe_ltb_member.h"
#include "design/ltb/cvipping.h"
#include "model/model.h"

namespace velkona::testing::fe {

// The diagram's largest moment (kNm, with its sign) as lateral-torsional buckling reads it.
inline double ProgramPeak(const Model& m) {
    const double sagging = CVipping::SignedExtreme(m, 1), hogging = CVipping::SignedExtreme(m, -1);
    return std::fabs(sagging) >= std::fabs(hogging) ? sagging : hogging;
}

// The whole member's critical factor as the program reads it: the Mcr of the reading of the
// largest moment (of its sign, where the member is read for each sign) over that moment.
inline double ProgramFactor(const Model& calculated) {
    Model m = calculated;
    const double peak = ProgramPeak(calculated);
    const int sign = CVipping::MomentSignsToRead(calculated).count == 2 ? (peak > 0 ? 1 : -1) : 0;
    const CVipping::MomentSignReading reading(sign);
    m.analysis.MyEdGov = static_cast<float>(peak);
    CVipping::CalcLtb(m);
    return m.design.Mcr / 1e6 / std::fabs(m.analysis.MyEdGov);
}

// The elements' critical factor of the calculated whole member for its length factor (n elements).
inline double ElementsFactor(const Model& m, int n = 64) {
    return RouteFactor(SectionOf(m), MemberStretchOf(m), m.member.LtbLengthFactor, n);
}

// The largest ratio of the program's value to the elements' and where it stands.
struct Worst {
    double ratio = 0;
    std::string where;
    void Take(double r, const std::string& at) {
        if (r > ratio) ratio = r, where = at;
    }
};

// The segments of a calculated member with restraints: each segment's Mcr over the elements'
// factor times its largest moment over the true stretch; the governing segment's critical factor
// (Mcr over the moment it reads) over that stretch's; and, where the member is read for each
// sign of its moments, each segment's reading of a sign (its critical factor times its largest
// moment of that sign, MomentSignReading) over the elements' factor times that moment.
// The program reads its moments off the analysis's diagram, which differs from the statics of
// the loads by `mismatch` (N mm, DiagramMismatch at the points, and so between them: the program
// reads there the points' straight line plus the loads between them): a partial load analysed
// as forces at the centres of its strips bends the diagram at the points by up to q s^2 / 8, a
// large part of a small moment of one sign beside it. A reading's Mcr is its critical factor
// times the moment the check reads with it, so each moment here is taken that much larger.
// `elements`: the elements of each segment's solution.
inline Worst SegmentRatios(const Model& m, double mismatch = 0, int elements = 64) {
    Worst worst;
    const int n = m.design.LateralRestraintCountUsed;
    const Section sec = SectionOf(m);
    const Stretch member = MemberStretchOf(m);
    std::array<double, 7> factor{};
    for (int i = 0; i <= n; ++i) {
        const Stretch s = SegmentOf(member, i, n);
        const auto at = static_cast<std::size_t>(i);
        factor[at] = RouteFactor(sec, s, m.member.LtbLengthFactor, elements);
        if (factor[at] > 0) worst.Take(m.design.SegmentMcr[at] / (factor[at] * (s.PeakMoment() + mismatch)), "segment " + std::to_string(i));
    }
    const auto g = static_cast<std::size_t>(m.member.LtbGoverningIndex);
    if (factor[g] > 0 && m.analysis.MyEdGov != 0)
        worst.Take(m.design.Mcr / 1e6 / std::fabs(m.analysis.MyEdGov) / factor[g], "the governing segment " + std::to_string(g));
    if (CVipping::MomentSignsToRead(m).count != 2) return worst;
    for (const int sign : {1, -1}) {
        Model read = m;
        const CVipping::MomentSignReading reading(sign);
        CVipping::CalcLtb(read);
        for (int i = 0; i <= n; ++i) {
            const auto at = static_cast<std::size_t>(i);
            const double moment = SegmentOf(member, i, n).PeakMoment(sign);
            // A reading that finds no moment of its sign keeps the segment's own Mcr and reads
            // nothing against it; a reading of the segment's larger sign is the Mcr above.
            if (read.design.SegmentMcr[at] == m.design.SegmentMcr[at]) continue;
            if (!(moment > 1e-6 * member.PeakMoment()) || !(factor[at] > 0)) continue;
            worst.Take(read.design.SegmentMcr[at] / (factor[at] * (moment + mismatch)),
                       "segment " + std::to_string(i) + ", its moments of sign " + std::to_string(sign));
        }
    }
    return worst;
}

}  // namespace velkona::testing::fe
