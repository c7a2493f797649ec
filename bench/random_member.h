#pragma once
// Seeded random members for finding the slowest recalculations: every registered section
// type, lengths up to 15 m, the lateral-torsional buckling check mostly on with any length
// factor (offered or typed), load level and moment factors, loads of both signs in both planes,
// every combination method. Not a test: what one seed builds may change as the generator does.
#include <cstdint>
#include <memory>
#include <vector>

#include "bench_members.h"
#include "design/profile_family.h"
#include "property/random_draws.h"

namespace velkona::bench {

// A load: none half the time, else up to `scale`, now and then against it.
inline float RandomLoad(testing::Random& r, double scale) { return r.Chance(0.5) ? 0.0f : r.Real(-0.4 * scale, scale); }

inline std::unique_ptr<Model> RandomMember(std::uint32_t seed) {
    auto m = NewProject();
    if (!m) return m;
    testing::Random r(seed);
    const std::vector<int16_t> codes = Families().Codes();
    testing::RandomRow(*m, codes[static_cast<std::size_t>(r.Int(0, static_cast<int>(codes.size()) - 1))], r);
    MemberSettings& s = m->member;
    s.MemberLength = r.Real(0.5, 15);
    s.SupportCase = static_cast<int16_t>(r.Int(0, 5));
    s.SpringRestraintPct = static_cast<int16_t>(r.Int(0, 100));
    s.LtbCheckOn = static_cast<int16_t>(r.Chance(0.8));
    s.LtbLengthFactor = r.Pick({0.5f, 0.7f, 1.0f, 2.0f, r.Real(0.5, 2), static_cast<float>(r.Int(50, 200)) / 100});
    s.LateralRestraintCount = static_cast<int16_t>(r.Chance(0.8) ? 0 : r.Int(1, 4));
    s.LtbMethod = static_cast<int16_t>(r.Int(2, 3));
    testing::RandomMomentFactors(s, r, 0.15, 0.2);
    Loads& l = m->loads;
    testing::RemoveLoads(l);
    l.LoadInputMode = static_cast<int16_t>(r.Chance(0.85));
    l.SelfWeightOn = static_cast<int16_t>(r.Int(0, 1));
    l.EndForceN = RandomLoad(r, 300);
    for (std::size_t e = 1; e <= 2; ++e) {
        l.EndMy[e] = RandomLoad(r, 200);
        l.EndVz[e] = RandomLoad(r, 100);
    }
    for (std::size_t i = 1; i <= 3; ++i) {
        l.AxialLoad[i] = RandomLoad(r, 200);
        l.AxialLoadCase[i] = static_cast<float>(r.Int(0, 2));
        l.UniformLoad[i] = RandomLoad(r, 15);
        l.UniformLoadCase[i] = static_cast<int16_t>(r.Int(0, 2));
        l.UniformLoadDir[i] = static_cast<int16_t>(r.Chance(0.8));
        l.PartialLoadQ1[i] = RandomLoad(r, 20);
        l.PartialLoadQ2[i] = RandomLoad(r, 20);
        l.PartialLoadX1[i] = r.Real(0, s.MemberLength);
        l.PartialLoadX2[i] = r.Real(0, s.MemberLength);
        l.PartialLoadCase[i] = static_cast<float>(r.Int(0, 2));
        l.PartialLoadDir[i] = static_cast<float>(r.Chance(0.8));
    }
    for (std::size_t i = 1; i <= 8; ++i) {
        if (r.Chance(0.5)) continue;
        l.PointLoad[i] = RandomLoad(r, 60);
        l.PointLoadX[i] = r.Real(0, s.MemberLength);
        l.PointLoadIsMoment[i] = static_cast<int16_t>(r.Chance(0.2));
        l.PointLoadCase[i] = static_cast<int16_t>(r.Int(0, 2));
        l.PointLoadDir[i] = static_cast<int16_t>(r.Chance(0.8));
    }
    LoadCombination& c = m->comb;
    c.AnnexIndex = static_cast<int16_t>(r.Int(0, c.AnnexUpper));
    c.LoadCombination = static_cast<int16_t>(r.Int(0, 5));
    c.InteractionMethod = static_cast<int16_t>(r.Int(1, 2));
    testing::RandomCombinationFactors(c, r);
    return m;
}

}  // namespace velkona::bench
