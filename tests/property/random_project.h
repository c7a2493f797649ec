#pragma once
// Pieces of the seeded project sweeps: the random numbers and the row of a family's table.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <random>

#include "analysis/cmoment.h"
#include "analysis/modal.h"
#include "common/program_folder.h"
#include "design/ccontrol.h"
#include "design/profile_family.h"
#include "model/model.h"
#include "model/setupbas.h"
#include "model/velkonabas.h"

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

// Section type `code` (a random row) as a beam of 1 to 10 m on random supports, with or
// without lateral-torsional buckling (a few with lateral restraints) and a random load level.
inline void RandomBeam(Model& m, int16_t code, Random& r) {
    RandomRow(m, code, r);
    MemberSettings& s = m.member;
    s.MemberLength = r.Real(1, 10);
    s.SupportCase = static_cast<int16_t>(r.Int(0, 5));
    s.SpringRestraintPct = static_cast<int16_t>(r.Int(0, 100));
    s.LtbCheckOn = static_cast<int16_t>(r.Int(0, 1));
    s.LateralRestraintCount = static_cast<int16_t>(r.Chance(0.7) ? 0 : r.Int(1, 3));
    s.LoadLevel = r.Pick<int16_t>({1, 2, 3});
}

// G, Q1 and Q2 rows of either sign in both planes over the member's loads: a uniform and an
// axial row of each case, a partial row and four point rows (point moments among them) of
// random cases.
inline void RandomLoadsOfThreeCases(Model& m, Random& r) {
    Loads& l = m.loads;
    const auto sign = [&r] { return r.Chance(0.4) ? -1.0f : 1.0f; };
    for (int i = 1; i <= 3; ++i) {
        l.UniformLoad[i] = r.Chance(0.2) ? 0.0f : r.Real(0.5, 12) * sign();
        l.UniformLoadCase[i] = static_cast<int16_t>(i - 1);
        l.UniformLoadDir[i] = static_cast<int16_t>(r.Chance(0.8));
        l.AxialLoad[i] = r.Chance(0.6) ? 0.0f : r.Real(5, 120) * sign();
        l.AxialLoadCase[i] = static_cast<float>(i - 1);
    }
    l.PartialLoadQ1[1] = r.Real(1, 10) * sign();
    l.PartialLoadQ2[1] = r.Real(1, 10) * sign();
    l.PartialLoadX1[1] = r.Real(0, m.member.MemberLength);
    l.PartialLoadX2[1] = r.Real(0, m.member.MemberLength);
    l.PartialLoadCase[1] = static_cast<float>(r.Int(0, 2));
    l.PartialLoadDir[1] = 1.0f;
    for (int i = 1; i <= 4; ++i) {
        l.PointLoad[i] = r.Chance(0.3) ? 0.0f : r.Real(1, 30) * sign();
        l.PointLoadX[i] = r.Real(0, m.member.MemberLength);
        l.PointLoadIsMoment[i] = static_cast<int16_t>(r.Chance(0.2));
        l.PointLoadCase[i] = static_cast<int16_t>(r.Int(0, 2));
        l.PointLoadDir[i] = static_cast<int16_t>(r.Chance(0.8));
    }
}

// The calculation's own steps, as the program runs them (other tests may put stand-ins there).
inline CControl::CalcSteps ProgramSteps() {
    CControl::CalcSteps steps;
    steps.ApplySteelGrade = &velkonabas::ApplySteelGrade;
    steps.AnalyseMember = &CMoment::AnalyseMember;
    steps.NaturalFrequencies = &Modal::NaturalFrequencies;
    return steps;
}

// A new project with the shipped setup, as the program starts; null when the setup fails.
inline std::unique_ptr<Model> StartingProject() {
    auto start = std::make_unique<Model>();
    start->state.AppPath = ProgramFolder();
    velkonabas::NewProject(*start);
    if (!SetupBas::InitSetup(*start).empty()) return nullptr;
    return start;
}

}  // namespace velkona::testing
