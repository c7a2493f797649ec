// Method 2 (Annex B): a member whose buckling mode about an axis sways takes the equivalent
// uniform moment factor about that axis as 0.9, not the value of its moment diagram (Table B.3,
// footnote). The buckling length factor tells the mode: k > 1 means the ends translate. CmLT
// concerns lateral-torsional buckling between restraints and keeps the diagram's value.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/hand_member.h"
#include "design/cinteraction.h"
#include "design/profile_family.h"
#include "design/shift_moment.h"
#include "graphics/canvas_recording.h"
#include "graphics/recorded.h"
#include "graphics/text/detailed_results.h"
#include "graphics/text/results_text.h"
#include "model/model.h"
#include "model/profile_type.h"
#include "model/sway_buckling.h"

namespace velkona {
namespace {

// The reference column of a More Results row, by its name.
std::string Reference(const Model& m, const char* name) {
    const auto rows = detailed::DetailedRows(m);
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.cells[0] == name; });
    return row == rows.end() ? "(no row)" : row->cells[3];
}

// The factors from the diagrams (loads mode) and from end forces, for several buckling length
// factors. Diagrams: My a parabola with the span moment governing (alpha_h = 0, distributed
// load): Cmy = 0.95; Mz linear with psi = 0: Cmz = 0.6 + 0.4 x 0 = 0.6. A section susceptible
// to torsional deformation: CmLT = the diagram's Cmy, 0.95. End forces psi_y = 0, psi_z = -1:
// Cmy = 0.6, Cmz = max(0.6 - 0.4, 0.4) = 0.4, CmLT = 0.6. A sway axis takes at least 0.9 (the
// diagram's 0.95 stays).
TEST(SwayMomentFactor, BucklingLengthFactorAboveOneTakesAtLeastPointNine) {
    struct Case {
        const char* what;
        float ky, kz;
        bool endForces;
        double cmy, cmz, cmLT;
    };
    const Case cases[] = {
        {"pinned, k = 1", 1, 1, false, 0.95, 0.6, 0.95},
        {"held, k < 1", 0.7f, 0.5f, false, 0.95, 0.6, 0.95},
        {"no buckling option", 0.001f, 0.001f, false, 0.95, 0.6, 0.95},
        {"cantilever about y", 2, 1, false, 0.95, 0.6, 0.95},
        {"sway about z", 1, 2, false, 0.95, 0.9, 0.95},
        {"typed 1.5 about both", 1.5f, 1.5f, false, 0.95, 0.9, 0.95},
        {"end forces, k = 1", 1, 1, true, 0.6, 0.4, 0.6},
        {"end forces, sway about y", 2, 1, true, 0.9, 0.4, 0.6},
        {"end forces, sway about z", 1, 1.2f, true, 0.6, 0.9, 0.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Model m;
        m.member.BucklingFactorY = c.ky;
        m.member.BucklingFactorZ = c.kz;
        m.profile.TorsionSusceptible = true;
        if (c.endForces) {
            m.loads.LoadInputMode = 0;
            m.analysis.PsiMy = 0;
            m.analysis.PsiMz = -1;
            CInteraction::MomentFactorsBasic(m);
        } else {
            // Loads in both planes: neither borrows the other's shape.
            m.loads.LoadInputMode = 1;
            m.loads.UniformLoad[1] = 5;
            m.loads.UniformLoadDir[1] = 1;
            m.loads.UniformLoad[2] = 5;
            m.loads.UniformLoadDir[2] = 0;
            m.analysis.MyUniformShape = -1;
            m.analysis.MySpanGoverns = -1;
            m.analysis.AlphaHMy = 0;
            m.analysis.MzLinearShape = -1;
            m.analysis.PsiMz = 0;
            CInteraction::MomentFactorsMethod2(m);
        }
        EXPECT_NEAR(m.design.Cmy, c.cmy, 1e-6);
        EXPECT_NEAR(m.design.Cmz, c.cmz, 1e-6);
        EXPECT_NEAR(m.design.CmLT, c.cmLT, 1e-6);
    }
}

// SHS 150x150x6.3 hot-finished S355 (A = 35.8 cm2, I = 1220 cm4, Wpl = 192 cm3, class 1),
// L = 6 m, N = 135 kN, q = 1.35 kN/m in the z plane, "Basic loads", gammaM1 = 1, Method 2,
// kz = 1, no lateral-torsional buckling (closed section, chi_LT = 1).
//   i = sqrt(1220/35.8) = 5.838 cm, lambda_1 = pi sqrt(210000/355) = 76.41, curve a (0.21),
//   My,Rk = 192 x 355 = 68.16 kNm. Table B.1 (class 1, not susceptible to torsion):
//   kyy = Cmy (1 + min(lambda_y - 0.2, 0.8) ny), ny = NEd/Nb,y,Rd; y line ny + kyy My,Ed/My,Rk.
//   Cantilever, ky = 2 (Lcr,y = 12 m): lambda_y = 2.690, Phi = 4.380, chi_y = 0.1276,
//     Nb,y,Rd = 162.2 kN, ny = 0.8325; My,Ed = q L^2/2 = 24.3 kNm. Sway mode: Cmy = 0.9 (the
//     diagram's alpha_s case would give 0.4 and the line 1.07):
//     kyy = 0.9 x (1 + 0.8 x 0.8325) = 1.4994; 0.8325 + 1.4994 x 24.3/68.16 = 1.367.
//   Pinned, ky = 1: lambda_y = 1.345, chi_y = 0.4458, Nb,y,Rd = 566.5 kN, ny = 0.2383;
//     My,Ed = q L^2/8 = 6.075 kNm, Cmy = 0.95 (parabola): kyy = 0.95 x 1.1906 = 1.1311;
//     0.2383 + 1.1311 x 6.075/68.16 = 0.339.
//   Pinned with ky typed 1.5: lambda_y = 2.018, chi_y = 0.2193, Nb,y,Rd = 278.7 kN,
//     ny = 0.4844; the parabola's Cmy = 0.95 is above the sway mode's 0.9 and stays:
//     kyy = 0.95 x 1.3875 = 1.3181; 0.4844 + 1.3181 x 6.075/68.16 = 0.602.
//   End forces N = 135 kN, My = 10 kNm at one end and 0 at the other, ky typed 2: as the
//     cantilever ny = 0.8325; Cmy = 0.9 (psi = 0 would give 0.6 and the line 0.979):
//     kyy = 1.4994; 0.8325 + 1.4994 x 10/68.16 = 1.053.
TEST(SwayMomentFactor, ShsMemberLinesByHand) {
    struct Case {
        const char* what;
        int16_t support;
        float ky;
        bool endForces;
        double cmy, line;
        const char* note;
    };
    const Case cases[] = {
        {"cantilever", 4, 2, false, 0.9, 1.367, "Cmy = 0.90 (sway buckling mode, ky > 1)"},
        {"pinned", 0, 1, false, 0.95, 0.339, ""},
        {"pinned, ky typed 1.5", 0, 1.5f, false, 0.95, 0.602, ""},
        {"end forces, ky typed 2", 0, 2, true, 0.9, 1.053, "Cmy = 0.90 (sway buckling mode, ky > 1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Model m = testing::ShippedProject();
        m.material.SteelGrade = testing::GradeNamed(m, "S355");
        m.profile.ProfileType = kSHS;
        const auto list = Families().Get(kSHS).FillList(m);
        const auto row = std::find(list.begin(), list.end(), "RHS 150x150x6.3");
        ASSERT_NE(row, list.end());
        m.profile.RowSHS = static_cast<int16_t>(row - list.begin());
        testing::MakeHandMember(m, 6);
        m.member.SupportCase = c.support;
        m.member.BucklingFactorY = c.ky;
        m.member.LtbCheckOn = 0;
        m.comb.InteractionMethod = 2;
        testing::BasicLoadsOnly(m);
        if (c.endForces) {
            testing::BasicEndForces(m, 135, 10);
            m.loads.EndMy[2] = 0;
            m.loads.EndVz = {};
            m.loads.EndVy = {};
        } else {
            testing::OneAxialLoad(m, 135);
            testing::OneUniformLoad(m, 1.35f);
        }
        testing::CalculateOrFail(m);
        EXPECT_NEAR(m.design.Cmy, c.cmy, 1e-6);
        EXPECT_NEAR(m.checks.MemberIRMax, c.line, 0.002) << m.checks.BucklingYText[2];
        EXPECT_EQ(detailed::SwayMomentFactorNote(m), c.note);
        // The More Results row of Cmy says why it is 0.9, and so does the results panel, on the
        // buckling heading's row at its right.
        EXPECT_EQ(Reference(m, " Cmy"), *c.note ? " sway mode, ky > 1" : " Method 2");
        EXPECT_EQ(Reference(m, " Cmz"), " Method 2");
        RecordingCanvas panel(772, 149);
        velkonabas::ScaleResultsBox(panel);
        velkonabas::ShowResultsText(m, panel);
        EXPECT_EQ(testing::TextsNamed(panel, "Cmy = 0.90 (sway buckling mode, ky > 1)").size(), *c.note ? 1u : 0u);
        if (*c.note) {
            const CanvasOp note = testing::TextNamed(panel, c.note);
            EXPECT_DOUBLE_EQ(note.y1, testing::TextNamed(panel, "BUCKLING CONTROL:").y1);
            EXPECT_NEAR(testing::RightEdge(panel, note), 99, 1e-9);
        }
    }
}

// A shift moment of an effective section is a uniform moment: it raises Cm to 1 after the sway
// value, and the results then give no sway reason for it.
TEST(SwayMomentFactor, AShiftMomentStillRaisesCmToOne) {
    Model m;
    m.comb.InteractionMethod = 2;
    m.loads.LoadInputMode = 0;
    m.member.BucklingFactorY = 2;
    m.member.BucklingFactorZ = 2;
    m.analysis.PsiMy = m.analysis.PsiMz = 0;
    m.design.ShiftMy = 1;
    CInteraction::MomentFactorsBasic(m);
    BoundShiftMomentFactors(m);
    EXPECT_DOUBLE_EQ(m.design.Cmy, 1);
    EXPECT_DOUBLE_EQ(m.design.Cmz, kSwayCm);
    EXPECT_EQ(Reference(m, " Cmy"), " Method 2");
    EXPECT_EQ(Reference(m, " Cmz"), " sway mode, kz > 1");
}

}  // namespace
}  // namespace velkona
