// A member and its mirror image (loads at L - x, the supports alike at both ends) get the same
// checks: a force standing on either support.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/hand_member.h"
#include "common/program_fixture.h"
#include "model/model.h"

namespace velkona {
namespace {

// The new project: HEA 300 S355, L = 5 m pinned at both ends, 10 kN/m (G) in the z plane and
// 100 kN (G) axial, Eq 6.10 (gamma_G = 1.35), Annex B, lateral-torsional buckling on with k = 1.
Model NewProject() { return testing::ShippedProject(); }

// The section line that checks Vz, whichever of the three it is.
const ResultLine* ShearLine(const Model& m) {
    for (const ResultLine* l : {&m.checks.SectionText1, &m.checks.SectionText2, &m.checks.SectionText3})
        if ((*l)[1] == "IR = Vz,Ed/Vz,Rd = ") return l;
    return nullptr;
}

// Item 4 of a line without the place it names ("(0.00L; ..." against "(1.00L; ...").
std::string WithoutPlace(const std::string& tail) {
    const std::size_t open = tail.find('('), semi = tail.find(';');
    return open == std::string::npos || semi == std::string::npos ? tail : tail.substr(0, open) + tail.substr(semi);
}

// 100 kN (G) standing on the support at x = 0, and on the one at x = L. It goes into that
// support: the end's reaction is 1.35 (10 x 5/2 + 100) = 168.75 kN and the other end's
// 1.35 x 10 x 5/2 = 33.75 kN. The shear at the loaded end is taken as the reaction, the
// force in it, at either end: the diagram's end value is the reaction at every support, a
// force 1 mm inside the support gives a shear of nearly that much there, and a member shear
// of 33.75 kN would leave the end that takes the force unchecked for it. Vz,Ed = 168.8 kN.
TEST(MirrorImage, AForceOnEitherSupportGivesTheSameShearCheck) {
    testing::Program program;
    auto withForceAt = [&](float x) {
        auto m = std::make_unique<Model>(NewProject());
        Loads& l = m->loads;
        l.PointLoad[1] = 100;
        l.PointLoadX[1] = x;
        l.PointLoadIsMoment[1] = 0;
        l.PointLoadCase[1] = 0;
        l.PointLoadDir[1] = 1;
        l.PointLoadChecked[1] = true;
        testing::CalculateWithoutErrorLine(*m);
        return m;
    };
    const auto atStart = withForceAt(0), atEnd = withForceAt(5);
    const ResultLine *s = ShearLine(*atStart), *e = ShearLine(*atEnd);
    ASSERT_NE(s, nullptr);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ((*s)[2].rfind("168.8/", 0), 0u) << (*s)[2];
    EXPECT_EQ((*s)[2], (*e)[2]);
    EXPECT_EQ((*s)[3], (*e)[3]);
    EXPECT_EQ(WithoutPlace((*s)[4]), WithoutPlace((*e)[4]));
    EXPECT_EQ(atStart->checks.SectionIRMax, atEnd->checks.SectionIRMax);
}

}  // namespace
}  // namespace velkona
