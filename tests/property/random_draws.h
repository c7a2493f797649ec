#pragma once
// The random draws of the seeded sweeps and of the benchmarks' random members: the numbers, a
// sweep's size, a family's row, the moment factors and the combination's factors. Free of the test framework and of the
// calculation's setup, so that the benchmarks draw as the tests do.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <random>

#include "design/profile_family.h"
#include "model/model.h"

namespace velkona::testing {

class Random {
public:
    explicit Random(std::uint32_t seed) : rng_(seed) {}
    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    float Real(double lo, double hi) { return static_cast<float>(std::uniform_real_distribution<double>(lo, hi)(rng_)); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(rng_); }
    // A load value: mostly none, else a few tens, now and then negative.
    float Load(double scale) { return Chance(0.5) ? 0.0f : Real(-0.3 * scale, scale); }
    template <class T>
    T Pick(std::initializer_list<T> values) {
        return *(values.begin() + Int(0, static_cast<int>(values.size()) - 1));
    }

private:
    std::mt19937 rng_;
};

// A sweep's size: `n`, times VELKONA_SWEEP_SCALE when that is set (a longer run by hand).
inline int SweepSize(int n) {
    const char* scale = std::getenv("VELKONA_SWEEP_SCALE");
    return scale ? n * std::max(1, std::atoi(scale)) : n;
}

// Section type `code` with a random row of its table in every row field, so that the
// family's own is set whichever it is.
inline void RandomRow(Model& m, int16_t code, Random& r) {
    ProfileSelection& p = m.profile;
    p.ProfileType = code;
    const int rows = static_cast<int>(Families().Get(code).FillList(m).size());
    const auto row = static_cast<int16_t>(rows > 0 ? r.Int(0, rows - 1) : 0);
    for (int16_t* f : {&p.RowHEA, &p.RowHEB, &p.RowHEM, &p.RowIPE, &p.RowUPE, &p.RowINP, &p.RowUNP, &p.RowSHS,
                       &p.RowRHS, &p.RowCFSHS, &p.RowCFRHS, &p.RowLEqual, &p.RowLUnequal, &p.RowUB, &p.RowUC,
                       &p.RowUBP, &p.RowJ, &p.RowPFC, &p.RowCH, &p.PlateLIndex, &p.PlateBfIndex})
        *f = row;
}

// The lateral-torsional buckling factors a member is given: typed moment factors (chance
// `typed`), the alternative C1 (chance `alternative`), the load level and a typed height.
inline void RandomMomentFactors(MemberSettings& s, Random& r, double typed, double alternative) {
    s.ManualCFactors = r.Chance(typed);
    s.ManualC1 = r.Real(1, 2.5);
    s.ManualC2 = r.Real(0, 1);
    s.ManualC3 = r.Real(0, 1);
    s.AltC1 = r.Chance(alternative);
    s.LoadLevel = static_cast<int16_t>(r.Int(1, 4));
    s.Za = r.Real(-300, 300);
}

// The combination values of the variable loads and the ultimate limit state's factors.
inline void RandomCombinationFactors(LoadCombination& c, Random& r) {
    c.PsiIndexQ1 = static_cast<int16_t>(r.Int(0, 9));
    c.PsiIndexQ2 = static_cast<int16_t>(r.Int(0, 9));
    c.UlsFactorG = r.Real(1, 1.35);
    c.UlsFactorQ1 = r.Real(1, 1.5);
    c.UlsFactorQ2 = r.Real(1, 1.5);
}

}  // namespace velkona::testing
