// The texts of the checks under "EN 1990 Eq 6.10a/b" are those of the governing expression:
// the results and the lateral-torsional buckling dialog read as for the same member
// calculated with that expression alone, whether the governing expression's checks ran
// first or last, and never as those of the other one.
//
// Beam-column: IPE 300, S235, simply supported, L = 6 m, self-weight off, lateral-torsional
// buckling checked (load on the top flange), with and without a lateral restraint at
// mid-span. Loads (all downward or compressive, so no combination relieves one): G 20 kN/m
// with an axial 100 kN, Q1 uniform. With gamma_G 1.35, xi 0.85, gamma_Q 1.5 and psi0 0.7,
// Eq 6.10a takes 27 + 1.05 q and Eq 6.10b 22.95 + 1.5 q kN/m: q = 2 gives 29.1 against 25.95
// (6.10a governs, its checks run first), q = 20 gives 48 against 52.95 (6.10b, run last).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/program_fixture.h"
#include "design/ccontrol.h"
#include "model/display/display.h"
#include "model/model.h"

namespace velkona {
namespace {

constexpr int16_t kIPE = 4, kRowIPE300 = 10, kS235 = 0, kEU = 0;

using testing::Program;

std::unique_ptr<Model> MakeBeamColumn(const Program& program, int16_t combination, float q, int16_t restraints) {
    auto m = program.NewProjectUnderAnnex(kEU, combination);
    m->comb.PsiQ1 = 0.7f;
    m->profile.ProfileType = kIPE, m->profile.RowIPE = kRowIPE300;
    m->material.SteelGrade = kS235;
    auto& b = m->member;
    b.MemberLength = 6, b.SupportCase = 0;
    b.LtbCheckOn = 1, b.LoadLevel = 1, b.LateralRestraintCount = restraints;
    auto& l = m->loads;
    l.LoadInputMode = 1;
    l.AxialLoad[1] = 100, l.AxialLoadCase[1] = 0;
    l.UniformLoad[1] = 20, l.UniformLoadCase[1] = 0;
    l.UniformLoad[2] = q, l.UniformLoadCase[2] = 1;
    l.UniformLoadDir[1] = l.UniformLoadDir[2] = 1;
    return m;
}

// Every text that the section, member and lateral-torsional buckling checks write.
std::vector<std::string> CheckTexts(const Model& m) {
    std::vector<std::string> t;
    const auto& c = m.checks;
    for (const ResultLine* line : {&c.SectionText1, &c.SectionText2, &c.SectionText3, &c.BucklingLtText,
                                   &c.BucklingYText, &c.BucklingZText})
        t.insert(t.end(), line->begin(), line->end());
    t.insert(t.end(), m.design.LtbSegmentText.begin(), m.design.LtbSegmentText.end());
    const auto& v = m.display->vipping;
    for (const std::string* s : {&v.ombrd, &v.beampart, &v.ic1, &v.ic2, &v.ic3, &v.iza, &v.mcrbasis, &v.loadeffect})
        t.push_back(*s);
    return t;
}

TEST(GoverningExpressionTexts, AreThoseOfTheExpressionAlone) {
    Program program;
    struct Case {
        float q;
        int16_t restraints;
        int16_t governing;  // 1 Eq 6.10a, 2 Eq 6.10b (see the top of the file)
    };
    for (const Case& k : {Case{2, 0, 1}, Case{2, 1, 1}, Case{20, 0, 2}, Case{20, 1, 2}}) {
        SCOPED_TRACE("q " + std::to_string(k.q) + ", restraints " + std::to_string(k.restraints));
        auto both = MakeBeamColumn(program, 3, k.q, k.restraints);
        CControl::Calculate(*both);
        ASSERT_FALSE(both->display->velkona.ErrorVisible) << both->display->velkona.ErrorText;
        ASSERT_EQ(both->analysis.CombGoverning, k.governing);
        ASSERT_FALSE(both->checks.BucklingLtText[1].empty());
        ASSERT_FALSE(both->checks.BucklingYText[1].empty());
        ASSERT_EQ(both->display->vipping.beampartVisible, k.restraints != 0);

        auto governing = MakeBeamColumn(program, k.governing, k.q, k.restraints);
        auto other = MakeBeamColumn(program, int16_t(3 - k.governing), k.q, k.restraints);
        CControl::Calculate(*governing);
        CControl::Calculate(*other);
        EXPECT_EQ(CheckTexts(*both), CheckTexts(*governing));
        EXPECT_NE(CheckTexts(*both), CheckTexts(*other));
    }
}

}  // namespace
}  // namespace velkona
