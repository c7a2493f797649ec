// The program's own start: the new project, the shipped files, then a recalculation with the
// registered families, the steel grade and the member analysis.
#include <gtest/gtest.h>

#include <cmath>

#include "common/program_folder.h"
#include "design/ccontrol.h"
#include "model/calculate_hook.h"
#include "model/display/display.h"
#include "model/model.h"
#include "model/setupfile.h"
#include "model/velkonabas.h"

using namespace velkona;

TEST(CalculateStartUp, NewProjectOnTheShippedFilesCalculates) {
    Model m;
    m.state.AppPath = velkona::testing::ProgramFolder();
    CControl::InstallCalculateHook();
    velkonabas::NewProject(m);  // its calculation runs on the still empty model
    ASSERT_TRUE(SetupBas::InitSetup(m).empty());
    CControl::Calculate(m);
    SetCalculateHook({});
    ASSERT_FALSE(m.display->velkona.ErrorVisible) << m.display->velkona.ErrorText;

    // Eq 6.10 with the recommended gamma_G = 1.35: NEd = 1.35 * 100 kN; the uniform 10 kN/m on
    // the pinned 5 m member gives 1.35 * 10 * 5^2 / 8 = 42.19 kNm at mid-span.
    EXPECT_NEAR(m.analysis.NEd, 135.0, 1e-3);
    EXPECT_NEAR(std::abs(m.analysis.MyEdGov), 42.19, 0.01);
    // Pinned, L = 5 m: Ncr,y = pi^2 E Iy / L^2 of the chosen HEA.
    const double ncrY = 9.8696044 * 210000.0 * m.props.Iy / (5000.0 * 5000.0) / 1000.0;
    EXPECT_NEAR(m.design.NcrY, ncrY, ncrY * 1e-5);
    EXPECT_GT(m.checks.SectionIRMax, 0);
    EXPECT_GT(m.checks.MemberIRMax, 0);
    EXPECT_LT(m.checks.MemberIRMax, 1);
    EXPECT_FALSE(m.display->velkona.obcy.empty());
}
