// Lateral-torsional buckling: moment-shape factors, Mcr, chi_LT, segments and dialog texts.
// Reference values are published table values or hand calculations (tolerances stated).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "common/hand_member.h"
#include "design/ltb/cvipping.h"
#include "design/ltb/cvipping_length.h"
#include "graphics/text/detailed_results.h"
#include "model/display/display.h"
#include "model/profile_type.h"
#include "model/vberror.h"
#include "model/vbformat.h"

using namespace velkona;
namespace cv = velkona::CVipping;

namespace {

// IPE 200 in S355 over 3 m, loads from the load tables, no restraints.
Model Ipe200() {
    Model m;
    m.profile.ProfileType = 4;
    m.geom.SecH = 200;
    m.geom.SecB = 100;
    m.props.Iz = 142.4e4f;
    m.props.It = 6.98e4f;
    m.props.Iw = 12.99e9f;
    m.props.WyUsed = 220.6e3f;
    m.material.EModulus = 210000;
    m.material.Fy = 355;
    m.member.MemberLength = 3;
    m.member.LtbLengthFactor = 1;
    m.design.LtbMethodUsed = 3;
    m.member.LoadLevel = 2;
    m.member.SupportCase = 0;
    m.loads.LoadInputMode = 1;
    m.comb.GammaM1 = 1;
    m.comb.LambdaLT0Rolled = 0.4f;
    m.comb.BetaRolled = 0.75;
    m.comb.LambdaLT0Welded = 0.2f;
    m.comb.BetaWelded = 1.0;
    m.design.MyRkM1 = 220.6e3 * 355 / 1e6;  // Wpl,y fy / gamma_M1 = 78.31 kNm
    m.design.MyRkM1Bot = m.design.MyRkM1;
    m.design.MyRkM1Top = m.design.MyRkM1;
    return m;
}

// Uniform-moment Mcr (N mm) of a doubly symmetric I over length lmm, by hand.
double UniformMcr(const Model& m, double lmm) {
    const double pi = M_PI, E = m.material.EModulus, G = E / 2.6;
    const auto& p = m.props;
    return pi * pi * E * p.Iz / (lmm * lmm) *
           std::sqrt(p.Iw / p.Iz + lmm * lmm * G * p.It / (pi * pi * E * p.Iz));
}

void SetDiagram(Model& m, double (*shape)(double xl), double scale) {
    for (int j = 0; j <= 50; ++j) m.analysis.MyDiagram[static_cast<size_t>(j)] = static_cast<float>(scale * shape(j / 50.0));
}

// The IPE 200 under uniform moment, My = 30 kNm, with a typed C1, calculated.
Model UniformMoment(double c1) {
    Model m = Ipe200();
    m.member.ManualCFactors = true;
    m.member.ManualC1 = c1;
    m.analysis.MyEdGov = 30;
    cv::CalcLtb(m);
    return m;
}

// The diagram of a uniform load on a simply supported span, 1 at mid-span.
double Parabola(double x) { return 4 * x * (1 - x); }

}  // namespace

// ---- Moment-shape factors -----------------------------------------------------------------

TEST(CVippingFactors, EndMomentTableGivesPublishedC1AtKOne) {
    const std::pair<double, double> cases[] = {{1, 1.00}, {0.5, 1.31}, {0, 1.77}, {-0.5, 2.35}, {-1, 2.60}};
    for (auto [psi, c1] : cases) EXPECT_NEAR(cv::EndMomentTable(psi, 0, 1.0).C1, c1, 1e-9) << psi;
}

TEST(CVippingFactors, EndMomentTableC3AndKInterpolation) {
    auto f = cv::EndMomentTable(1, 0, 0.5);
    EXPECT_NEAR(f.C1, 1.05, 1e-9);
    EXPECT_NEAR(f.C3, 1.019, 1e-6);
    EXPECT_NEAR(cv::EndMomentTable(-1, 0.3, 1.0).C3, -0.3, 1e-6);  // C3 = -psi_f
    EXPECT_NEAR(cv::EndMomentTable(-0.125, 0.4, 1.0).C3, 0.925, 1e-6);
    // psi = -0.6: 2.45 at k = 1.0, 2.432 at k = 0.5, so 2.441 at k = 0.75.
    EXPECT_NEAR(cv::EndMomentTable(-0.6, -0.2, 0.75).C1, 2.441, 1e-9);
    // k = 0.75 lies halfway between the k = 0.5 and k = 1.0 values.
    EXPECT_NEAR(cv::EndMomentTable(0, 0, 0.75).C1, (1.77 + 1.86) / 2, 1e-9);
    // A band boundary gives the same value from either side.
    for (double b : {0.75, 0.5, 0.25, 0.0, -0.25, -0.5, -0.75}) {
        for (double psiF : {-0.3, 0.3}) {
            auto lo = cv::EndMomentTable(b - 1e-12, psiF, 0.6), hi = cv::EndMomentTable(b, psiF, 0.6);
            EXPECT_NEAR(lo.C1, hi.C1, 1e-9) << b;
            EXPECT_NEAR(lo.C3, hi.C3, 1e-6) << b;
        }
    }
}

TEST(CVippingFactors, ClosedFormC1OfUniformLoadAndUniformMoment) {
    Model m = Ipe200();
    SetDiagram(m, [](double x) { return 4 * x * (1 - x); }, 50);
    m.analysis.MyEdMax = 50;
    EXPECT_NEAR(cv::AlternativeC1(m, m.member.LtbLengthFactor), 1.13, 0.01 * 1.13);  // published 1.13, within 1 %
    SetDiagram(m, [](double) { return -1.0; }, 40);          // uniform moment: C1 = 1
    m.analysis.MyEdMax = 0;
    m.analysis.MyEdMin = -40;
    EXPECT_NEAR(cv::AlternativeC1(m, m.member.LtbLengthFactor), 1.0, 1e-6);
}

TEST(CVippingFactors, WholeMemberFactorsBySupportCase) {
    struct Case {
        int16_t support, spring;
        bool uniform;
        float k;
        double c1, c2, c3;
        double c1Forks;  // C1 at k = 1, which kc reads whatever k is
    };
    const Case cases[] = {
        {0, 0, true, 1.0f, 1.12, 0.45, 0.525, 1.12},
        {1, 0, false, 0.5f, 0.5 * 1.05 + 0.5 * 0.938, 0.5 * 0.48 + 0.5 * 0.715, 0.5 * 0.338 + 0.5 * 4.805,
         0.5 * 1.35 + 0.5 * 1.565},
        {3, 50, false, 0.5f, 0.5 * 0.938 + 0.5 * 1.07, 0.5 * 0.715 + 0.5 * 0.432, 0.5 * 4.805 + 0.5 * 0.338,
         0.5 * 1.565 + 0.5 * 1.35},
        {2, 0, true, 0.75f, (2.578 + 0.712) / 2, (1.562 + 0.652) / 2, (0.753 + 1.070) / 2, 2.578},
        {5, 100, true, 1.0f, (1.12 + 2.578) / 2, (0.45 + 1.562) / 2, (0.525 + 0.753) / 2, (1.12 + 2.578) / 2},
    };
    for (const auto& c : cases) {
        Model m = Ipe200();
        m.member.SupportCase = c.support;
        m.member.SpringRestraintPct = c.spring;
        m.analysis.MyUniformShape = c.uniform ? -1 : 0;
        m.member.LtbLengthFactor = c.k;
        cv::MomentFactors(m);
        EXPECT_NEAR(m.design.C1, c.c1, 1e-6) << c.support;
        EXPECT_NEAR(m.design.C2, c.c2, 1e-6) << c.support;
        EXPECT_NEAR(m.design.C3, c.c3, 1e-5) << c.support;
        EXPECT_NEAR(m.design.Kc, 1 / std::sqrt(c.c1Forks), 1e-6) << c.support;
    }
}

TEST(CVippingFactors, WholeMemberDiagramOutsideTheTablesTakesAtMostTheClosedForm) {
    // The closed form for any diagram at k = 1, with M/Mmax = q1, q2, q3 at the quarter points
    // (the end values drop out at k = 1): C1 = 1/sqrt((1 + 5 q1^2 + 10 q2^2 + 5 q3^2)/21).
    auto closedAt1 = [](double q1, double q2, double q3) {
        return 1 / std::sqrt((1 + 5 * q1 * q1 + 10 * q2 * q2 + 5 * q3 * q3) / 21);
    };
    struct Case {
        const char* what;
        int16_t support;
        float k;
        bool uniform;
        double (*shape)(double);
        double c1;  // expected, published or by hand
    };
    const Case cases[] = {
        // The tables' own diagrams keep the tables' values, though the closed form is lower
        // for some of them: one central load 1.247 (published 1.35), the same at k = 0.5 1.030
        // (1.05), the fixed-ended uniform load 2.397 (2.578); the uniform load's 1.124 is
        // above its row's 1.12.
        {"central load", 0, 1.0f, false, [](double x) { return 1 - std::fabs(1 - 2 * x); }, 1.35},
        {"central load, k 0.5", 0, 0.5f, false, [](double x) { return 1 - std::fabs(1 - 2 * x); }, 1.05},
        {"uniform load", 0, 1.0f, true, [](double x) { return 4 * x * (1 - x); }, 1.12},
        {"fixed ends, uniform load", 2, 1.0f, true, [](double x) { return 4 * x * (1 - x) - 2.0 / 3; }, 2.578},
        // Two equal loads at the third points, had the shape test called the diagram one of
        // point loads: q = 0.75, 1, 0.75 gives 1.124 (an energy solution gives 1.094 and the
        // published equivalent-moment rules 1.136 and 1.143), not the central load's 1.35.
        {"third-point loads", 0, 1.0f, false,
         [](double x) { return std::min({1.0, 3 * x, 3 * (1 - x)}); }, closedAt1(0.75, 1, 0.75)},
        // End moments alone on the whole member take the end-moment table, as between
        // restraints and for typed end forces: uniform moment has C1 = 1, not 1.35; psi = 0
        // 1.77 and psi = -1 2.60 (published), not the point-load row's 1.35.
        {"uniform moment", 0, 1.0f, false, [](double) { return 1.0; }, 1.0},
        {"one end moment", 0, 1.0f, false, [](double x) { return 1 - x; }, 1.77},
        {"equal and opposite end moments", 0, 1.0f, false, [](double x) { return 1 - 2 * x; }, 2.60},
        // A load off the centre that the closed form puts above the row keeps the row:
        // q = 1, 2/3, 1/3 gives 1.382 (0.25 L; an energy solution gives 1.47).
        {"load at L/4", 0, 1.0f, false, [](double x) { return x <= 0.25 ? 4 * x : (1 - x) / 0.75; }, 1.35},
    };
    for (const Case& c : cases) {
        Model m = Ipe200();
        m.member.SupportCase = c.support;
        m.member.LtbLengthFactor = c.k;
        m.analysis.MyUniformShape = c.uniform ? -1 : 0;
        SetDiagram(m, c.shape, 40);
        double top = 0, bottom = 0;
        for (float v : m.analysis.MyDiagram) top = std::max(top, double(v)), bottom = std::min(bottom, double(v));
        m.analysis.MyEdMax = top;
        m.analysis.MyEdMin = static_cast<float>(bottom);
        m.analysis.MyEdAbsMax = std::max(top, -bottom);
        cv::MomentFactors(m);
        EXPECT_NEAR(m.design.C1, c.c1, 2e-3) << c.what;
        // kc reads the diagram at k = 1: the central load's 1.35 at k = 0.5 too.
        EXPECT_NEAR(m.design.Kc, 1 / std::sqrt(c.k == 1.0f ? c.c1 : 1.35), 2e-3) << c.what;
    }
    EXPECT_NEAR(closedAt1(0.75, 1, 0.75), 1.124, 1e-3);  // the hand value above

    // C2 and C3 stay the row's; an applied moment about y makes the central load's diagram
    // one the row does not describe (the end moments need not be the supports' own): 1.247.
    Model m = Ipe200();
    SetDiagram(m, [](double x) { return 1 - std::fabs(1 - 2 * x); }, 40);
    m.analysis.MyEdMax = m.analysis.MyEdAbsMax = 40;
    m.loadsCombined.PointLoad[3] = 5;
    m.loadsCombined.PointLoadIsMoment[3] = 1;
    m.loadsCombined.PointLoadDir[3] = 1;
    cv::MomentFactors(m);
    EXPECT_NEAR(m.design.C1, closedAt1(0.5, 1, 0.5), 1e-6);
    EXPECT_NEAR(m.design.C1, 1.247, 1e-3);
    EXPECT_NEAR(m.design.C2, 0.59, 1e-9);
    EXPECT_NEAR(m.design.C3, 0.411, 1e-6);
}

TEST(CVippingFactors, CantileverLooksUpHalfItsFactor) {
    Model m = Ipe200();
    m.member.SupportCase = 4;
    m.member.LtbLengthFactor = 2.0f;
    m.analysis.MyEnd1 = -50;  // point load at the tip: linear diagram
    m.analysis.MyMid = -25;
    cv::MomentFactors(m);
    EXPECT_NEAR(m.design.C1, 1.35, 1e-9);  // row Pp at k = 1
    EXPECT_EQ(m.member.LtbLengthFactor, 2.0f);
}

// A cantilever, k = 2.0 (the rows at k/2 = 1 over the span 2L), whose free end carries a
// moment: the row's 1.35 holds only loads along it (moment 0 at the free end). The diagram
// mirrored about the fixed end over 2L, by the closed form at k = 1 with the quarter points
// M(L), M(L/2), M(0), M(L/2), M(L): A1 = (Mmax^2 + 5 q1^2 + 10 q2^2 + 5 q3^2) / (21 Mmax^2),
// C1 = 1/sqrt(A1).
//   tip load alone, M(L) = 0: the row, 1.35;
//   uniform moment: A1 = 1, C1 = 1.000;
//   M(L) = M(0)/2: q = 0.5, 0.75, 1, 0.75, 0.5 (of M(0)): A1 = (1 + 10 x 0.5625 + 10)/21 = 0.79167,
//   C1 = 1.1239.
TEST(CVippingFactors, CantileverWithAMomentAtItsFreeEndTakesAtMostItsMirroredDiagram) {
    const std::pair<double, double> cases[] = {{0.0, 1.35}, {1.0, 1.0}, {0.5, 1.1239}};  // M(L)/M(0), C1
    for (const auto& [tip, c1] : cases) {
        SCOPED_TRACE(tip);
        Model m = Ipe200();
        m.member.SupportCase = 4;
        m.member.LtbLengthFactor = 2.0f;
        for (int j = 0; j <= 50; ++j) m.analysis.MyDiagram[size_t(j)] = float(-40 * (1 - (1 - tip) * j / 50.0));
        auto& a = m.analysis;
        a.MyEnd1 = a.MyDiagram[0];
        a.MyMid = a.MyDiagram[25];
        a.MyEnd2 = a.MyDiagram[50];
        a.MyEdMin = -40;
        a.MyEdMax = a.MyEnd2;
        a.MyEdAbsMax = -40;
        cv::MomentFactors(m);
        EXPECT_NEAR(m.design.C1, c1, 1e-4);
    }
}

TEST(CVippingFactors, ManualFactorsAndClosedFormC1) {
    Model m = Ipe200();
    m.member.ManualCFactors = true;
    m.member.ManualC1 = 1.5;
    m.member.ManualC2 = 0.2;
    m.member.ManualC3 = 0.7;
    cv::MomentFactors(m);
    EXPECT_NEAR(m.design.C1, 1.5, 1e-6);
    EXPECT_NEAR(m.design.C2, 0.2, 1e-6);
    EXPECT_NEAR(m.design.C3, 0.7, 1e-6);
    // The typed factors are the window's 32-bit values, each of them.
    m.member.ManualC1 = 1.13;
    m.member.ManualC2 = 0.45;
    m.member.ManualC3 = 0.52;
    cv::MomentFactors(m);
    EXPECT_EQ(m.design.C1, double(1.13f));
    EXPECT_EQ(m.design.C2, double(0.45f));
    EXPECT_EQ(m.design.C3, 0.52f);
    m.member.ManualC1 = 1.5;
    m.member.ManualC2 = 0.2;
    m.member.ManualC3 = 0.7;
    // The closed form replaces the typed C1 only when there is a moment.
    m.member.AltC1 = true;
    cv::MomentFactors(m);
    EXPECT_NEAR(m.design.C1, 1.5, 1e-6);
    SetDiagram(m, [](double) { return 1.0; }, 20);
    m.analysis.MyEdMax = m.analysis.MyEdAbsMax = 20;
    cv::MomentFactors(m);
    EXPECT_NEAR(m.design.C1, 1.0, 1e-6);
    EXPECT_NEAR(m.design.C2, 0.2, 1e-6);
}

// ---- Mcr and chi_LT -------------------------------------------------------------------------

TEST(CVippingIpe200, UniformMomentGivesPublishedMcrAndResistance) {
    const Model m = UniformMoment(1);
    EXPECT_NEAR(m.design.Mcr / 1e6, 53.2, 0.001 * 53.2);
    EXPECT_NEAR(m.design.LambdaLT, 1.213, 0.005 * 1.213);
    EXPECT_NEAR(m.design.ChiLT, 0.572, 0.005 * 0.572);
    EXPECT_NEAR(m.design.FMod, 1.0, 1e-6);  // kc = 1
    EXPECT_NEAR(m.design.ChiLTmod * m.design.MyRdLT, 44.8, 0.005 * 44.8);
    EXPECT_EQ(m.display->vipping.ombrd, "44.8 kNm");
    EXPECT_EQ(m.display->vipping.ic1, "1.000");
    EXPECT_EQ(m.display->vipping.ic3, "N/A");
    EXPECT_FALSE(m.display->vipping.beampartVisible);
}

TEST(CVippingIpe200, LoadOnTopFlangeLowersMcrAndOnBottomFlangeRaisesIt) {
    // Uniform load, pinned ends: C1 = 1.12, C2 = 0.45; zg = +-h/2 (hand calculation, 0.5 %).
    const std::pair<int16_t, double> cases[] = {{1, 45.30}, {2, 59.58}, {3, 78.36}};
    double previous = 0;
    for (auto [level, mcr] : cases) {
        Model m = Ipe200();
        m.analysis.MyUniformShape = -1;
        m.analysis.MyEdGov = 30;
        SetDiagram(m, Parabola, 30);  // downward
        m.member.LoadLevel = level;
        cv::CalcLtb(m);
        EXPECT_NEAR(m.design.Mcr / 1e6, mcr, 0.005 * mcr) << level;
        EXPECT_GT(m.design.Mcr, previous) << level;
        previous = m.design.Mcr;
    }
    Model m = Ipe200();
    m.member.LoadLevel = 1;
    m.analysis.MyUniformShape = -1;
    m.analysis.MyEdGov = 30;
    SetDiagram(m, Parabola, 30);
    m.member.Za = 55;
    cv::CalcLtb(m);
    EXPECT_EQ(m.display->vipping.iza, "100");
    EXPECT_EQ(m.member.Za, 55);  // the user's typed level stays for when it is chosen again

    // The general profile is always loaded at its shear centre, with its own typed stiffness.
    m.profile.ProfileType = 41;
    m.dims.GeneralIz = m.props.Iz;
    m.dims.GeneralIx = m.props.It;
    m.dims.GeneralIw = m.props.Iw;
    m.props.Iz = m.props.It = m.props.Iw = 1;
    cv::CalcLtb(m);
    EXPECT_NEAR(m.design.Mcr / 1e6, 59.58, 0.005 * 59.58);
    EXPECT_EQ(m.member.LoadLevel, 1);
    EXPECT_EQ(m.display->vipping.iza, "0");
}

TEST(CVippingMcr, SingleSymmetricSectionTakesMonoSymmetryOfTheCompressedFlange) {
    // Uniform load, pinned ends (C1 1.12, C2 0.45, C3 0.525), load at the centroid, shear
    // centre 20 mm above it (zg = -20), zj = +-50 mm. Hand calculation, 0.5 %: with
    // pi^2 E Iz / L^2 = 327.9 kN and B = 26313.8 mm2 (L = 3 m),
    //   downward load (sagging, top flange compressed), e = 0.45 (-20) - 0.525 (50) = -35.25:
    //   Mcr = 1.12 x 327.9e3 x (sqrt(26313.8 + 1242.6) + 35.25) = 73.92 kNm;
    //   uplift (hogging): acting upward from 20 mm below the shear centre, toward it, so
    //   C2 zg = +9 and e = 9 - 0.525 (-50) = 35.25: Mcr = 1.12 x 327.9e3 x (166.0 - 35.25)
    //   = 48.02 kNm.
    Model m = Ipe200();
    m.profile.ProfileType = 22;
    m.props.Zs = 20;
    m.props.ZjTop = 50;
    m.props.ZjBot = -50;
    m.analysis.MyUniformShape = -1;
    const std::pair<float, double> cases[] = {{30.0f, 73.92}, {-30.0f, 48.02}};
    for (auto [my, mcr] : cases) {
        m.analysis.MyEdGov = my;
        SetDiagram(m, Parabola, my);
        cv::MomentFactors(m);
        cv::CriticalMoment(m);
        EXPECT_NEAR(m.design.McrSegment / 1e6, mcr, 0.005 * mcr) << my;
        EXPECT_NEAR(m.design.Zg, -20, 1e-9);
    }
}

TEST(CVippingMcr, UniformMomentTermsOfSingleSymmetricSectionFollowTheMidSpanMoment) {
    // k = 1, no restraints: c1 = c3 = 1, Mcr0 = euler * (sqrt(B + zj^2) + zj); zj = +-50 mm
    // gives 53.20 * (sqrt(B + 2500) +- 50) / sqrt(B) with B = 26313.8 mm2 (hand calculation).
    Model m = Ipe200();
    m.profile.ProfileType = 22;
    m.props.ZjTop = 50;
    m.props.ZjBot = -50;
    const std::pair<double, double> cases[] = {{10, 72.06}, {0, 39.27}, {-10, 39.27}};
    for (auto [mid, mcr0] : cases) {
        m.analysis.MyMid = mid;
        cv::LtbLengthTerms(m);
        EXPECT_NEAR(m.design.Mcr0 / 1e6, mcr0, 0.005 * mcr0) << mid;
    }
}

TEST(CVippingChi, CurvesOfTheTwoMethods) {
    // Mcr chosen so that lambda_LT = 1.0. Published chi at lambda 1.0: curve b 0.5970,
    // curve c 0.5399, curve d 0.4671; rolled method (lambda0 0.4, beta 0.75), curve c: 0.6391.
    struct Case {
        int16_t code;
        int16_t method;
        float h, b;
        double chi;
    };
    const Case cases[] = {
        {4, 2, 400, 180, 0.5970},  // IPE with h/b > 2, general case: 0.34
        {4, 3, 400, 180, 0.6391},  // rolled method: 0.49
        {21, 3, 200, 200, 0.5399}, // welded I takes the welded lambda0 0.2 and beta 1.0: curve c
        {28, 3, 200, 10, 0.4671},  // flat bar: general case with 0.76 whatever the method
    };
    for (const auto& c : cases) {
        Model m = Ipe200();
        m.profile.ProfileType = c.code;
        m.design.LtbMethodUsed = c.method;
        m.geom.SecH = c.h;
        m.geom.SecB = c.b;
        m.design.Kc = 1;
        m.design.McrSegment = m.props.WyUsed * m.material.Fy;
        if (c.method == 2)
            cv::ChiLtGeneral(m, 10);
        else
            cv::ChiLtRolled(m, 10);
        EXPECT_NEAR(m.design.ChiLTmod, c.chi, 5e-4) << c.code << " method " << c.method;
    }
}

TEST(CVippingChi, RolledMethodLimitsAndModification) {
    Model m = Ipe200();
    m.design.Kc = 1;
    m.design.McrSegment = m.props.WyUsed * m.material.Fy / (0.3 * 0.3);  // lambda 0.3 < lambda0
    cv::ChiLtRolled(m, 10);
    EXPECT_EQ(m.design.ChiLT, 1.0);
    EXPECT_EQ(m.design.ChiLTmod, 1.0);
    // lambda 0.8: f = 1 - 0.5 (1 - kc), its smallest value; chi_mod = chi / f.
    m.design.Kc = static_cast<float>(1 / std::sqrt(1.77));
    m.design.McrSegment = m.props.WyUsed * m.material.Fy / (0.8 * 0.8);
    cv::ChiLtRolled(m, 10);
    const double f = 1 - 0.5 * (1 - 1 / std::sqrt(1.77));
    EXPECT_NEAR(m.design.FMod, f, 1e-4);
    // chi at 0.8, curve b, lambda0 0.4, beta 0.75 by hand: phi = 0.808, chi = 1/(0.808 + sqrt(0.808^2 - 0.48)) = 0.8172.
    EXPECT_NEAR(m.design.ChiLT, 0.8172, 5e-4);
    EXPECT_NEAR(m.design.ChiLTmod, std::min(0.8172 / f, 1.0), 1e-3);
}

// kc is at most 1 in Table 6.6; a C1 below 1 (kc = 1/sqrt(0.694) = 1.2) would make
// f = 1 - 0.5 (1 - kc)(1 - 2 (lambda - 0.8)^2) negative for a slender member (lambda 4:
// 1 + 0.1 (1 - 20.48) = -0.95) and chi_LT,mod with it. f is taken with kc at most 1: f = 1.
// By hand at lambda 4, curve b (h/b = 2), lambda0 0.4, beta 0.75: phi = 0.5 (1 + 0.34*3.6 +
// 0.75*16) = 7.112, chi = 1/(7.112 + sqrt(7.112^2 - 12)) = 0.07506, capped at 1/16 = 0.0625
// (chi_LT itself by Eq 6.57, and chi_LT,mod with it).
TEST(CVippingChi, ModificationFactorStaysWithinItsRangeForKcAboveOne) {
    Model m = Ipe200();
    m.design.Kc = 1.2f;
    m.design.McrSegment = m.props.WyUsed * m.material.Fy / 16;
    cv::ChiLtRolled(m, 10);
    EXPECT_NEAR(m.design.ChiLT, 0.0625, 1e-6);  // Eq 6.57: at most 1/lambda^2
    EXPECT_FLOAT_EQ(m.design.FMod, 1);
    EXPECT_NEAR(m.design.ChiLTmod, 0.0625, 1e-6);
}

TEST(CVippingChi, NonPositiveCriticalMomentIsACalculationFault) {
    Model m = Ipe200();
    m.design.McrSegment = 0;
    EXPECT_THROW(cv::ChiLtRolled(m, 10), vb::VbError);
    m.design.McrSegment = -1;
    EXPECT_THROW(cv::ChiLtGeneral(m, 10), vb::VbError);
    m.member.MemberLength = 0;
    m.design.C1 = 1;
    EXPECT_THROW(cv::CriticalMoment(m), vb::VbError);
}

TEST(CVippingMcr, PlateWithFlatBarStiffener) {
    Model m = Ipe200();
    m.profile.ProfileType = 51;
    m.geom.SecH = 200;
    m.geom.SecHw = 190;
    m.geom.SecTw = 10;
    m.props.WyTop = 1e5f;
    m.member.MemberLength = 2;
    m.design.C1 = 1.3;  // plates take no C-factors
    cv::CriticalMoment(m);
    // sigma = G (tw/h)^2 (1 + 2 (hw/L)^2) = 205.57 N/mm2, times WyTop (hand calculation).
    EXPECT_NEAR(m.design.McrSegment, 2.0557e7, 0.001 * 2.0557e7);
}

// ---- Segments --------------------------------------------------------------------------------

// The restraints stand at L/4, L/2 and 3L/4, between the diagram's points 12 and 13 and 37 and
// 38: each segment runs between them, and its end moments are the diagram's there.
TEST(CVippingSegments, ThreeRestraintsCutTheDiagramAtTheQuarters) {
    Model m = Ipe200();
    m.design.LateralRestraintCountUsed = 3;
    SetDiagram(m, [](double x) { return x * 50; }, 1);  // My = j at point j
    cv::CalcLtb(m);
    EXPECT_EQ(m.member.LtbGoverningIndex, 3);
    EXPECT_FLOAT_EQ(m.analysis.MyEdGov, 50);
    EXPECT_FLOAT_EQ(m.design.LtbLength, 0.75f);
    const double c1 = cv::EndMomentTable(37.5 / 50, 0, 1).C1;
    EXPECT_NEAR(m.design.C1, c1, 1e-9);
    // The closed form with that C1 (to the single precision of the section constants the
    // program holds), or the energy solution of the segment's own straight diagram where that is
    // lower: the table's C1 of a straight diagram lies within 1 % of it.
    constexpr double kSameClosedForm = 1e-4, kTableAgainstEnergy = 0.01;
    EXPECT_LE(m.design.Mcr, c1 * UniformMcr(m, 750) * (1 + kSameClosedForm));
    EXPECT_GE(m.design.Mcr, c1 * UniformMcr(m, 750) * (1 - kTableAgainstEnergy));
    // Segment 1 runs from 12.5 to 25.
    EXPECT_NEAR(m.design.SegmentC1[1], cv::EndMomentTable(12.5 / 25, 0, 1).C1, 1e-9);
    EXPECT_EQ(m.design.LtbSegmentText[3], "3L/4 - L");
    EXPECT_EQ(m.display->vipping.beampart, "(3L/4 - L)");
    EXPECT_TRUE(m.display->vipping.beampartVisible);
    EXPECT_EQ(m.display->vipping.ic2, "N/A");
}

TEST(CVippingSegments, EndForcesWithoutRestraintsMakeOneSegment) {
    Model m = Ipe200();
    m.loads.LoadInputMode = 0;
    SetDiagram(m, [](double x) { return 20 - 50 * x; }, 1);  // 20 .. -30: psi = -2/3
    cv::CalcLtb(m);
    EXPECT_EQ(m.member.LtbGoverningIndex, 0);
    EXPECT_FLOAT_EQ(m.analysis.MyEdGov, -30);
    EXPECT_NEAR(m.design.C1, cv::EndMomentTable(-2.0 / 3, 0, 1).C1, 1e-6);
    EXPECT_EQ(m.design.LtbSegmentText[0], "0 - L/1");
    EXPECT_EQ(m.display->vipping.beampart, " (0 - L/1)");
    EXPECT_FALSE(m.display->vipping.beampartVisible);

    SetDiagram(m, [](double x) { return 30 - 60 * x; }, 1);  // equal and opposite: psi = -1
    cv::CalcLtb(m);
    EXPECT_NEAR(m.design.C1, 2.60, 1e-9);
}

TEST(CVippingSegments, TiesGoToTheLaterSegment) {
    Model m = Ipe200();
    m.design.LateralRestraintCountUsed = 1;
    SetDiagram(m, [](double x) { return std::fabs(x - 0.5) * 50; }, 1);
    cv::CalcLtb(m);
    EXPECT_EQ(m.member.LtbGoverningIndex, 1);
    EXPECT_EQ(m.design.LtbSegmentText[1], "1L/2 - L");

    SetDiagram(m, [](double) { return 0.0; }, 1);  // no moment: the last segment governs
    m.design.LateralRestraintCountUsed = 2;
    cv::CalcLtb(m);
    EXPECT_EQ(m.member.LtbGoverningIndex, 2);
    EXPECT_EQ(m.analysis.MyEdGov, 0.0f);
}

TEST(CVippingSegments, MiddleSegmentGoverningUnderUniformLoad) {
    // Two restraints under a parabolic diagram: the outer thirds have psi = 0, but their
    // diagrams rise along the parabola, fuller than the straight line of the table's 1.77:
    // the closed form of the segment's own diagram (points 0..17, x/L = 0..0.34, moments
    // 0, 0.311, 0.564, 0.760, 0.898 of 50 at its quarter points) gives
    // 1/sqrt((1 + 5*0.3466^2 + 10*0.6288^2 + 5*0.8466^2)/21) = 1.516 (k = 1).
    // The middle third carries the peak with nearly uniform moment and governs.
    Model m = Ipe200();
    m.design.LateralRestraintCountUsed = 2;
    SetDiagram(m, [](double x) { return 4 * x * (1 - x); }, 50);
    cv::CalcLtb(m);
    EXPECT_EQ(m.member.LtbGoverningIndex, 1);
    EXPECT_FLOAT_EQ(m.analysis.MyEdGov, 50);
    EXPECT_NEAR(m.design.C1, 1.0, 1e-9);
    EXPECT_NEAR(m.design.SegmentC1[0], 1.516, 0.01);
    EXPECT_FLOAT_EQ(m.design.LtbLength, 1.0f);
    EXPECT_EQ(m.design.LtbSegmentText[1], "1L/3 - 2L/3");
    EXPECT_EQ(m.display->vipping.beampart, "(1L/3 - 2L/3)");
}

TEST(CVippingSegments, DesignMomentIsTheLargestInsideTheSegment) {
    // Point load at the quarter point, restraint at mid-span: segment 0 has ends 0 and
    // 25 kNm but 37.5 kNm under the load. The peak is the design moment, and uniform
    // moment (C1 = 1) stands in for an end-moment ratio that does not describe the diagram.
    Model m = Ipe200();
    m.design.LateralRestraintCountUsed = 1;
    SetDiagram(m, [](double x) { return x <= 0.25 ? 150 * x : 50 * (1 - x); }, 1);
    cv::CalcLtb(m);
    EXPECT_EQ(m.member.LtbGoverningIndex, 0);
    EXPECT_NEAR(m.analysis.MyEdGov, 37.0, 1e-4);  // point 13 of the 51 (x = 0.26)
    EXPECT_NEAR(m.design.C1, 1.0, 1e-9);
    EXPECT_EQ(m.display->vipping.beampart, " (0 - L/2)");
}

TEST(CVippingSegments, SingleSymmetricSectionTakesTheResistanceOfTheCompressedSide) {
    Model m = Ipe200();
    m.profile.ProfileType = 22;
    m.geom.SecB1 = 100;
    m.geom.SecB2 = 100;
    m.props.WyTop = m.props.WyBottom = m.props.WyUsed;
    m.design.MyRkM1Bot = 80;
    m.design.MyRkM1Top = 60;
    m.design.LateralRestraintCountUsed = 1;
    SetDiagram(m, [](double x) { return 1 - 2 * x; }, 40);  // +40 .. -40
    cv::CalcLtb(m);
    EXPECT_EQ(m.member.LtbGoverningIndex, 1);  // the hogging side is weaker
    EXPECT_FLOAT_EQ(m.design.MyRdLT, 60);
    EXPECT_LT(m.analysis.MyEdGov, 0);
    EXPECT_EQ(m.display->vipping.ic3, "1.000");
}

// ---- Texts -----------------------------------------------------------------------------------

TEST(CVippingTexts, ResistanceTextOnBothPaths) {
    Model m = Ipe200();
    m.design.ChiLTmod = 1;
    m.design.MyRkM1 = 123.45;
    m.design.C1 = 1.12;
    m.design.C2 = 0.45;
    cv::FormatLtbResult(m);
    EXPECT_EQ(m.display->vipping.ombrd, "123.5 kNm");
    EXPECT_EQ(m.display->vipping.ic2, "0.450");
    m.design.MyRdLT = 123.45;
    m.design.LateralRestraintCountUsed = 3;
    m.member.LtbGoverningIndex = 0;
    cv::FormatSegmentResult(m);
    EXPECT_EQ(m.display->vipping.ombrd, " 123.5 kNm");
    EXPECT_EQ(m.display->vipping.beampart, " (0 - L/4)");
    EXPECT_EQ(cv::SegmentText(1, 2), "1L/3 - 2L/3");
    EXPECT_EQ(cv::SegmentText(2, 2), "2L/3 - L");
}

// ---- Load level by the direction of the load --------------------------------------------------

TEST(CVippingLoadLevel, DirectionOfTheLoadFromTheDiagram) {
    struct Case {
        const char* what;
        int16_t support;
        double (*shape)(double);
        int sense;
        bool bothWays;
    };
    // Uniform load 1 downward on a span of 1 with an upward point load P at mid-span: M =
    // x(1 - x)/2 - P min(x, 1 - x)/2; loads of both directions, whatever their resultant.
    const Case cases[] = {
        {"gravity on a span", 0, [](double x) { return 4 * x * (1 - x); }, 1, false},
        {"uplift on a span", 0, [](double x) { return -4 * x * (1 - x); }, -1, false},
        // Cantilever fixed at x = 0, point load at the free end: a straight diagram, the load
        // beyond its last point.
        {"gravity at a cantilever's tip", 4, [](double x) { return -(1 - x); }, 1, false},
        {"uplift at a cantilever's tip", 4, [](double x) { return 1 - x; }, -1, false},
        {"end moments only", 0, [](double x) { return 1 - 2 * x; }, 0, false},
        {"both ways, resultant downward", 0,
         [](double x) { return x * (1 - x) / 2 - 0.6 * std::min(x, 1 - x) / 2; }, 0, true},
        {"both ways, resultant upward", 0,
         [](double x) { return x * (1 - x) / 2 - 1.4 * std::min(x, 1 - x) / 2; }, 0, true},
        {"both ways, balanced", 0, [](double x) { return x * (1 - x) / 2 - std::min(x, 1 - x) / 2; }, 0, true},
    };
    for (const Case& c : cases) {
        Model m = Ipe200();
        m.member.SupportCase = c.support;
        SetDiagram(m, c.shape, 40);
        const cv::TransverseLoad t = cv::TransverseLoadBetween(m, 0, 50, true);
        EXPECT_EQ(t.sense, c.sense) << c.what;
        EXPECT_EQ(t.bothWays, c.bothWays) << c.what;
    }
}

// Ends held more only stiffen a member: a k below 1 never gives an Mcr below that of a larger
// factor up to forks (k = 1), which the tables' factors for the shorter length do not always
// say. IPE 200 (Iz = 142.4e4 mm4, It = 6.98e4 mm4, Iw = 12.99e9 mm6), L = 8 m, pinned at x = 0
// and fixed at x = L under a uniform load on the bottom flange (zg = -100 mm, stabilising);
// the rows' mean of pinned and fixed ends, C1 and C2 at k = 0.5: (0.97 + 0.712)/2 = 0.841 and
// (0.36 + 0.652)/2 = 0.506; at k = 1: (1.12 + 2.578)/2 = 1.849, (0.45 + 1.562)/2 = 1.006;
// at k = 0.7 the line between: 1.2442 and 0.7060. Mcr = C1 pi^2 E Iz/(kL)^2 (sqrt(B + (C2
// zg)^2) - C2 zg), B = Iw/Iz + (kL)^2 G It/(pi^2 E Iz):
//   k = 0.5: 0.841 x 184463 N x (sqrt(39685 + 50.6^2) + 50.6) = 0.841 x 184463 x 256.14 = 39.74 kNm,
//   k = 0.7: 1.2442 x 94114 x (sqrt(69025 + 70.6^2) + 70.6) = 1.2442 x 94114 x 342.65 = 40.12 kNm,
//   k = 1.0: 1.849 x 46116 x (sqrt(131373 + 100.6^2) + 100.6) = 1.849 x 46116 x 476.76 = 40.65 kNm.
// Both k = 0.5 and k = 0.7 take the 40.65 kNm of k = 1, and the LTB window says why.
TEST(CVippingLoadLevel, HeldEndsNeverGiveAnMcrBelowThatOfALargerFactor) {
    const std::pair<float, double> cases[] = {{0.5f, 0.841}, {0.7f, 1.2442}, {1.0f, 1.849}};
    for (const auto& [k, c1] : cases) {
        Model m = Ipe200();
        m.member.MemberLength = 8;
        m.member.SupportCase = 1;
        m.member.LtbLengthFactor = k;
        m.member.LoadLevel = 3;
        m.analysis.MyUniformShape = -1;
        // Pinned at x = 0, fixed at x = L: M = q L^2 (3 s/8 - s^2/2), s = x/L.
        SetDiagram(m, [](double s) { return 0.375 * s - 0.5 * s * s; }, 40);
        m.analysis.MyEdMax = 40 * 9.0 / 128;  // at s = 3/8
        m.analysis.MyEdMin = -5;
        m.analysis.MyEdAbsMax = 5;
        m.analysis.MyEdGov = -5;
        cv::CalcLtb(m);
        SCOPED_TRACE(k);
        EXPECT_NEAR(m.design.C1, c1, 1e-4);
        EXPECT_NEAR(m.design.Mcr / 1e6, 40.65, 0.002 * 40.65);
        EXPECT_EQ(m.display->vipping.loadeffect, "load on the bottom flange, acting downward: stabilising");
        if (k == 1.0f) continue;
        EXPECT_EQ(m.design.McrEnergyMember, McrRoute::OtherFactor);
        const std::vector<std::string> lines = cv::McrBasisLines(m);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], "Mcr = 40.7 kNm: that of the same member with k = 1.00, whose ends are held less, above the " +
                                std::string(k == 0.5f ? "39.7" : "40.1") + " kNm that the factors for k = " +
                                (k == 0.5f ? "0.50" : "0.70") + " give");
    }
}

TEST(CVippingLoadLevel, ClosedFormTakesTheSignOfC2zgFromTheDirection) {
    // IPE 200 over 3 m, uniform load, pinned ends: C1 = 1.12, C2 = 0.45, zg = +-100 mm
    // (hand values of LoadOnTopFlangeLowersMcrAndOnBottomFlangeRaisesIt, 0.5 %): 45.30 kNm
    // for a load that acts toward the shear centre from where it is applied, 78.36 kNm for
    // one that acts away from it. A typed za is the height above the centroid under the same rule.
    struct Case {
        int16_t level;
        double za;
        double sign;  // +1 downward (sagging diagram), -1 uplift (hogging)
        double mcr;
        const char* text;
    };
    const Case cases[] = {
        {1, 0, 1, 45.30, "load on the top flange, acting downward: destabilising"},
        {3, 0, -1, 45.30, "load on the bottom flange, acting upward: destabilising"},
        {1, 0, -1, 78.36, "load on the top flange, acting upward: stabilising"},
        {3, 0, 1, 78.36, "load on the bottom flange, acting downward: stabilising"},
        {4, 100, 1, 45.30, "load 100 mm above the centroid, acting downward: destabilising"},
        {4, 100, -1, 78.36, "load 100 mm above the centroid, acting upward: stabilising"},
        {4, -100, -1, 45.30, "load 100 mm below the centroid, acting upward: destabilising"},
        {2, 0, -1, 59.58, "load at the centroid (the shear centre): no effect"},
    };
    for (const Case& c : cases) {
        Model m = Ipe200();
        m.analysis.MyUniformShape = -1;
        m.analysis.MyEdGov = static_cast<float>(30 * c.sign);
        SetDiagram(m, Parabola, 30 * c.sign);
        m.member.LoadLevel = c.level;
        m.member.Za = c.za;
        cv::CalcLtb(m);
        EXPECT_NEAR(m.design.Mcr / 1e6, c.mcr, 0.005 * c.mcr) << c.text;
        EXPECT_EQ(m.display->vipping.loadeffect, c.text);
        EXPECT_EQ(cv::LoadLevelEffectText(m), c.text);
    }
    // No transverse load (end moments given in the load tables): the load level does nothing.
    Model m = Ipe200();
    m.analysis.MyEdGov = 30;
    SetDiagram(m, [](double x) { return 1 - x; }, 30);
    m.member.LoadLevel = 1;
    cv::CalcLtb(m);
    m.member.LoadLevel = 2;
    const double top = m.design.Mcr;
    cv::CalcLtb(m);
    EXPECT_DOUBLE_EQ(top, m.design.Mcr);
    m.member.LoadLevel = 1;
    cv::CalcLtb(m);
    EXPECT_EQ(m.display->vipping.loadeffect, "load on the top flange, no transverse load: no effect");
}

// The segment path takes the load level by the energy solution, whose loads carry their own
// direction: uplift on the bottom flange lowers Mcr as gravity on the top flange does, and
// stabilising loads are not counted between restraints.
TEST(CVippingLoadLevel, SegmentsBetweenRestraintsFollowTheDirectionToo) {
    auto mcr = [](int16_t level, double sign, std::string* text = nullptr) {
        Model m = Ipe200();
        m.member.MemberLength = 6;
        m.design.LateralRestraintCountUsed = 1;
        SetDiagram(m, Parabola, 40 * sign);
        m.member.LoadLevel = level;
        cv::CalcLtb(m);
        if (text) *text = m.display->vipping.loadeffect;
        return m.design.Mcr;
    };
    const double centroid = mcr(2, 1);
    std::string text;
    const double topDown = mcr(1, 1), bottomUp = mcr(3, -1, &text);
    EXPECT_LT(topDown, 0.95 * centroid);
    EXPECT_NEAR(bottomUp, topDown, 1e-6 * topDown);
    EXPECT_EQ(text, "load on the bottom flange, acting upward: destabilising");
    EXPECT_DOUBLE_EQ(mcr(1, -1, &text), mcr(2, -1));
    EXPECT_EQ(text, "load on the top flange, acting upward: stabilising, not counted between restraints");
    EXPECT_DOUBLE_EQ(mcr(3, 1), centroid);
}

// IPE 300 S355, L = 6 m, pinned, one uniform load q taken as given ("Basic loads"), no
// restraints, load level on a flange. Mcr by hand, closed form of EN 1993-1-1 (NCCI SN003)
// with k = kw = 1, C1 = 1.12, C2 = 0.45, zg = 150 mm, catalogue values Iz = 603.8e4 mm4,
// It = 20.12e4 mm4, Iw = 125.9e9 mm6, E = 210000, G = E/2.6:
//   pi^2 E Iz / L^2 = pi^2 x 210000 x 603.8e4 / 6000^2 = 347.6 kN,
//   B = Iw/Iz + L^2 G It / (pi^2 E Iz) = 20851 + 46749 = 67600 mm2,
//   toward the shear centre (C2 zg = +67.5 mm): Mcr = 1.12 x 347.6e3 x (sqrt(67600 + 4556)
//   - 67.5) = 1.12 x 347.6e3 x 201.1 = 78.3 kNm,
//   away from it (C2 zg = -67.5 mm): Mcr = 1.12 x 347.6e3 x (268.6 + 67.5) = 130.9 kNm.
// The member line, My,Ed = 10 x 6^2 / 8 = 45 kNm, Wpl,y fy = 628.4e3 x 355 = 223.1 kNm,
// rolled method, curve b, lambda_LT,0 = 0.4, beta = 0.75, kc = 1/sqrt(1.12) = 0.945:
//   destabilising: lambda = sqrt(223.1/78.3) = 1.688, phi = 1.787, chi = 0.355 bounded by
//   1/lambda^2 = 0.351, f = 1: IR = 45 / (0.351 x 223.1) = 0.575;
//   stabilising: lambda = 1.306, phi = 1.293, chi = 0.521, f = 1 - 0.5 x 0.055 x (1 - 2 x
//   0.506^2) = 0.987, chi,mod = 0.528: IR = 45 / (0.528 x 223.1) = 0.382.
// Uplift on the bottom flange is the mirror image of gravity on the top flange, uplift on the
// top flange that of gravity on the bottom flange: the same Mcr and member utilisation (1 %).
TEST(CVippingLoadLevel, Ipe300UpliftIsTheMirrorImageOfGravity) {
    constexpr double kPiHand = 3.14159265358979, E = 210000, G = E / 2.6, Iz = 603.8e4, It = 20.12e4,
                     Iw = 125.9e9, L = 6000;
    const double euler = kPiHand * kPiHand * E * Iz / (L * L);
    const double B = Iw / Iz + L * L * G * It / (kPiHand * kPiHand * E * Iz);
    auto hand = [&](double c2zg) { return 1.12 * euler * (std::sqrt(B + c2zg * c2zg) - c2zg); };
    EXPECT_NEAR(hand(67.5) / 1e6, 78.3, 0.05);
    EXPECT_NEAR(hand(-67.5) / 1e6, 130.9, 0.05);

    auto run = [](int16_t level, float q) {
        Model m = velkona::testing::ShippedProject();
        m.profile.ProfileType = kIPE;
        m.profile.RowIPE = 10;  // IPE 300
        m.material.SteelGrade = velkona::testing::GradeNamed(m, "S355");
        m.member.MemberLength = 6;
        m.member.LtbCheckOn = 1;
        m.member.LoadLevel = level;
        velkona::testing::BasicLoadsOnly(m);
        velkona::testing::OneUniformLoad(m, q);
        velkona::testing::CalculateOrFail(m);
        return m;
    };
    struct Case {
        int16_t level;
        float q;
        double mcr, ir;
        const char* text;
    };
    const Case cases[] = {
        {1, 10, hand(67.5), 0.575, "load on the top flange, acting downward: destabilising"},
        {3, -10, hand(67.5), 0.575, "load on the bottom flange, acting upward: destabilising"},
        {1, -10, hand(-67.5), 0.382, "load on the top flange, acting upward: stabilising"},
        {3, 10, hand(-67.5), 0.382, "load on the bottom flange, acting downward: stabilising"},
    };
    for (const Case& c : cases) {
        const Model m = run(c.level, c.q);
        EXPECT_NEAR(m.design.Mcr, c.mcr, 0.01 * c.mcr) << c.text;
        EXPECT_NEAR(m.checks.MemberIRMax, c.ir, 0.01 * c.ir) << c.text;
        EXPECT_EQ(m.display->vipping.loadeffect, c.text);
    }
}

// ---- chi_LT and kc as Eq 6.57 and Table 6.6 bound them ------------------------------------------

// IPE 200 S235, L = 14 m, end moments 30 and 0 (psi = 0, C1 = 1.77), by hand:
//   pi^2 E Iz / L^2 = pi^2 x 210000 x 142.4e4 / 14000^2 = 15.06 kN,
//   B = 12.99e9/142.4e4 + 14000^2 x 80769 x 6.98e4 / (pi^2 x 210000 x 142.4e4) = 9122 + 374399
//   = 383521 mm2, Mcr = 1.77 x 15.06e3 x 619.3 = 16.51 kNm,
//   lambda_LT = sqrt(220.6e3 x 235 / 16.51e6) = sqrt(51.84/16.51) = 1.772,
//   rolled method, curve b (h/b = 2), lambda_LT,0 = 0.4, beta = 0.75:
//   phi = 0.5 (1 + 0.34 x 1.372 + 0.75 x 3.140) = 1.911, chi = 1/(1.911 + sqrt(1.911^2 - 2.355))
//   = 0.328 above 1/lambda^2 = 0.3185: chi_LT = 0.3185 (Eq 6.57);
//   kc = 1/sqrt(1.77) = 0.752, f = 1 - 0.5 x 0.248 x (1 - 2 x 0.972^2) = 1.110, taken as 1:
//   chi_LT,mod = 0.3185, and the member's utilisation 30 / (0.3185 x 51.84) = 1.817.
TEST(CVippingChi, ChiLtIsBoundedByOneOverLambdaSquaredAsUsedAndAsShown) {
    Model m = Ipe200();
    m.material.Fy = 235;
    m.member.MemberLength = 14;
    m.loads.LoadInputMode = 0;
    m.design.MyRkM1 = m.design.MyRkM1Bot = m.design.MyRkM1Top = 220.6e3 * 235 / 1e6;
    SetDiagram(m, [](double x) { return 1 - x; }, 30);
    cv::CalcLtb(m);
    EXPECT_NEAR(m.design.Mcr / 1e6, 16.51, 0.005 * 16.51);
    EXPECT_NEAR(m.design.LambdaLT, 1.772, 0.002);
    const double bound = 1 / (double(m.design.LambdaLT) * m.design.LambdaLT);
    EXPECT_NEAR(bound, 0.3185, 0.0005);
    EXPECT_LE(m.design.ChiLT, bound);
    EXPECT_NEAR(m.design.ChiLT, 0.3185, 0.0005);
    EXPECT_NEAR(m.design.ChiLTmod, 0.3185, 0.0005);
    EXPECT_NEAR(30 / (m.design.ChiLTmod * m.design.MyRdLT), 1.817, 0.005);

    const auto rows = detailed::DetailedRows(m);
    auto row = [&](const char* name) {
        for (const auto& r : rows)
            if (r.cells[0] == name) return r.cells;
        ADD_FAILURE() << "no row " << name;
        return std::array<std::string, 4>{};
    };
    EXPECT_NEAR(std::stod(row(" XLt")[1]), 0.3185, 0.001);
    EXPECT_EQ(row(" XLt")[3], " Eq 6.57: <=\u00a01 and <=\u00a0" + vb::Format(bound, "#0.000") + " (1/lamdaLt2)");
    EXPECT_EQ(row(" kc")[1], "0.752");
    EXPECT_EQ(row(" kc")[3], " Ch 6.3.2.3");
}

// A typed C1 = 0.5 gives 1/sqrt(C1) = 1.414; kc is at most 1 (Table 6.6), as f takes it, and
// is shown so. With kc = 1, f = 1 and chi_LT,mod = chi_LT, both at most 1/lambda_LT^2:
// Mcr = 0.5 x 53.20 = 26.60 kNm (the uniform-moment Mcr of UniformMomentGivesPublishedMcr...),
// lambda_LT = sqrt(78.31/26.60) = 1.716, 1/lambda^2 = 0.3396; phi = 0.5 (1 + 0.34 x 1.316 +
// 0.75 x 2.944) = 1.828, chi = 1/(1.828 + sqrt(1.828^2 - 2.208)) = 0.346, bounded to 0.3396.
TEST(CVippingChi, KcIsShownAsUsed) {
    const Model m = UniformMoment(0.5);
    EXPECT_NEAR(m.design.Kc, 1.414, 0.001);
    EXPECT_FLOAT_EQ(m.design.FMod, 1);
    EXPECT_NEAR(m.design.Mcr / 1e6, 26.60, 0.005 * 26.60);
    EXPECT_NEAR(m.design.ChiLT, 0.3396, 0.001);
    EXPECT_NEAR(m.design.ChiLTmod, 0.3396, 0.001);
    const auto rows = detailed::DetailedRows(m);
    bool shown = false;
    for (const auto& r : rows) {
        if (r.cells[0] != " kc") continue;
        shown = true;
        EXPECT_EQ(r.cells[1], "1.000");
        EXPECT_EQ(r.cells[3], " Table 6.6: <=\u00a01 (1/sqrt(C1) = 1.414)");
    }
    EXPECT_TRUE(shown);
}
