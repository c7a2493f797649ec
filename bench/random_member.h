#pragma once
// Seeded random members for finding the slowest recalculations: every registered section
// type, lengths up to 15 m, the lateral-torsional buckling check mostly on with any length
// factor (offered or typed), load level and moment factors, loads of both signs in both planes,
// every combination method. Not a test: what one seed builds may change as the generator does.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <random>

#include "bench_members.h"
#include "design/profile_family.h"

namespace velkona::bench {

// Draws of one seed.
class Draws {
public:
    explicit Draws(std::uint32_t seed) : rng_(seed) {}
    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    float Real(double lo, double hi) { return static_cast<float>(std::uniform_real_distribution<double>(lo, hi)(rng_)); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(rng_); }
    float Load(double scale) { return Chance(0.5) ? 0.0f : Real(-0.4 * scale, scale); }
    template <class T>
    T Pick(std::initializer_list<T> values) {
        return *(values.begin() + Int(0, static_cast<int>(values.size()) - 1));
    }

private:
    std::mt19937 rng_;
};

inline std::unique_ptr<Model> RandomMember(std::uint32_t seed) {
    auto m = NewProject();
    if (!m) return m;
    Draws r(seed);
    const std::vector<int16_t> codes = Families().Codes();
    ProfileSelection& p = m->profile;
    p.ProfileType = codes[static_cast<std::size_t>(r.Int(0, static_cast<int>(codes.size()) - 1))];
    const int rows = static_cast<int>(Families().Get(p.ProfileType).FillList(*m).size());
    const auto row = static_cast<int16_t>(rows > 0 ? r.Int(0, rows - 1) : 0);
    for (int16_t* f : {&p.RowHEA, &p.RowHEB, &p.RowHEM, &p.RowIPE, &p.RowUPE, &p.RowINP, &p.RowUNP, &p.RowSHS,
                       &p.RowRHS, &p.RowCFSHS, &p.RowCFRHS, &p.RowLEqual, &p.RowLUnequal, &p.RowUB, &p.RowUC,
                       &p.RowUBP, &p.RowJ, &p.RowPFC, &p.RowCH, &p.PlateLIndex, &p.PlateBfIndex})
        *f = row;
    MemberSettings& s = m->member;
    s.MemberLength = r.Real(0.5, 15);
    s.SupportCase = static_cast<int16_t>(r.Int(0, 5));
    s.SpringRestraintPct = static_cast<int16_t>(r.Int(0, 100));
    s.LtbCheckOn = static_cast<int16_t>(r.Chance(0.8));
    s.LtbLengthFactor = r.Pick({0.5f, 0.7f, 1.0f, 2.0f, r.Real(0.5, 2), static_cast<float>(r.Int(50, 200)) / 100});
    s.LateralRestraintCount = static_cast<int16_t>(r.Chance(0.8) ? 0 : r.Int(1, 4));
    s.LtbMethod = static_cast<int16_t>(r.Int(2, 3));
    s.ManualCFactors = r.Chance(0.15);
    s.ManualC1 = r.Real(1, 2.5);
    s.ManualC2 = r.Real(0, 1);
    s.ManualC3 = r.Real(0, 1);
    s.AltC1 = r.Chance(0.2);
    s.LoadLevel = static_cast<int16_t>(r.Int(1, 4));
    s.Za = r.Real(-300, 300);
    Loads& l = m->loads;
    testing::RemoveLoads(l);
    l.LoadInputMode = static_cast<int16_t>(r.Chance(0.85));
    l.SelfWeightOn = static_cast<int16_t>(r.Int(0, 1));
    l.EndForceN = r.Load(300);
    for (std::size_t e = 1; e <= 2; ++e) {
        l.EndMy[e] = r.Load(200);
        l.EndVz[e] = r.Load(100);
    }
    for (std::size_t i = 1; i <= 3; ++i) {
        l.AxialLoad[i] = r.Load(200);
        l.AxialLoadCase[i] = static_cast<float>(r.Int(0, 2));
        l.UniformLoad[i] = r.Load(15);
        l.UniformLoadCase[i] = static_cast<int16_t>(r.Int(0, 2));
        l.UniformLoadDir[i] = static_cast<int16_t>(r.Chance(0.8));
        l.PartialLoadQ1[i] = r.Load(20);
        l.PartialLoadQ2[i] = r.Load(20);
        l.PartialLoadX1[i] = r.Real(0, s.MemberLength);
        l.PartialLoadX2[i] = r.Real(0, s.MemberLength);
        l.PartialLoadCase[i] = static_cast<float>(r.Int(0, 2));
        l.PartialLoadDir[i] = static_cast<float>(r.Chance(0.8));
    }
    for (std::size_t i = 1; i <= 8; ++i) {
        if (r.Chance(0.5)) continue;
        l.PointLoad[i] = r.Load(60);
        l.PointLoadX[i] = r.Real(0, s.MemberLength);
        l.PointLoadIsMoment[i] = static_cast<int16_t>(r.Chance(0.2));
        l.PointLoadCase[i] = static_cast<int16_t>(r.Int(0, 2));
        l.PointLoadDir[i] = static_cast<int16_t>(r.Chance(0.8));
    }
    LoadCombination& c = m->comb;
    c.AnnexIndex = static_cast<int16_t>(r.Int(0, c.AnnexUpper));
    c.LoadCombination = static_cast<int16_t>(r.Int(0, 5));
    c.InteractionMethod = static_cast<int16_t>(r.Int(1, 2));
    c.PsiIndexQ1 = static_cast<int16_t>(r.Int(0, 9));
    c.PsiIndexQ2 = static_cast<int16_t>(r.Int(0, 9));
    c.UlsFactorG = r.Real(1, 1.35);
    c.UlsFactorQ1 = r.Real(1, 1.5);
    c.UlsFactorQ2 = r.Real(1, 1.5);
    return m;
}

}  // namespace velkona::bench
