// The buckling length factor k of lateral-torsional buckling only says how far the ends are held
// against lateral bending and warping: held more (a smaller k) never gives a smaller Mcr nor a
// smaller resistance, and kc of 6.3.2.3 belongs to the moment diagram, whatever k is.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/hand_member.h"
#include "common/program_fixture.h"
#include "design/ccontrol.h"
#include "design/cvipping.h"
#include "model/display/display.h"
#include "model/material.h"
#include "model/model.h"
#include "model/profile_type.h"
#include "model/projectfile.h"

using namespace velkona;

namespace {

// A rolled section of S355, gamma_M1 = 1, LTB checked over the whole member with a uniform load
// of 10 kN/m on the given flange (1 top, 3 bottom), loads taken as given.
std::unique_ptr<Model> UniformlyLoaded(const velkona::testing::Program& program, int16_t type, int16_t row, float length,
                                       int16_t support, int16_t level, float k) {
    auto m = program.NewProjectBasicLoads();
    m->profile.ProfileType = type;
    if (type == kHEA) m->profile.RowHEA = row;
    if (type == kIPE) m->profile.RowIPE = row;
    m->material.SteelGrade = velkona::testing::GradeNamed(*m, "S355");
    velkonabas::ApplySteelGrade(*m, m->material.SteelGrade);
    velkona::testing::MakeHandMember(*m, length);
    m->member.SupportCase = support;
    m->member.LtbCheckOn = 1;
    m->member.LtbLengthFactor = k;
    m->member.LoadLevel = level;
    velkona::testing::OneUniformLoad(*m, 10);
    velkona::testing::CalculateOrFail(*m);
    return m;
}

double McrKnm(const Model& m) { return m.design.Mcr / 1e6; }
double MbRd(const Model& m) { return m.design.ChiLTmod * m.design.MyRdLT; }

// A project file of this folder's data, opened and calculated.
std::unique_ptr<Model> Opened(const velkona::testing::Program& program, const std::string& file) {
    auto m = program.NewProject();
    const velkonabas::ProjectFileResult read =
        velkonabas::ReadProject(*m, std::string(VELKONA_TEST_DATA) + "/../../design/data/" + file);
    EXPECT_TRUE(read.ok()) << file << ": " << read.detail;
    velkonabas::ApplySteelGrade(*m, m->material.SteelGrade);
    CControl::Calculate(*m);
    EXPECT_FALSE(m->display->velkona.ErrorVisible) << file << ": " << m->state.LastCalc.cause;
    return m;
}

}  // namespace

// kc is that of the member's diagram read at k = 1. IPE 200 S355 (Wpl,y = 220.6e3 mm3), L = 8 m,
// fixed at x = 0 and pinned at x = L, 10 kN/m on the bottom flange. The rows' C1 at k = 1 is the
// mean of pinned and fixed ends, (1.12 + 2.578)/2 = 1.849, kc = 1/sqrt(1.849) = 0.7354. Every
// factor takes Mcr 40.65 kNm (that of k = 1; see the held-ends test of cvipping_test): lambda_LT
// = sqrt(220.6e3 x 355/40.65e6) = 1.388; rolled, h/b = 2: alpha_LT 0.34, lambda_LT,0 0.4, beta
// 0.75: phi = 0.5 (1 + 0.34 x 0.988 + 0.75 x 1.9266) = 1.3904, chi_LT = 1/(1.3904 +
// sqrt(1.3904^2 - 0.75 x 1.9266)) = 0.4787; f = 1 - 0.5 (1 - 0.7354)(1 - 2 x 0.588^2) = 0.9592,
// chi_LT,mod = 0.4991, Mb,Rd = 0.4991 x 78.31 = 39.09 kNm, for k = 0.5 and 0.7 as for k = 1
// (before, k = 0.5 read kc 1 from its own C1 0.841 and gave 37.5 kNm).
TEST(LtbLengthFactor, KcIsThatOfTheDiagramWhateverTheFactor) {
    velkona::testing::Program program;
    for (const float k : {0.5f, 0.7f, 1.0f}) {
        SCOPED_TRACE(k);
        const auto m = UniformlyLoaded(program, kIPE, 6, 8, 1, 3, k);
        EXPECT_NEAR(m->design.Kc, 0.7354, 0.0005);
        EXPECT_NEAR(McrKnm(*m), 40.65, 0.002 * 40.65);
        EXPECT_NEAR(MbRd(*m), 39.09, 0.003 * 39.09);
    }
}

// A cantilever's tip moment at k = 0.7, given in the loads table at x = L and as end forces:
// the same Mcr, resistance and utilisation.
TEST(LtbLengthFactor, CantileverTipMomentIsTheSameInEitherInputMode) {
    velkona::testing::Program program;
    const auto table = Opened(program, "tip-moment-k07-loads-table.qdx");
    const auto forces = Opened(program, "tip-moment-k07-end-forces.qdx");
    ASSERT_EQ(table->member.SupportCase, 4);
    EXPECT_NEAR(forces->design.Mcr, table->design.Mcr, 1e-6 * table->design.Mcr);
    EXPECT_NEAR(MbRd(*forces), MbRd(*table), 1e-6 * MbRd(*table));
    EXPECT_NEAR(forces->checks.MemberIRMax, table->checks.MemberIRMax, 1e-6 * table->checks.MemberIRMax);
}
