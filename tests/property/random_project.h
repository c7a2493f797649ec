#pragma once
// Pieces of the seeded project sweeps: random beams, loads and members, and the project they
// start from.
#include <cstdint>
#include <memory>

#include "analysis/cmoment.h"
#include "analysis/modal.h"
#include "common/program_folder.h"
#include "design/ccontrol.h"
#include "design/profile_family.h"
#include "model/material.h"
#include "model/model.h"
#include "model/setupbas.h"
#include "model/setupfile.h"
#include "model/velkonabas.h"
#include "property/random_draws.h"

namespace velkona::testing {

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

// A random member of section type `code` bent about one or both axes without axial force, in
// either input mode, its loads combined with fixed factors (user factors or basic loads) so
// that an axial force added later changes no moment of the combination.
inline void RandomMemberWithoutAxialForce(Model& m, int16_t code, Random& r) {
    testing::RandomRow(m, code, r);
    MemberSettings& s = m.member;
    s.MemberLength = r.Real(1, 12);
    s.SupportCase = static_cast<int16_t>(r.Int(0, 5));
    s.SpringRestraintPct = static_cast<int16_t>(r.Int(0, 100));
    s.BucklingFactorY = r.Pick({0.7f, 1.0f, 2.0f, r.Real(0.2, 3)});
    s.BucklingFactorZ = r.Pick({0.7f, 1.0f, 2.0f, r.Real(0.2, 3)});
    s.LtbCheckOn = static_cast<int16_t>(r.Int(0, 1));
    s.LtbLengthFactor = r.Pick({0.7f, 1.0f, r.Real(0.5, 2)});
    s.LateralRestraintCount = static_cast<int16_t>(r.Chance(0.7) ? 0 : r.Int(1, 3));
    s.LoadLevel = r.Pick<int16_t>({1, 2, 3});
    s.LtbMethod = static_cast<int16_t>(r.Int(2, 3));
    // The starting project's loads replaced by these alone: no axial force.
    Loads& l = m.loads;
    l = Loads{};
    l.LoadInputMode = static_cast<int16_t>(r.Chance(0.75));
    l.SelfWeightOn = static_cast<int16_t>(r.Int(0, 1));
    for (int i = 1; i <= 2; ++i) {
        l.UniformLoad[i] = r.Real(0.5, 15) * (r.Chance(0.3) ? -1.0f : 1.0f);
        l.UniformLoadCase[i] = static_cast<int16_t>(r.Int(0, 2));
        l.UniformLoadDir[i] = static_cast<int16_t>(i == 1 ? 1 : r.Int(0, 1));  // z, then y or z
        l.PointLoad[i] = r.Load(40);
        l.PointLoadX[i] = r.Real(0, s.MemberLength);
        l.PointLoadIsMoment[i] = static_cast<int16_t>(r.Chance(0.15));
        l.PointLoadCase[i] = static_cast<int16_t>(r.Int(0, 2));
        l.PointLoadDir[i] = static_cast<int16_t>(r.Int(0, 1));
        l.EndMy[i] = r.Load(150);
        l.EndMz[i] = r.Load(40);
        l.EndVz[i] = r.Load(60);
        l.EndVy[i] = r.Load(20);
    }
    LoadCombination& c = m.comb;
    c.LoadCombination = r.Pick<int16_t>({4, 5});
    c.UlsFactorG = r.Real(1, 1.35);
    c.UlsFactorQ1 = r.Real(1, 1.5);
    c.UlsFactorQ2 = r.Real(1, 1.5);
    c.InteractionMethod = static_cast<int16_t>(r.Int(1, 2));
    c.ElasticCheck = r.Chance(0.3);
    c.WebBuckling = r.Chance(0.3);
}

// The axial force `n` (kN, compression positive), in the load table (in any load case) or as
// the member's end force.
inline void AddAxialForce(Model& m, float n, Random& r) {
    Loads& l = m.loads;
    l.EndForceN = n;
    l.AxialLoad[1] = n;
    l.AxialLoadCase[1] = static_cast<float>(r.Int(0, 2));
}

// The same member as `from` (section, member, loads, combination) in `into`, started anew
// from `start`.
inline void SameMember(Model& into, const Model& start, const Model& from) {
    into = start;
    into.profile = from.profile;
    into.member = from.member;
    into.comb = from.comb;
    into.loads = from.loads;
}

// The partial factors EN 1990 puts on G, Q1 and Q2 under expression `e` (0 Eq 6.10, 1 Eq 6.10a,
// 2 Eq 6.10b), as these tests read it, apart from the program's own forming: G unfavourable at
// gamma_G,sup (Eq 6.10b: xi times it), each variable case when it leads and when it accompanies
// (times its psi0; Eq 6.10a takes psi0 on each, leading or not).
struct ExpressionFactors {
    double gSup = 0, lead1 = 0, lead2 = 0, acc1 = 0, acc2 = 0;
};
inline ExpressionFactors FactorsOf(const LoadCombination& c, int e) {
    const double kfi = c.KFI, kt = c.KfiText;
    ExpressionFactors f;
    f.gSup = e == 0 ? c.GammaG610 * kt : e == 1 ? c.GammaG610a * kt : c.Xi * kt * c.GammaG610b;
    f.lead1 = e == 0 ? c.GammaQ1610 * kfi : e == 1 ? c.GammaQ1610a * kfi * c.PsiQ1 : 1.5 * kfi;
    f.lead2 = e == 0 ? c.GammaQ2610 * kfi : e == 1 ? c.GammaQ2610a * kfi * c.PsiQ2 : 1.5 * kfi;
    f.acc1 = e == 1 ? f.lead1 : f.lead1 * c.PsiQ1;
    f.acc2 = e == 1 ? f.lead2 : f.lead2 * c.PsiQ2;
    return f;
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
