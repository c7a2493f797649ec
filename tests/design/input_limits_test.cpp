// Values that a window's box, list or option bounds, held beyond that bound (by a project or
// setup file, or a calculation point beyond the end of a shortened member): the calculation
// ends with a cause that names the value, what it holds and the limit, and the value stays
// stored for the user to mend in the window. Loads beyond the member end calculate.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "common/program_fixture.h"
#include "design/ccontrol.h"
#include "model/display/display.h"
#include "model/input_limits.h"
#include "model/profile_type.h"
#include "model/projectfile.h"
#include "model/setupbas.h"
#include "model/velkonabas.h"

namespace velkona {
namespace {

struct Case {
    const char* what;
    std::function<void(Model&)> set;
    const char* cause;  // "" for a value at its limit: the calculation does not end for it
    // Whether a project file holds the value (else it comes from the setup file or from a
    // file field that the reader bounds otherwise, or the reader refuses it and the check
    // stands guard): tested on the model directly.
    bool inFile = true;
};

// A member a few of whose inputs the cases change: a 6 m HE 300 B under a uniform load with the
// lateral-torsional buckling check on, the user's own annex (a project file keeps its factors).
void Member(Model& m) {
    m.member.MemberLength = 6;
    m.loads.LoadInputMode = 1;
    m.loads.UniformLoad[1] = 20;
    m.loads.UniformLoadChecked[1] = true;
    m.member.LtbCheckOn = 1;
    m.comb.AnnexIndex = SetupBas::kAnnexUserDefined;
}

void TypedFy(Model& m, float fy) {
    m.material.SteelGrade = m.material.MaterialCount;
    m.material.Fy = fy;
}

const Case kCases[] = {
    {"member length above", [](Model& m) { m.member.MemberLength = 150; }, "Member: L = 150 m must not exceed 100 m. "},
    {"member length below", [](Model& m) { m.member.MemberLength = 0.05f; }, "Member: L = 0.05 m must be at least 0.1 m. "},
    {"member length at its limits", [](Model& m) { m.member.MemberLength = 0.1f; }, ""},
    // No finite number: no box or file gives one, but the cause must never show "inf" or "nan".
    {"member length infinite", [](Model& m) { m.member.MemberLength = std::numeric_limits<float>::infinity(); },
     "Member: L = above 3.4E+38 m must not exceed 100 m. ", false},
    {"buckling factor y",
     [](Model& m) {
         m.member.BucklingOptionY = 6;
         m.member.BucklingFactorY = 0.1f;
     },
     "Member: buckling length factor Y-axis = 0.1 must be at least 0.2. "},
    {"buckling factor z",
     [](Model& m) {
         m.member.BucklingOptionZ = 6;
         m.member.BucklingFactorZ = 0.15f;
     },
     "Member: buckling length factor Z-axis = 0.15 must be at least 0.2. "},
    {"no buckling option's own factor",
     [](Model& m) {
         m.member.BucklingOptionZ = 5;
         m.member.BucklingFactorZ = input_limits::kNoBucklingFactor;
     },
     ""},
    {"spring restraint", [](Model& m) {
         m.member.SupportCase = 3;
         m.member.SpringRestraintPct = 150;
     },
     "Member: spring restraint = 150 % must not exceed 100 %. ", false},
    {"typed fy above", [](Model& m) { TypedFy(m, 3000); }, "Material: fy = 3000 N/mm2 must not exceed 2000 N/mm2. "},
    {"typed fy below", [](Model& m) { TypedFy(m, 20); }, "Material: fy = 20 N/mm2 must be at least 50 N/mm2. "},
    {"deflection limit", [](Model& m) {
         m.member.DeflectionCheckOn = true;
         m.comb.DeflectionLimit = 50;
     },
     "Deflection control: L/n with n = 50 must be at least 100. "},
    {"gammaM0", [](Model& m) { m.comb.GammaM0 = 2; }, "Setup: gammaM0 = 2 must not exceed 1.5. "},
    {"gammaM1", [](Model& m) { m.comb.GammaM1 = 0.1f; }, "Setup: gammaM1 = 0.1 must be at least 0.5. "},
    {"eta", [](Model& m) { m.comb.Eta = 1.5f; }, "Setup: eta = 1.5 must not exceed 1.2. "},
    {"lambdaLT,0", [](Model& m) { m.comb.LambdaLT0Rolled = 0.9f; },
     "Setup: lambdaLT,0 of rolled sections = 0.9 must not exceed 0.8. ", false},
    {"beta", [](Model& m) { m.comb.BetaWelded = 2; }, "Setup: beta of welded sections = 2 must not exceed 1. ", false},
    {"E-modulus", [](Model& m) { m.material.EModulus = 500; },
     "Setup: E-modulus = 500 N/mm2 must be at least 1000 N/mm2. "},
    {"the user's load factor", [](Model& m) {
         m.comb.LoadCombination = 4;
         m.comb.SlsFactorQ1 = 5;
     },
     "Setup: SLS factor Q1 = 5 must not exceed 4. "},
    // The lists offer 2.0, 1.0, 0.7 and 0.5; above about 2.5 the general moment shape's C1
    // takes the root of a negative number.
    {"LTB length factor above", [](Model& m) { m.member.LtbLengthFactor = 5; },
     "Lateral-torsional buckling: length factor k = 5 must not exceed 2. "},
    {"LTB length factor below", [](Model& m) { m.member.LtbLengthFactor = 0.3f; },
     "Lateral-torsional buckling: length factor k = 0.3 must be at least 0.5. "},
    {"LTB length factor at the list's ends", [](Model& m) { m.member.LtbLengthFactor = 2; }, ""},
    {"LTB length factor with the check off", [](Model& m) {
         m.member.LtbCheckOn = 0;
         m.member.LtbLengthFactor = 10;
     },
     "Lateral-torsional buckling: length factor k = 10 must not exceed 2. "},
    {"typed C1", [](Model& m) {
         m.member.ManualCFactors = true;
         m.member.ManualC1 = 5;
     },
     "Lateral-torsional buckling: C1 = 5 must not exceed 4. "},
    {"typed C2", [](Model& m) {
         m.member.ManualCFactors = true;
         m.member.ManualC2 = -1;
     },
     "Lateral-torsional buckling: C2 = -1 must be at least 0. "},
    {"point load position below 0", [](Model& m) {
         m.loads.PointLoad[2] = 10;
         m.loads.PointLoadX[2] = -1;
     },
     "Loads: point load 2 at x = -1 m must be at least 0 m. ", false},
    {"an empty row's position", [](Model& m) { m.loads.PointLoadX[3] = -12; }, "", false},
    {"trapezoidal load position below 0", [](Model& m) {
         m.loads.PartialLoadQ1[1] = m.loads.PartialLoadQ2[1] = 5;
         m.loads.PartialLoadX1[1] = -0.5f;
         m.loads.PartialLoadX2[1] = 3;
     },
     "Loads: trapezoidal load 1 x1 = -0.5 m must be at least 0 m. ", false},
    // Beyond the end of the member (shortened after the loads were entered, in the window or
    // in the file) the loads and calculation points calculate: what lies beyond does not act,
    // a calculation point is taken at the end.
    {"point load beyond the end", [](Model& m) {
         m.loads.PointLoad[2] = 10;
         m.loads.PointLoadX[2] = 12;
     },
     ""},
    {"trapezoidal load running past the end", [](Model& m) {
         m.loads.PartialLoadQ1[1] = m.loads.PartialLoadQ2[1] = 5;
         m.loads.PartialLoadX1[1] = 1;
         m.loads.PartialLoadX2[1] = 7.5f;
     },
     ""},
    {"calculation point beyond the end", [](Model& m) {
         m.member.CalcPointsOn = 1;
         m.member.CalcPointsCount = 2;
         m.member.CalcPointX = {0, 1, 9, 0};
     },
     ""},
    {"web stiffener spacing", [](Model& m) {
         m.profile.ProfileType = kWeldedI;
         m.member.WebStiffeners = 1;
         m.member.StiffenerSpacing = 50;
     },
     "Web stiffeners: spacing a = 50 mm must be at least 100 mm. "},
    {"load on one flange", [](Model& m) {
         m.profile.ProfileType = kHSQ;
         m.profile.FlangeLoadOff = 0;
         m.dims.MaxFlangeLoadPct = 95;
     },
     "HSQ beam: load on one flange = 95 % must not exceed 90 %. "},
};

TEST(StoredInputLimits, EachValueBeyondItsBoxEndsTheCalculationWithItsCause) {
    testing::Program program;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<Model> m = program.NewProject();
        Member(*m);
        c.set(*m);
        if (c.inFile) {
            // Through a project file, which opens and keeps the value.
            const std::unique_ptr<Model> before = std::make_unique<Model>(*m);
            const auto text = velkonabas::ProjectFileText(*m);
            ASSERT_TRUE(text.has_value());
            const std::unique_ptr<Model> opened = program.NewProject();
            ASSERT_TRUE(velkonabas::ReadProjectText(*opened, *text).ok());
            EXPECT_EQ(opened->member, before->member);
            EXPECT_EQ(opened->comb.GammaM0, before->comb.GammaM0);
            m = std::make_unique<Model>(*opened);
            velkonabas::ApplySteelGrade(*m, m->material.SteelGrade);
        }
        const Model kept = *m;
        CControl::Calculate(*m);
        const std::string& label = m->display->velkona.ErrorText;
        if (*c.cause) {
            EXPECT_TRUE(m->display->velkona.ErrorVisible);
            EXPECT_EQ(label, std::string(CControl::kErrorPrefix) + c.cause);
        } else {
            EXPECT_EQ(label.find("must"), std::string::npos) << label;
        }
        // The calculation leaves the user's value as it was (it writes only the load-plane flags).
        Loads loads = kept.loads;
        loads.HasLoadY = m->loads.HasLoadY;
        loads.HasLoadZ = m->loads.HasLoadZ;
        EXPECT_EQ(m->member, kept.member);
        EXPECT_EQ(m->loads, loads);
    }
}

// A stored value that is no number breaks its range by name, never shown as "nan" (it cannot
// go through the table above: a NaN equals nothing, not even the value kept).
TEST(StoredInputLimits, ANonNumberIsNamedAsSuch) {
    Model m;
    m.member.MemberLength = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(input_limits::FirstBreach(m), "Member: L = no number m must be at least 0.1 m. ");
}

// A file's LTB length factor from 2.5 to 10 once ended with
// "Invalid procedure call or argument." from the general moment shape's C1.
TEST(StoredInputLimits, LtbLengthFactorsOnlyAFileHoldsNameTheirLimit) {
    testing::Program program;
    for (const float k : {2.5f, 3.0f, 4.0f, 7.5f, 10.0f}) {
        std::unique_ptr<Model> m = program.NewProject();
        Member(*m);
        m->loads.PointLoad[1] = 30;
        m->loads.PointLoadX[1] = 1.5f;
        m->member.LtbLengthFactor = k;
        m->member.AltC1 = true;
        CControl::Calculate(*m);
        const std::string& label = m->display->velkona.ErrorText;
        EXPECT_NE(label.find("Lateral-torsional buckling: length factor k = "), std::string::npos) << label;
        EXPECT_NE(label.find(" must not exceed 2. "), std::string::npos) << label;
    }
}

}  // namespace
}  // namespace velkona
