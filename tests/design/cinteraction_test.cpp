// The interaction routines over the Model: which values they read, the plane flags of the
// current loads, the critical-force refusal and the angle's principal-axis factors.
#include <gtest/gtest.h>

#include "design/cinteraction.h"
#include "model/model.h"

using namespace velkona;

TEST(LoadPlanes, DerivedFromTheCurrentLoads) {
    struct Case {
        const char* what;
        void (*setup)(Model&);
        bool y, z;
    };
    const Case cases[] = {
        {"no lateral load", [](Model&) {}, false, false},
        {"self-weight only", [](Model& m) { m.loads.SelfWeightOn = 1; }, false, true},
        {"uniform load in y",
         [](Model& m) {
             m.loads.UniformLoad[2] = 5;
             m.loads.UniformLoadDir[2] = 0;
         },
         true, false},
        {"trapezoid in z with only its end value",
         [](Model& m) {
             m.loads.PartialLoadQ2[1] = 3;
             m.loads.PartialLoadDir[1] = 1;
         },
         false, true},
        {"point moment Mz",
         [](Model& m) {
             m.loads.PointLoad[3] = 2;
             m.loads.PointLoadIsMoment[3] = 1;
             m.loads.PointLoadDir[3] = 0;
         },
         true, false},
        {"point force in z",
         [](Model& m) {
             m.member.MemberLength = 4;
             m.loads.PointLoad[8] = -2;
             m.loads.PointLoadX[8] = 1;
             m.loads.PointLoadDir[8] = 1;
         },
         false, true},
        {"point force in z on a support: in its reaction",
         [](Model& m) {
             m.member.MemberLength = 4;
             m.loads.PointLoad[8] = -2;
             m.loads.PointLoadX[8] = 4;
             m.loads.PointLoadDir[8] = 1;
         },
         false, false},
        {"unticked row under basic loads",
         [](Model& m) {
             m.comb.LoadCombination = 5;
             m.loads.UniformLoad[1] = 5;
             m.loads.UniformLoadDir[1] = 0;
             m.loads.UniformLoadChecked[1] = false;
         },
         false, false},
        {"ticked row under basic loads",
         [](Model& m) {
             m.comb.LoadCombination = 5;
             m.loads.UniformLoad[1] = 5;
             m.loads.UniformLoadDir[1] = 0;
             m.loads.UniformLoadChecked[1] = true;
         },
         true, false},
        {"rows of a case the user's factors take at 0",
         [](Model& m) {
             m.comb.LoadCombination = 4;
             m.comb.UlsFactorG = 1.35f, m.comb.UlsFactorQ1 = 1.5f, m.comb.UlsFactorQ2 = 0;
             m.loads.UniformLoad[2] = 5;
             m.loads.UniformLoadCase[2] = 2;
             m.loads.UniformLoadDir[2] = 0;
             m.loads.PointLoad[4] = 2;
             m.loads.PointLoadX[4] = 0.5f;
             m.loads.PointLoadIsMoment[4] = 1;
             m.loads.PointLoadCase[4] = 2;
             m.loads.PointLoadDir[4] = 1;
         },
         false, false},
        {"rows of Q2 under Eq 6.10a with its psi0 at 0; Q1 acts",
         [](Model& m) {
             m.comb.LoadCombination = 1;
             m.comb.GammaG610a = 1.35f, m.comb.GammaQ1610a = m.comb.GammaQ2610a = 1.5f;
             m.comb.KFI = m.comb.KfiText = 1, m.comb.GammaGInf = 1;
             m.comb.PsiQ1 = 0.7f, m.comb.PsiQ2 = 0;
             m.loads.UniformLoad[2] = 5;
             m.loads.UniformLoadCase[2] = 2;
             m.loads.UniformLoadDir[2] = 0;
             m.loads.UniformLoad[3] = 5;
             m.loads.UniformLoadCase[3] = 1;
             m.loads.UniformLoadDir[3] = 1;
         },
         false, true},
        {"self-weight under a factor 0 on G",
         [](Model& m) {
             m.comb.LoadCombination = 4;
             m.comb.UlsFactorG = 0, m.comb.UlsFactorQ1 = 1.5f;
             m.loads.SelfWeightOn = 1;
         },
         false, false},
        {"end forces: Mz at one end",
         [](Model& m) {
             m.loads.LoadInputMode = 0;
             m.loads.EndMz[2] = 4;
         },
         true, false},
        {"end forces: Vz",
         [](Model& m) {
             m.loads.LoadInputMode = 0;
             m.loads.EndVz[1] = 4;
         },
         false, true},
    };
    for (const Case& c : cases) {
        Model m;
        m.loads.LoadInputMode = 1;
        c.setup(m);
        const CInteraction::LoadPlanes p = CInteraction::CurrentLoadPlanes(m);
        EXPECT_EQ(c.y, p.y) << c.what;
        EXPECT_EQ(c.z, p.z) << c.what;
    }
}

// A simply supported beam under its self-weight only: the My diagram is a parabola
// (span governs, alpha_h = 0, distributed load), Cmy = 0.95 by Table B.3. The self-weight
// loads the z plane, so the My shape is kept; the unloaded y plane borrows it for Cmz.
TEST(AnnexBModel, SelfWeightCountsAsALoadInZ) {
    Model m;
    m.loads.LoadInputMode = 1;
    m.loads.SelfWeightOn = 1;
    m.profile.TorsionSusceptible = true;
    m.analysis.MyUniformShape = -1;
    m.analysis.MySpanGoverns = -1;
    m.analysis.MyLinearShape = 0;
    m.analysis.AlphaHMy = 0;
    // Mz flags as a linear diagram with psi = 0 would give 0.6.
    m.analysis.MzLinearShape = -1;
    m.analysis.PsiMz = 0;
    CInteraction::MomentFactorsMethod2(m);
    EXPECT_DOUBLE_EQ(0.95, m.design.Cmy);
    EXPECT_FLOAT_EQ(0.95f, m.design.CmLT);
    EXPECT_DOUBLE_EQ(0.95, m.design.Cmz);
    // The analysis keeps its own flags.
    EXPECT_EQ(-1, m.analysis.MzLinearShape);
}

TEST(AnnexBModel, EndForcesGiveLinearFactorsAndCmLTFollowsCmy) {
    Model m;
    m.analysis.PsiMy = -0.5;
    m.analysis.PsiMz = 0.5;
    m.profile.TorsionSusceptible = false;
    CInteraction::MomentFactorsBasic(m);
    EXPECT_DOUBLE_EQ(0.4, m.design.Cmy);
    EXPECT_DOUBLE_EQ(0.8, m.design.Cmz);
    EXPECT_FLOAT_EQ(0.4f, m.design.CmLT);
}

namespace {

// IPE 300 beam-column of the formula tests, placed in a Model.
Model Ipe300Model() {
    Model m;
    m.analysis.NEd = 300;
    m.analysis.MyEdMember = 60;
    m.analysis.MzEdGov = 5;
    m.design.Cmy0 = 0.7867073907;
    m.design.Cmz0 = 1.092513773;
    m.props.It = 20.12e4f;
    m.props.Iy = 8356e4f;
    m.props.Area = 5381;
    m.props.Wely = 557.1e3f;
    m.props.Weffy = 557.1e3;
    m.props.Wply = 628.4e3f;
    m.props.Welz = 80.5e3f;
    m.props.Wplz = 125.2e3f;
    m.design.ClassMy = 1;
    m.design.ClassMz = 1;
    m.design.Kc = 0.7518797f;
    m.design.LambdaLT0Used = 0.9618687f;
    m.profile.TorsionSusceptible = true;
    m.design.LtbCheckOnUsed = 1;
    m.design.NcrY = 10824.24189;
    m.design.NcrZ = 782.1538118;
    m.design.NcrT = 1956.218985;
    m.design.NcrTF = 1e25f;
    m.design.ChiY = 0.9675187378;
    m.design.ChiZ = 0.4408599808;
    m.design.LambdaZ = 1.271508723;
    m.design.LambdaMax = 1.271508723;
    m.design.ChiLTmod = 0.80;
    m.design.MplyRd = 147.674;
    m.design.MplzRd = 29.422f;
    m.design.NcRd = 1264.535;
    m.design.NRkM1 = 1264.535;  // gammaM0 = gammaM1 = 1
    return m;
}

}  // namespace

TEST(AnnexAModel, StoresTheFactorsOfTableA1) {
    Model m = Ipe300Model();
    CInteraction::InteractionMethod1(m);
    ASSERT_FALSE(m.state.CalcError);
    // Hand calculation of the formula tests (relative 1e-5; single-precision inputs here).
    EXPECT_NEAR(1.1249367, m.design.Kyy, 1e-4);
    EXPECT_NEAR(2.567356, m.design.Kyz, 3e-4);
    EXPECT_NEAR(0.55884462, m.design.Kzy, 1e-4);
    EXPECT_NEAR(1.7271437, m.design.Kzz, 2e-4);
    EXPECT_NEAR(1.1450834, m.design.CmLT, 1e-4);
}

// Table A.1 defines npl = NEd / (NRk / gammaM1). Under an annex with gammaM1 > gammaM0 the
// cross-section resistance NRk / gammaM0 would understate npl and with it Cyy, Czy, Czz.
TEST(AnnexAModel, NplTakesTheResistanceWithGammaM1) {
    const double nrkM1 = 1264.535 / 1.1;
    Model a = Ipe300Model();
    a.design.NRkM1 = nrkM1;
    Model b = Ipe300Model();
    b.design.NcRd = nrkM1;  // the gammaM0 resistance plays no part in npl
    b.design.NRkM1 = nrkM1;
    Model gammaM0Based = Ipe300Model();
    for (Model* m : {&a, &b, &gammaM0Based}) {
        CInteraction::InteractionMethod1(*m);
        ASSERT_FALSE(m->state.CalcError);
    }
    EXPECT_DOUBLE_EQ(a.design.Cyy, b.design.Cyy);
    EXPECT_DOUBLE_EQ(a.design.Czz, b.design.Czz);
    EXPECT_NE(a.design.Cyy, gammaM0Based.design.Cyy);
}

TEST(AnnexAModel, RefusesAnAxialForceAboveNcrZ) {
    Model m = Ipe300Model();
    m.analysis.NEd = 800;
    m.design.Kyy = 42;
    CInteraction::InteractionMethod1(m);
    EXPECT_TRUE(m.state.CalcError);
    EXPECT_NEAR(0.99759215, m.design.ALT, 1e-7);  // written before the test
    EXPECT_EQ(42, m.design.Kyy);                  // not reached
}

// Without a lateral-torsional buckling calculation in this run, kc and chi_LT of an earlier
// calculation are not used: kc = 1 gives the lambda_0 limit 0.2 (1 - 300/782.15)^(1/4) =
// 0.177, so lambda_0 = 0.22 lies above it and Cmy, CmLT are raised; a stale kc = 0.5 would
// have put the limit at 0.354.
TEST(AnnexAModel, WithoutLtbCheckTakesUniformMomentAndNoChiLT) {
    Model m = Ipe300Model();
    m.design.LtbCheckOnUsed = 0;
    m.design.Kc = 0.5f;
    m.design.ChiLTmod = 0.3;
    m.design.LambdaLT0Used = 0.22f;
    CInteraction::InteractionMethod1(m);
    ASSERT_FALSE(m.state.CalcError);
    EXPECT_GT(m.design.Cmy, m.design.Cmy0);
    EXPECT_GT(m.design.CmLT, 1.0f);
    // bLT = 0.5 aLT l0^2 (60/147.674) (5/29.422) with chi_LT = 1
    EXPECT_NEAR(0.5 * 0.99759215 * 0.22 * 0.22 * (60 / 147.674) * (5 / 29.422), m.design.BLT, 1e-7);
}

TEST(AnnexAModel, NotSusceptibleMemberStoresZeroLambda0) {
    Model m = Ipe300Model();
    m.profile.TorsionSusceptible = false;
    CInteraction::InteractionMethod1(m);
    EXPECT_EQ(0.0f, m.design.LambdaLT0Used);
    EXPECT_EQ(1.0f, m.design.CmLT);
}

// Angle about its principal axes, Annex A, end forces with psi = 1:
// NEd = 50, Ncr,v = 200, Ncr,u = 800, chi_v = 0.5.
// Cm,v,0 = 1 + 0.2412*0.25 = 1.0603, Cm,u,0 = 1 + 0.2412*0.0625 = 1.015075;
// mu_v = 0.75/0.875 = 0.857143; kvv = 1.0603*0.857143/0.75 = 1.211771;
// kvu = 1.015075*0.857143/0.9375 = 0.928069.
TEST(AnglePrincipal, AnnexAFactors) {
    Model m;
    m.analysis.NEd = 50;
    m.analysis.PsiMy = 1;
    m.analysis.PsiMz = 1;
    m.design.NcrV = 200;
    m.design.NcrU = 800;
    m.design.ChiV = 0.5;
    CInteraction::MomentFactorsLinearPrincipal(m);
    EXPECT_NEAR(1.0603, m.design.CmV0, 1e-12);
    EXPECT_NEAR(1.015075, m.design.CmU0, 1e-12);
    CInteraction::InteractionMethod1Principal(m);
    ASSERT_FALSE(m.state.CalcError);
    EXPECT_NEAR(1.211771, m.design.Kvv, 1e-6);
    EXPECT_NEAR(0.928069, m.design.Kvu, 1e-6);
    EXPECT_EQ(1.0f, m.design.LambdaLT0Used);
    EXPECT_EQ(1.0f, m.design.CmLT);
}

// An axial force exactly at a critical force ends with the axial-load error, not with a
// division by zero in 1 - NEd/Ncr.
TEST(AnnexAModel, RefusesAnAxialForceEqualToACriticalForce) {
    Model m = Ipe300Model();
    m.analysis.NEd = m.design.NcrY;
    CInteraction::InteractionMethod1(m);
    EXPECT_TRUE(m.state.CalcError);

    Model a;
    a.analysis.NEd = 200;
    a.design.NcrV = 200;
    a.design.NcrU = 800;
    CInteraction::InteractionMethod1Principal(a);
    EXPECT_TRUE(a.state.CalcError);
}

TEST(AnglePrincipal, AnnexARefusesNEdAboveNcrV) {
    Model m;
    m.analysis.NEd = 300;  // between Ncr,v and Ncr,u
    m.design.NcrV = 200;
    m.design.NcrU = 800;
    CInteraction::InteractionMethod1Principal(m);
    EXPECT_TRUE(m.state.CalcError);
}

// Annex B: kvv = 1.0 (1 + 0.6*1.0*0.5) = 1.3 (at its bound 1.3);
// kuu = 0.9 (1 + 0.6*0.5*0.25) = 0.9675, kvu = 0.8 kuu = 0.774.
TEST(AnglePrincipal, AnnexBFactors) {
    Model m;
    m.analysis.NEd = 50;
    m.design.CmV0 = 1.0;
    m.design.CmU0 = 0.9;
    m.design.LambdaV = 1.0;
    m.design.NbvRd = 100;
    m.design.LambdaU = 0.5;
    m.design.NbuRd = 200;
    CInteraction::InteractionMethod2Principal(m);
    EXPECT_NEAR(1.3, m.design.Kvv, 1e-6);
    EXPECT_NEAR(0.774, m.design.Kvu, 1e-6);
}

TEST(AnglePrincipal, CmZeroFromTheDiagramsUsesPrincipalValues) {
    // Zero end moments: point loads on u (1 - 0.18 n_u), distributed on v (1 + 0.03 n_v).
    Model m;
    m.analysis.NEd = 40;
    m.design.NcrU = 400;
    m.design.NcrV = 100;
    m.analysis.MyUniformShape = 0;
    m.analysis.MzUniformShape = -1;
    CInteraction::MomentFactorsMethod1Principal(m);
    EXPECT_NEAR(1 - 0.18 * 0.1, m.design.CmU0, 1e-12);
    EXPECT_NEAR(1 + 0.03 * 0.4, m.design.CmV0, 1e-12);
}

// Table A.2 read from the analysis: My of a fixed-fixed beam under q = 10 kN/m, L = 6 m,
// I = 1e8 mm^4 (delta = 1.6071 mm, |M|max = 30 kNm): Cmy,0 = 1 + (0.30843 - 1) 0.1;
// Mz from point loads with zero end moments: Cmz,0 = 1 - 0.18 (100/500).
TEST(AnnexAModel, MomentFactorsFromTheDiagrams) {
    Model m;
    m.analysis.NEd = 100;
    m.material.EModulus = 210000;
    m.member.MemberLength = 6;
    m.props.Iy = 1e8f;
    m.design.NcrY = 1000;
    m.design.NcrZ = 500;
    m.analysis.MyEnd1 = -30;
    m.analysis.MyEnd2 = -30;
    m.analysis.MyLinearShape = 0;
    m.analysis.DeflZDesignAbs = 1.6071429f;
    m.analysis.MyEdAbsMax = 30;
    m.analysis.MzUniformShape = 0;
    CInteraction::MomentFactorsMethod1(m);
    EXPECT_NEAR(0.930843, m.design.Cmy0, 2e-6);
    EXPECT_NEAR(0.964, m.design.Cmz0, 1e-12);
}
