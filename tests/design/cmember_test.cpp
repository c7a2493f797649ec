// Member check of I sections (6.3.1, 6.3.2, 6.3.3): the IPE 450 beam-column of a published
// worked example, the result lines, and the cases in which lines are left out.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "design/cmember.h"
#include "design/isection.h"
#include "design/shift_moment.h"
#include "design/isection_fixture.h"

using namespace velkona;
using Line = std::array<std::string, 5>;

namespace {

// IPE 450 (EN 10365): h 450, b 190, tw 9.4, tf 14.6, r 21, A 98.82 cm2, Iy 33740 cm4,
// Iz 1676 cm4, Wel 1500/176.4 cm3, Wpl 1702/276.4 cm3, It 66.87 cm4, Iw 791000 cm6.
const velkona::testing::CatalogueI kIPE450{4,       450,     190,     9.4f,   14.6f, 21,   9882,
                                           337400000, 16760000, 1500000, 176400, 1702000, 276400};

// S355, L = 1.7 m between restraints (Ly = Lz = LLT), pinned, constant My from equal end
// moments, Annex B, "Web buckling not taken into account" (gross section), chi_LT by
// 6.3.2.3 with lambda_LT,0 = 0.4, beta = 0.75 and C1 = 1.
Model Ipe450(double nEd, double myEd) {
    Model m;
    velkona::testing::TypeSection(m, kIPE450, 355);
    m.props.It = 668700;
    m.props.Iw = 791.0e9f;
    m.material.EModulus = 210000;
    m.member.MemberLength = 1.7f;
    m.member.BucklingFactorY = 1;
    m.member.BucklingFactorZ = 1;
    m.member.LtbLengthFactor = 1;
    m.member.LoadLevel = 2;
    m.member.ManualCFactors = true;
    m.member.ManualC1 = 1;
    m.profile.TorsionSusceptible = true;
    m.design.LtbCheckOnUsed = 1;
    m.design.LtbMethodUsed = 3;
    m.comb.LambdaLT0Rolled = 0.4f;
    m.comb.BetaRolled = 0.75;
    m.comb.WebBuckling = true;
    m.comb.InteractionMethod = 2;
    isection::CalcEffective(m);
    isection::CalcResistances(m);
    m.design.MyRkM1Bot = m.design.MyRkM1;
    m.design.MyRkM1Top = m.design.MyRkM1;

    // End moments as point moments My at both ends: a constant diagram in the z plane.
    m.loads.LoadInputMode = 1;
    m.loads.PointLoad[1] = static_cast<float>(myEd);
    m.loads.PointLoadIsMoment[1] = 1;
    m.loads.PointLoadDir[1] = 1;
    auto& a = m.analysis;
    a.NEd = nEd;
    a.MyEdGov = static_cast<float>(myEd);
    a.MyEdMember = myEd;
    a.MyEnd1 = myEd;
    a.MyEnd2 = static_cast<float>(myEd);
    a.PsiMy = myEd != 0 ? 1 : 0;
    a.MyLinearShape = -1;
    a.MyDiagram.fill(static_cast<float>(myEd));
    return m;
}

// The same with a constant Mz,Ed = 20 kNm from end moments in the y plane.
Model Ipe450Biaxial(double nEd) {
    Model m = Ipe450(nEd, 356);
    m.loads.PointLoad[2] = 20;
    m.loads.PointLoadIsMoment[2] = 1;
    m.loads.PointLoadDir[2] = 0;
    m.analysis.MzEdGov = 20;
    m.analysis.MzLinearShape = -1;
    m.analysis.PsiMz = 1;
    return m;
}

}  // namespace

// Published worked example (G = 81000 there, E/2.6 here; 0.5 %): Mcr = 2733 kNm,
// chi_LT = 0.961, Mb,Rd = 581 kNm, chi_z = 0.865, Nb,z,Rd = 3034 kN, kyy = kzy = 0.997,
// Eq 6.61 = 0.647, Eq 6.62 = 0.653.
TEST(MemberCheck, PublishedIpe450BeamColumnByAnnexB) {
    Model m = Ipe450(127, 356);
    isection::BucklingCheck(m);
    ASSERT_FALSE(m.state.CalcError);
    const auto& d = m.design;
    EXPECT_NEAR(2733, d.Mcr / 1e6, 0.005 * 2733);
    EXPECT_NEAR(0.961, d.ChiLTmod, 0.005 * 0.961);
    EXPECT_NEAR(581, d.ChiLTmod * d.MyRdLT, 0.005 * 581);
    EXPECT_NEAR(0.865, d.ChiZ, 0.005 * 0.865);
    EXPECT_NEAR(3034, d.NbzRd, 0.005 * 3034);
    EXPECT_NEAR(0.997, d.Kyy, 0.0005);
    EXPECT_NEAR(0.997, d.Kzy, 0.0005);

    const auto& c = m.checks;
    EXPECT_EQ(c.BucklingLtText[1], "IR = My,Ed/(xLT*My,Rd) = ");
    EXPECT_EQ(c.BucklingLtText[2], "356.0/(0.96*604.2) = ");
    EXPECT_EQ(c.BucklingLtText[3], "0.61");
    EXPECT_EQ(c.BucklingLtText[4], " < 1.0 (Ch 6.3.2)");
    EXPECT_EQ(c.BucklingLtColor, 2);

    EXPECT_EQ(c.BucklingYText[1], "IR = NEd/Nb,y,Rd +kyy*My,Ed/(xLT*My,Rd) ");
    EXPECT_EQ(c.BucklingYText[2], "127.0/3508.1+1.00*356.0/(0.96*604.2)");
    EXPECT_EQ(c.BucklingYText[3], "0.65");
    EXPECT_EQ(c.BucklingYText[4], " < 1.0 (Ch 6.3.3)");
    EXPECT_EQ(c.BucklingZText[1], "IR = NEd/Nb,z,Rd +kzy*My,Ed/(xLT*My,Rd) ");
    EXPECT_EQ(c.BucklingZText[3], "0.65");
    EXPECT_EQ(c.BucklingZText[4], " < 1.0 (Ch 6.3.3)");
    EXPECT_EQ(c.BucklingYColor, 2);
    EXPECT_EQ(c.BucklingZColor, 2);
    EXPECT_NEAR(0.653, c.MemberIRMax, 0.005 * 0.653);
}

TEST(MemberCheck, HoggingMomentGivesTheSameUtilisations) {
    Model sag = Ipe450(127, 356);
    Model hog = Ipe450(127, -356);
    isection::BucklingCheck(sag);
    isection::BucklingCheck(hog);
    EXPECT_DOUBLE_EQ(sag.checks.MemberIRMax, hog.checks.MemberIRMax);
    EXPECT_EQ(sag.checks.BucklingYText[3], hog.checks.BucklingYText[3]);
    EXPECT_EQ(sag.checks.BucklingZText[3], hog.checks.BucklingZText[3]);
    // The hogging moment reads as its size over the resistance, as the sagging one does.
    EXPECT_EQ(hog.checks.BucklingLtText[2], "356.0/(0.96*604.2) = ");
}

TEST(MemberCheck, ExceededLimitReadsGreaterThanInRed) {
    Model m = Ipe450(127, 356);
    m.comb.IRLimit = 0.6f;
    isection::BucklingCheck(m);
    EXPECT_EQ(m.checks.BucklingLtText[4], " > 0.6 (Ch 6.3.2)");
    EXPECT_EQ(m.checks.BucklingLtColor, 4);
    EXPECT_EQ(m.checks.BucklingYText[4], " > 0.6 (Ch 6.3.3)");
    EXPECT_EQ(m.checks.BucklingYColor, 4);
}

// The lateral-torsional buckling line's verdict and clause of the IPE 450 over 3.4 m with a
// restraint at mid-span: two equal segments under constant moment, the later one governs a tie.
static std::string OneRestraintClause() {
    Model m = Ipe450(127, 356);
    m.member.MemberLength = 3.4f;
    m.design.LateralRestraintCountUsed = 1;
    isection::BucklingCheck(m);
    return m.checks.BucklingLtText[4];
}

// The governing segment and the clause in one bracket with single blanks.
TEST(MemberCheck, SegmentTextNamesTheGoverningSegmentInOneBracket) {
    EXPECT_EQ(OneRestraintClause(), " < 1.0 (1L/2 - L; Ch 6.3.2)");
}

TEST(MemberCheck, WithoutLtbCheckTheInteractionUsesTheFullMomentResistance) {
    Model m = Ipe450(127, 356);
    m.design.LtbCheckOnUsed = 0;
    m.design.ChiLTmod = 0.5;  // left by an earlier calculation
    isection::BucklingCheck(m);
    EXPECT_EQ(1.0, m.design.ChiLTmod);
    EXPECT_EQ(m.checks.BucklingLtText[1], "");
    // Eq 6.61: 127/3508.1 + kyy 356/604.2 with kyy = 0.9969 (hand, 0.5 %).
    EXPECT_NEAR(127 / 3508.1 + 0.9969 * 356 / 604.21, m.checks.MemberIRMax, 0.005);
    EXPECT_EQ(m.checks.BucklingYText[2], "127.0/3508.1+0.997*356.0/(1.000*604.2)");
}

TEST(MemberCheck, NoBucklingOptionOnBothAxes) {
    Model m = Ipe450(500, 0);
    m.design.LtbCheckOnUsed = 0;
    m.member.BucklingFactorY = 0.001f;
    m.member.BucklingFactorZ = 0.001f;
    m.checks.BucklingYColor = kColorExceeded;  // the line of an earlier check was exceeded
    isection::BucklingCheck(m);
    EXPECT_EQ(m.checks.BucklingYText, (Line{"", "No Buckling", "", "", ""}));
    EXPECT_EQ(m.checks.BucklingYColor, kColorWithinLimit);  // its text and colour go together
    EXPECT_EQ(m.checks.BucklingZText, (Line{}));
    EXPECT_EQ(0.0, m.checks.MemberIRMax);
}

// EN 1993-1-1 6.3.3(4) asks for both expressions 6.61 and 6.62: an axis whose buckling the
// option holds keeps its interaction line, with chi = 1 for that axis. NEd 600 kN, My 356 kNm
// constant (Cmy = 1 by Table B.3), without the LTB check (chi_LT = 1, kzy = 0.6 kyy by Table
// B.2), class 1, Annex B. By hand:
//   NRk/gammaM1 = 9882*355 = 3508.1 kN, n = 600/3508.1 = 0.17103;
//   the factor 0.001 gives lambda_y = 0.001*0.1204 (Ncr,y 241971 kN at k = 1): chi_y = 1;
//   kyy = Cmy (1 + (lambda_y - 0.2) n_y) = 1 - 0.2*0.17103 = 0.96579, kzy = 0.57948;
//   My/(chi_LT My,Rk/gammaM1) = 356/604.21 = 0.58920;
//   Eq 6.61: 0.17103 + 0.96579*0.58920 = 0.74007;
//   Eq 6.62 with kz = 0.001 (chi_z = 1): 0.17103 + 0.57948*0.58920 = 0.51246;
//            with kz = 1 (chi_z = 0.865, as above): 600/3034.5 + 0.34143 = 0.53916.
TEST(MemberCheck, NoBucklingOptionKeepsTheInteractionLinesWithChiOne) {
    struct Case {
        float kz;
        const char* zValue;
        const char* zClause;
    };
    for (const Case& k : {Case{1.0f, "0.54", " < 1.0 (Ch 6.3.3)"},
                          Case{0.001f, "0.51", " < 1.0 (xz = 1; Ch 6.3.3)"}}) {
        SCOPED_TRACE(k.kz);
        Model m = Ipe450(600, 356);
        m.design.LtbCheckOnUsed = 0;
        m.member.BucklingFactorY = 0.001f;
        m.member.BucklingFactorZ = k.kz;
        isection::BucklingCheck(m);
        const auto& c = m.checks;
        EXPECT_EQ(c.BucklingYText[1], "IR = NEd/Nb,y,Rd +kyy*My,Ed/(xLT*My,Rd) ");
        EXPECT_EQ(c.BucklingYText[2], "600.0/3508.1+0.97*356.0/(1.00*604.2)");
        EXPECT_EQ(c.BucklingYText[3], "0.74");
        EXPECT_EQ(c.BucklingYText[4], " < 1.0 (xy = 1; Ch 6.3.3)");
        EXPECT_EQ(c.BucklingZText[1], "IR = NEd/Nb,z,Rd +kzy*My,Ed/(xLT*My,Rd) ");
        EXPECT_EQ(c.BucklingZText[3], k.zValue);
        EXPECT_EQ(c.BucklingZText[4], k.zClause);
        EXPECT_NEAR(c.MemberIRMax, 0.74007, 0.0005);
    }
}

// Pure compression: NEd/Ncr,z = 400/12020 = 0.033 (Ncr,y far above) lets buckling be
// ignored by 6.3.1.2(4); 600 kN gives 0.050 and keeps both lines.
TEST(MemberCheck, PureCompressionExemptionOf6312) {
    Model m = Ipe450(400, 0);
    m.design.LtbCheckOnUsed = 0;
    isection::BucklingCheck(m);
    EXPECT_EQ(m.checks.BucklingYText[1],
              "No Buckling, ref ch 6.3.1.2 (4);  lamdaby/lamdabz<=0.2 or Ned/Ncry<=0.04; Ned/Ncry<=0.04");
    EXPECT_EQ(m.checks.BucklingYText[3], "");
    EXPECT_EQ(m.checks.BucklingZText, (Line{}));
    EXPECT_EQ(0.0, m.checks.MemberIRMax);

    m = Ipe450(600, 0);
    m.design.LtbCheckOnUsed = 0;
    isection::BucklingCheck(m);
    EXPECT_EQ(m.checks.BucklingYText[1], "IR = NEd/Nb,y,Rd ");
    EXPECT_EQ(m.checks.BucklingYText[2], "600.0/3508.1");
    EXPECT_EQ(m.checks.BucklingYText[4], " < 1.0 (Ch 6.3.1)");
    EXPECT_EQ(m.checks.BucklingZText[4], " < 1.0 (Ch 6.3.1)");
    // Nb,z,Rd = 0.865 * 3508.1 (hand, 0.5 %)
    EXPECT_NEAR(600 / (0.865 * 3508.1), m.checks.MemberIRMax, 0.005 * 0.198);
}

TEST(MemberCheck, TensionWithBendingLeavesOnlyTheLtbLine) {
    Model m = Ipe450(-100, 356);
    isection::BucklingCheck(m);
    EXPECT_EQ(m.checks.BucklingYText, (Line{}));
    EXPECT_EQ(m.checks.BucklingZText, (Line{}));
    EXPECT_NEAR(356 / 581.0, m.checks.MemberIRMax, 0.005);
}

TEST(MemberCheck, BendingWithoutAxialForce) {
    Model m = Ipe450(0, 356);
    isection::BucklingCheck(m);
    EXPECT_EQ(m.checks.BucklingYText, (Line{}));
    EXPECT_EQ(m.checks.BucklingZText, (Line{}));

    // My and Mz: expressions 6.61 and 6.62 without the axial term (kyy = kzz = 1 with
    // NEd = 0, kzy = 1, kyz = 0.6; Mz,Rk = Wpl,z fy = 98.1 kNm).
    m = Ipe450Biaxial(0);
    isection::BucklingCheck(m);
    EXPECT_EQ(m.checks.BucklingYText[1], "IR = kyy*My,Ed/(xLT*My,Rd)  + kyz*Mz,Ed/Mz,Rd ");
    EXPECT_EQ(m.checks.BucklingYText[2], "1.00*356.0/(0.96*604.2)+0.60*20.0/98.1");
    EXPECT_EQ(m.checks.BucklingYText[4], " < 1.0 (Ch 6.3.1)");
    EXPECT_EQ(m.checks.BucklingZText[1], "IR = kzy*My,Ed/(xLT*My,Rd)  + kzz*Mz,Ed/Mz,Rd ");
    // 356.0/(0.96*604.2) + 20.0/98.1 = 0.6138 + 0.2039 = 0.8177, its 0.82; no bracket after it.
    EXPECT_EQ(m.checks.BucklingZText[2], "1.00*356.0/(0.96*604.2)+1.00*20.0/98.1");
    EXPECT_EQ(m.checks.BucklingZText[3], "0.82");
    const double my = 356 / (m.design.ChiLTmod * m.design.MyRkM1);
    EXPECT_NEAR(my + 20 / 98.122, m.checks.MemberIRMax, 1e-4);
}

// EN 1993-1-1 gives no interaction of bending with tension: a member in tension bent about
// both axes gets the lines of the member without axial force (above), saying that the
// tension was not counted; the tension itself stays the member's.
TEST(MemberCheck, TensionWithBendingAboutBothAxesIsNotCounted) {
    for (const int method : {1, 2}) {
        Model m = Ipe450Biaxial(-100);
        Model w = Ipe450Biaxial(0);
        m.comb.InteractionMethod = w.comb.InteractionMethod = static_cast<int16_t>(method);
        isection::BucklingCheck(m);
        isection::BucklingCheck(w);
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(m.checks.BucklingYText[i], w.checks.BucklingYText[i]) << method;
            EXPECT_EQ(m.checks.BucklingZText[i], w.checks.BucklingZText[i]) << method;
        }
        EXPECT_EQ(m.checks.BucklingYText[4], " < 1.0 (tension not counted; Ch 6.3.1)");
        EXPECT_EQ(m.checks.BucklingZText[4], " < 1.0 (tension not counted; Ch 6.3.1)");
        EXPECT_EQ(m.checks.MemberIRMax, w.checks.MemberIRMax);
        EXPECT_EQ(m.analysis.NEd, -100);
    }
    // By hand as above: 356/(0.961*604.2) + 20/98.1 = 0.613 + 0.204 (Annex B, kzz = 1).
    Model m = Ipe450Biaxial(-100);
    isection::BucklingCheck(m);
    EXPECT_NEAR(m.checks.MemberIRMax, 0.817, 0.005);
}

TEST(MemberCheck, AnnexARefusesAnAxialForceAboveNcrZ) {
    Model m = Ipe450(13000, 356);  // Ncr,z = 12020 kN
    m.comb.InteractionMethod = 1;
    m.checks.MemberIRMax = 7;
    isection::BucklingCheck(m);
    EXPECT_TRUE(m.state.CalcError);
    EXPECT_EQ(m.checks.BucklingZText[1], "IR = NEd/Nb,z,Rd ");  // flexural line stays
    EXPECT_EQ(7, m.checks.MemberIRMax);                       // not written
}

TEST(MemberCheck, AnnexAInteractionRuns) {
    Model m = Ipe450(127, 356);
    m.comb.InteractionMethod = 1;
    isection::BucklingCheck(m);
    ASSERT_FALSE(m.state.CalcError);
    // Constant moment, short member: Cmy,0 = 1 + 0.2412 NEd/Ncr,y; the factors stay near 1.
    EXPECT_NEAR(1 + 0.2412 * 127 / 241979.0, m.design.Cmy0, 1e-5);
    EXPECT_GT(m.design.Kyy, 0.9);
    EXPECT_LT(m.design.Kyy, 1.1);
    EXPECT_EQ(m.checks.BucklingYText[4], " < 1.0 (Ch 6.3.3)");
}

// Without "Web buckling not taken into account" the IPE 450 web is class 4 in compression
// (c/t = 40.3 > 42 eps = 34.2 in S355): the compression terms take the effective area and
// both utilisations rise by about 0.003.
TEST(MemberCheck, Ipe450WithEffectiveAreaInCompression) {
    Model gross = Ipe450(127, 356);
    isection::BucklingCheck(gross);
    Model m;
    {
        m = Ipe450(127, 356);
        m.comb.WebBuckling = false;
        isection::CalcEffective(m);
        isection::CalcResistances(m);
        m.design.MyRkM1Bot = m.design.MyRkM1;
        m.design.MyRkM1Top = m.design.MyRkM1;
    }
    EXPECT_EQ(4, m.design.ClassN);
    isection::BucklingCheck(m);
    const double riseY = std::stod(m.checks.BucklingYText[3]) - std::stod(gross.checks.BucklingYText[3]);
    EXPECT_NEAR(0.003, m.checks.MemberIRMax - gross.checks.MemberIRMax, 0.002);
    EXPECT_LE(riseY, 0.01);
    EXPECT_GE(riseY, 0.0);
}

// The moment of the axial force about the shifted centroid of a class 4 section, alone: a
// uniform moment. The published IPE 450 example (constant My = 356 kNm, C1 = 1) follows from
// NEd = 127 kN with no first-order moment and dMy = 356 kNm, although the user typed C1 = 1.77
// for the first-order diagram: C1 = 1 and Cmy = CmLT = 1 (Annex B) for the shifted diagram.
// Afterwards the analysis shows its own moments again.
TEST(ShiftMoment, AloneItIsAUniformMoment) {
    Model m = Ipe450(127, 0);
    m.member.ManualC1 = 1.77;
    {
        const ShiftMomentScope shift(m, Axis::y, 356);
        isection::BucklingCheck(m);
        EXPECT_EQ(356, m.design.ShiftMy);
    }
    ASSERT_FALSE(m.state.CalcError);
    const auto& d = m.design;
    EXPECT_EQ(1.0, d.C1);
    EXPECT_EQ(1.0, d.Cmy);
    EXPECT_EQ(1.0f, d.CmLT);
    EXPECT_NEAR(2733, d.Mcr / 1e6, 0.005 * 2733);
    EXPECT_NEAR(0.961, d.ChiLTmod, 0.005 * 0.961);
    EXPECT_EQ(m.checks.BucklingLtText[2], "356.0/(0.96*604.2) = ");
    EXPECT_EQ(m.checks.BucklingYText[2], "127.0/3508.1+1.00*356.0/(0.96*604.2)");
    EXPECT_NEAR(0.653, m.checks.MemberIRMax, 0.005 * 0.653);

    const auto& a = m.analysis;
    EXPECT_EQ(0, a.MyEdMember);
    EXPECT_EQ(0, a.MyEdGov);
    EXPECT_EQ(0, a.MyDiagram[25]);
    EXPECT_EQ(0, d.ShiftMy);
}

// Added to a first-order diagram, the shift moves every station and the governing moment by
// dM with its sign; the moment factors of that axis take the uniform-moment bound:
// My from +100 to -100 kNm (psi = -1) with dMy = +50 gives stations 150, 50, -50 and
// My,Ed = 150; Annex B: Cmy = 1 (not 0.4), kyy = 0.997 as for uniform moment, and the y line
// 127/3508.1 + 0.997*150/(0.961*604.2) = 0.036 + 0.258 = 0.29.
// Annex A: Cmy,0 = 1 + 0.2412*127/241979 (uniform moment) instead of 0.58 for psi = -1.
// The adverse sense adds |dM| to each station's magnitude: Mz 5, 0, -5 with dMz = -2 gives
// 7, 2, -7 and the governing 7.
TEST(ShiftMoment, AddedToADiagramItShiftsTheStationsAndBoundsTheFactors) {
    auto reversed = [](int method) {
        Model m = Ipe450(127, 100);
        m.comb.InteractionMethod = static_cast<int16_t>(method);
        auto& a = m.analysis;
        a.MyEnd2 = -100;
        a.PsiMy = -1;
        a.MyEdMax = 100;
        a.MyEdMin = -100;
        for (int j = 0; j <= 50; ++j) a.MyDiagram[static_cast<size_t>(j)] = static_cast<float>(100 - 4 * j);
        a.LastStation = 2;
        a.StationXL = {0, 0.5f, 1};
        a.MyEdSt = {100, 0, -100};
        return m;
    };
    Model b = reversed(2);
    {
        const ShiftMomentScope shift(b, Axis::y, 50);
        EXPECT_EQ(150, b.analysis.MyEdSt[0]);
        EXPECT_EQ(50, b.analysis.MyEdSt[1]);
        EXPECT_EQ(-50, b.analysis.MyEdSt[2]);
        EXPECT_EQ(150, b.analysis.MyEdMember);
        EXPECT_EQ(150, b.analysis.MyDiagram[0]);
        isection::BucklingCheck(b);
    }
    EXPECT_EQ(1.0, b.design.Cmy);
    EXPECT_NEAR(0.997, b.design.Kyy, 0.0005);
    EXPECT_EQ(b.checks.BucklingYText[2], "127.0/3508.1+1.00*150.0/(0.96*604.2)");
    EXPECT_EQ(b.checks.BucklingYText[3], "0.29");
    EXPECT_EQ(100, b.analysis.MyEdSt[0]);
    EXPECT_EQ(100, b.analysis.MyEdMember);

    Model a = reversed(1);
    {
        const ShiftMomentScope shift(a, Axis::y, 50);
        isection::BucklingCheck(a);
    }
    ASSERT_FALSE(a.state.CalcError);
    EXPECT_NEAR(1 + 0.2412 * 127 / 241979.0, a.design.Cmy0, 1e-5);

    Model z = reversed(2);
    z.analysis.MzEdSt = {5, 0, -5};
    z.analysis.MzEdGov = 5;
    const ShiftMomentScope shift(z, Axis::z, -2, ShiftSense::Adverse);
    EXPECT_EQ(7, z.analysis.MzEdSt[0]);
    EXPECT_EQ(2, z.analysis.MzEdSt[1]);
    EXPECT_EQ(-7, z.analysis.MzEdSt[2]);
    EXPECT_EQ(7, z.analysis.MzEdGov);
}

// A moment standing on a spring-restrained support: the end station on the support's side
// holds the share the support takes, which the member does not carry. Diagram from -1 to
// -3 kNm (hogging throughout), support-side station at x = 0 holding +15, dMy = +2.5: the
// member carries -1 + 2.5 = 1.5 and -3 + 2.5 = -0.5, so My,Ed = 1.5 (not 0 + 2.5 = 2.5 from
// a zero moment the member has nowhere).
TEST(ShiftMoment, TheSupportsSideOfAMomentOnASupportIsNotTheMembers) {
    Model m = Ipe450(127, -3);
    m.member.SupportCase = 3;
    m.member.SpringRestraintPct = 95;
    auto& a = m.analysis;
    for (int j = 0; j <= 50; ++j) a.MyDiagram[static_cast<size_t>(j)] = static_cast<float>(-1 - 0.04 * j);
    a.MyEdMax = 0;
    a.MyEdMin = -3;
    a.LastStation = 3;
    a.StationXL = {0, 0.5f, 1, 0};
    a.StationSide = {-1, 0, 0, 1};
    a.MyEdSt = {15, -2, -3, -1};
    const ShiftMomentScope shift(m, Axis::y, 2.5);
    EXPECT_NEAR(1.5, a.MyEdMember, 1e-6);
    EXPECT_NEAR(1.5, a.MyEdGov, 1e-6);
}
