#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/scoped_calculate_hook.h"
#include "model/calculate_hook.h"
#include "model/display/display.h"
#include "model/model.h"
#include "model/setupbas.h"
#include "model/vbformat.h"

using namespace velkona;
using velkona::testing_support::ScopedCalculateHook;

namespace {

// Sets the ψ list positions and values as the setup dialog's ψ lists do.
void SetPsi(Model& m, int16_t indexQ1, int16_t indexQ2) {
    m.comb.PsiIndexQ1 = indexQ1;
    m.comb.PsiIndexQ2 = indexQ2;
    m.comb.PsiQ1 = static_cast<float>((indexQ1 + 1) * 0.1);
    m.comb.PsiQ2 = static_cast<float>((indexQ2 + 1) * 0.1);
}

}  // namespace

TEST(Annexes, CodesIndicesAndNames) {
    const std::vector<std::string> codes = {"EU", "NO", "SW", "DK", "UK", "FI", "GE", "NK", "UD"};
    for (int16_t i = 0; i < 9; ++i) {
        EXPECT_EQ(SetupBas::AnnexIndexFromCode(codes[static_cast<size_t>(i)]), std::optional<int16_t>(i));
        EXPECT_EQ(SetupBas::AnnexCodeFromIndex(i), codes[static_cast<size_t>(i)]);
    }
    // The match is exact and case-sensitive; callers turn "no match" into EU.
    for (const char* bad : {"uk", "XX", "", " EU", "EU "})
        EXPECT_EQ(SetupBas::AnnexIndexFromCode(bad), std::nullopt) << bad;
    EXPECT_EQ(SetupBas::AnnexIndexFromCode("uk").value_or(0), 0);
    EXPECT_EQ(SetupBas::AnnexCodeFromIndex(9), "");
    EXPECT_EQ(SetupBas::AnnexCodeFromIndex(-1), "");

    Model m;
    SetupBas::FillAnnexNames(m);
    EXPECT_EQ(m.comb.AnnexUpper, 8);
    EXPECT_EQ(m.comb.AnnexName[0], "EC3");
    EXPECT_EQ(m.comb.AnnexName[4], "EC3 + NA/United Kingdom");
    EXPECT_EQ(m.comb.AnnexName[6], "EC3 + NA/German");
    EXPECT_EQ(m.comb.AnnexName[7], "EC3 + NORSOK");
    EXPECT_EQ(m.comb.AnnexName[8], "EC3 - User defined");
    EXPECT_EQ(m.comb.AnnexName[9], "");

    // The title carries the annex name without its first three characters.
    SetupBas::RefreshAnnexTitle(m);
    EXPECT_EQ(m.state.AnnexShortName, "");
    EXPECT_EQ(m.state.TitleText, "Velkona EC3");
    m.comb.AnnexIndex = 1;
    SetupBas::RefreshAnnexTitle(m);
    EXPECT_EQ(m.state.AnnexShortName, " + NA/Norway");
    EXPECT_EQ(m.state.TitleText, "Velkona EC3 + NA/Norway");
    m.comb.AnnexIndex = 8;
    SetupBas::RefreshAnnexTitle(m);
    EXPECT_EQ(m.state.TitleText, "Velkona EC3 - User defined");
}

// The seven EN 1993-1-1 parameters of each annex. η is checked at fy 355 and just above 460.
TEST(Annexes, DefaultsOfEveryAnnex) {
    struct Row {
        int16_t index;
        float lt0Rolled;
        double betaRolled;
        float lt0Welded;
        double betaWelded;
        double gammaM0;
        float gammaM1;
        float eta355, eta460_5;
    };
    const Row rows[] = {
        {0, 0.4f, 0.75, 0.4f, 0.75, 1.0, 1.0f, 1.2f, 1.0f},    // EU
        {1, 0.4f, 0.75, 0.4f, 0.75, 1.05, 1.05f, 1.2f, 1.0f},  // NO
        {2, 0.4f, 0.75, 0.4f, 0.75, 1.0, 1.0f, 1.2f, 1.0f},    // SW
        {3, 0.4f, 0.75, 0.4f, 0.75, 1.1, 1.2f, 1.2f, 1.0f},    // DK
        {4, 0.4f, 0.75, 0.2f, 1.0, 1.0, 1.0f, 1.0f, 1.0f},     // UK: η 1.0 whatever fy
        {5, 0.4f, 0.75, 0.2f, 1.0, 1.0, 1.0f, 1.2f, 1.0f},     // FI
        {6, 0.4f, 0.75, 0.4f, 0.75, 1.0, 1.0f, 1.2f, 1.0f},    // GE
        {7, 0.4f, 0.75, 0.4f, 0.75, 1.15, 1.15f, 1.2f, 1.0f},  // NK
    };
    for (const Row& r : rows) {
        for (const float fy : {355.0f, 460.5f}) {
            Model m;
            m.material.Fy = fy;
            m.comb.GammaM0 = 1.3;  // as typed earlier under "User defined"
            SetupBas::ApplyAnnexDefaults(m, r.index);
            const LoadCombination& c = m.comb;
            SCOPED_TRACE(testing::Message() << "annex " << r.index << ", fy " << fy);
            EXPECT_EQ(c.LambdaLT0Rolled, r.lt0Rolled);
            EXPECT_EQ(c.BetaRolled, r.betaRolled);
            EXPECT_EQ(c.LambdaLT0Welded, r.lt0Welded);
            EXPECT_EQ(c.BetaWelded, r.betaWelded);
            EXPECT_EQ(c.GammaM0, r.gammaM0);
            EXPECT_EQ(c.GammaM1, r.gammaM1);
            EXPECT_EQ(c.Eta, fy == 355.0f ? r.eta355 : r.eta460_5);
        }
    }
}

TEST(Annexes, EtaAtTheLimitUserDefinedAndNorsok) {
    Model m;
    m.material.Fy = 460.0f;  // exactly at the limit: still 1.2
    SetupBas::ApplyAnnexDefaults(m, 3);
    EXPECT_EQ(m.comb.GammaM0, 1.1);
    EXPECT_EQ(m.comb.GammaM1, 1.2f);
    EXPECT_EQ(m.comb.Eta, 1.2f);

    // "User defined" and any index outside the table leave the typed values.
    for (const int16_t index : {int16_t(8), int16_t(9), int16_t(-1)}) {
        Model u;
        u.material.Fy = 355.0f;
        u.comb.GammaM0 = 1.3;
        u.comb.GammaM1 = 1.25f;
        u.comb.Eta = 1.1f;
        u.comb.LambdaLT0Rolled = 0.3f;
        u.comb.BetaRolled = 0.8;
        u.comb.LambdaLT0Welded = 0.3f;
        u.comb.BetaWelded = 0.9;
        SetupBas::ApplyAnnexDefaults(u, index);
        EXPECT_EQ(u.comb.GammaM0, 1.3) << index;
        EXPECT_EQ(u.comb.GammaM1, 1.25f);
        EXPECT_EQ(u.comb.Eta, 1.1f);
        EXPECT_EQ(u.comb.LambdaLT0Rolled, 0.3f);
        EXPECT_EQ(u.comb.BetaRolled, 0.8);
        EXPECT_EQ(u.comb.LambdaLT0Welded, 0.3f);
        EXPECT_EQ(u.comb.BetaWelded, 0.9);
    }

    // NORSOK puts the method back to the user-defined ULS/SLS factors every time.
    Model nk;
    nk.comb.LoadCombination = 0;
    SetupBas::ApplyAnnexDefaults(nk, 7);
    EXPECT_EQ(nk.comb.LoadCombination, 4);
    Model eu;
    eu.comb.LoadCombination = 2;
    SetupBas::ApplyAnnexDefaults(eu, 0);
    EXPECT_EQ(eu.comb.LoadCombination, 2);
}

// Factors of Eq 6.10, 6.10a, 6.10b, ξ, γG,inf, the reliability factors and the four
// combination texts of every annex, with ψ0 of Q1 = 0.7 and of Q2 = 0.5 (list positions 6 and
// 4). γG,inf (EN 1990 Table A1.2(B)): 1.0 recommended, 0.9 under FI, 0.9 taken under DK; each
// ULS text names it, without the reliability factor.
TEST(LoadFactors, FactorsAndTextsOfEveryAnnex) {
    struct Row {
        int16_t index, safetyClass;
        float g610, q610, g610a, q610a, g610b, xi, gInf, kfi;
        double kfiText;
        const char* t610;
        const char* t610a;
        const char* t610b;
    };
    const Row rows[] = {
        {0, 3, 1.35f, 1.5f, 1.35f, 1.5f, 1.35f, 0.85f, 1.0f, 1.0f, 1.0,
         "ULS: Eq 6.10: LC = 1.35*G + 1.5*Q1 + 1.5*0.5*Q2",
         "ULS: Eq 6.10a: LC = 1.35*G + 1.5*0.7*Q1 + 1.5*0.5*Q2",
         "ULS: Eq 6.10b: LC = 0.85*1.35*G + 1.5*Q1 + 1.5*0.5*Q2"},
        {1, 1, 1.35f, 1.5f, 1.35f, 1.5f, 1.35f, 0.89f, 1.0f, 0.9f, 1.0,
         "ULS: Eq 6.10: LC = 1.35*G + 0.9*1.5*Q1 + 0.9*1.5*0.5*Q2",
         "ULS: Eq 6.10a: LC = 1.35*G +0.9*1.5*0.7*Q1 + 0.9*1.5*0.5*Q2",
         "ULS: Eq 6.10b: LC = 0.89*1.35*G + 0.9*1.5*Q1 + 0.9*1.5*0.5*Q2"},
        {2, 2, 1.35f, 1.5f, 1.35f, 1.5f, 1.35f, 0.89f, 1.0f, 0.91f, 0.91,
         "ULS: Eq 6.10: LC = 0.91*(1.35*G + 1.5*Q1 + 1.5*0.5*Q2)",
         "ULS: Eq 6.10a: LC = 0.91*(1.35*G + 1.5*0.7*Q1 + 1.5*0.5*Q2)",
         "ULS: Eq 6.10b: LC = 0.91*(0.89*1.35*G + 1.5*Q1 + 1.5*0.5*Q2)"},
        {3, 3, 1.1f, 1.5f, 1.2f, 0.0f, 1.0f, 1.0f, 0.9f, 1.1f, 1.1,
         "ULS: Eq 6.10: LC = 1.1(1.1*G + 1.5*Q1 + 1.5*0.5*Q2)",
         "ULS: Eq 6.10a: LC = 1.1*1.2*G",
         "ULS: Eq 6.10b: LC = 1.1*(1.0*1.0*G + 1.5*Q1 + 1.5*0.5*Q2)"},
        {4, 1, 1.35f, 1.5f, 1.35f, 1.5f, 1.35f, 0.925f, 1.0f, 1.0f, 1.0,
         "ULS: Eq 6.10: LC = 1.35*G + 1.5*Q1 + 1.5*0.5*Q2",
         "ULS: Eq 6.10a: LC = 1.35*G + 1.5*0.7*Q1 + 1.5*0.5*Q2",
         "ULS: Eq 6.10b: LC = 0.925*1.35*G + 1.5*Q1 + 1.5*0.5*Q2"},
        {5, 1, 1.1f, 1.5f, 1.35f, 0.0f, 1.15f, 1.0f, 0.9f, 0.9f, 0.9,
         "ULS: Eq 6.10: LC =  0.9 (1.1*G + 1.5*Q1 + 1.5*0.5*Q2)",
         "ULS: Eq 6.10a: LC = 0.9*1.35*G",
         "ULS: Eq 6.10b: LC = 0.9*(1.15*G + 1.5*Q1 +1.5*0.5*Q2)"},
        {6, 2, 1.35f, 1.5f, 1.35f, 1.5f, 1.35f, 0.85f, 1.0f, 1.0f, 1.0,
         "ULS: Eq 6.10: LC = 1.35*G + 1.5*Q1 + 1.5*0.5*Q2",
         "ULS: Eq 6.10a: LC = 1.35*G + 1.5*0.7*Q1 + 1.5*0.5*Q2",
         "ULS: Eq 6.10b: LC = 0.85*1.35*G + 1.5*Q1 + 1.5*0.5*Q2"},
        {7, 2, 1.35f, 1.5f, 1.35f, 1.5f, 1.35f, 0.89f, 1.0f, 1.0f, 1.0,
         "ULS: Eq 6.10: LC = 1.35*G + 1.0*1.5*Q1 + 1.0*1.5*0.5*Q2",
         "ULS: Eq 6.10a: LC = 1.35*G +1.0*1.5*0.7*Q1 + 1.0*1.5*0.5*Q2",
         "ULS: Eq 6.10b: LC = 0.89*1.35*G + 1.0*1.5*Q1 + 1.0*1.5*0.5*Q2"},
        // User defined: Eq 6.10a takes the recommended 1.35 on G, which its text shows.
        {8, 1, 1.35f, 1.5f, 1.35f, 1.5f, 1.35f, 0.85f, 1.0f, 1.0f, 1.0,
         "ULS: Eq 6.10: LC = 1.35*G + 1.5*Q1 + 1.5*0.5*Q2",
         "ULS: Eq 6.10a: LC = 1.35*G + 1.5*0.7*Q1 + 1.5*0.5*Q2",
         "ULS: Eq 6.10b: LC = 0.85*1.35*G + 1.5*Q1 + 1.5*0.5*Q2"},
    };
    for (const Row& r : rows) {
        Model m;
        SetPsi(m, 6, 4);
        m.comb.SafetyClass = r.safetyClass;
        m.comb.LoadCombination = 3;
        SetupBas::ComputeLoadFactors(m, r.index);
        const LoadCombination& c = m.comb;
        SCOPED_TRACE(testing::Message() << "annex " << r.index);
        EXPECT_EQ(c.GammaG610, r.g610);
        EXPECT_EQ(c.GammaQ1610, r.q610);
        EXPECT_EQ(c.GammaQ2610, r.q610);
        EXPECT_EQ(c.GammaG610a, r.g610a);
        EXPECT_EQ(c.GammaQ1610a, r.q610a);
        EXPECT_EQ(c.GammaQ2610a, r.q610a);
        EXPECT_EQ(c.GammaG610b, r.g610b);
        EXPECT_EQ(c.Xi, r.xi);
        EXPECT_EQ(c.GammaGInf, r.gInf);
        EXPECT_EQ(c.KFI, r.kfi);
        EXPECT_EQ(c.KfiText, r.kfiText);
        // Every combination is checked and the worst governs: G also at gamma_G,inf, each
        // variable load also left out where the expression has variable loads (not in the Eq
        // 6.10a of DK and FI, which carries G only), and the variable loads leading in turn in
        // Eq 6.10 and 6.10b, which put psi0 on the accompanying one only.
        const std::string g = r.gInf == 1.0f ? "also 1.0*G" : "also 0.9*G";
        const std::string withQ = g + ", each Q left out; worst governs)";
        const std::string inTurn = " (Q1 and Q2 lead in turn; ";
        EXPECT_EQ(c.LoadCombText610, r.t610 + inTurn + withQ);
        EXPECT_EQ(c.LoadCombText610a,
                  r.t610a + (std::string(r.t610a).find("Q1") != std::string::npos ? " (" + withQ : " (" + g + "; worst governs)"));
        EXPECT_EQ(c.LoadCombText610b, r.t610b + inTurn + withQ);
        EXPECT_EQ(c.LoadCombTextSls,
                  "SLS: Eq 6.14a: LC = G + Q1 + 0.5*Q2 (Q1 and Q2 lead in turn; also each Q left out; worst governs)");
    }
}

// The reliability factors by annex, class and (for DK class 1) method.
TEST(LoadFactors, ReliabilityFactorsByClass) {
    struct Row {
        int16_t index, safetyClass, method;
        float kfi;
        double kfiText;
    };
    const Row rows[] = {
        {1, 1, 0, 0.9f, 1.0}, {1, 2, 0, 1.0f, 1.0},  {7, 1, 4, 0.9f, 1.0},  {7, 3, 4, 1.0f, 1.0},
        {2, 1, 0, 0.83f, 0.83}, {2, 2, 0, 0.91f, 0.91}, {2, 3, 0, 1.0f, 1.0}, {2, 0, 0, 1.0f, 1.0},
        {3, 1, 0, 1.0f, 1.0},  {3, 1, 1, 0.9f, 0.9},   {3, 1, 5, 0.9f, 0.9},  {3, 2, 0, 1.0f, 1.0},
        {3, 3, 2, 1.1f, 1.1},  {5, 1, 0, 0.9f, 0.9},   {5, 2, 0, 1.0f, 1.0},  {5, 3, 0, 1.1f, 1.1},
        {0, 1, 0, 1.0f, 1.0},  {4, 1, 0, 1.0f, 1.0},   {6, 1, 0, 1.0f, 1.0},  {8, 1, 0, 1.0f, 1.0},
    };
    for (const Row& r : rows) {
        Model m;
        SetPsi(m, 0, 0);
        m.comb.SafetyClass = r.safetyClass;
        m.comb.LoadCombination = r.method;
        SetupBas::ComputeLoadFactors(m, r.index);
        EXPECT_EQ(m.comb.KFI, r.kfi) << "annex " << r.index << " class " << r.safetyClass << " method " << r.method;
        EXPECT_EQ(m.comb.KfiText, r.kfiText) << "annex " << r.index << " class " << r.safetyClass;
    }
    // DK class 1 under Eq 6.10 shows 1.0 in its texts.
    Model dk;
    SetPsi(dk, 0, 0);
    dk.comb.SafetyClass = 1;
    SetupBas::ComputeLoadFactors(dk, 3);
    EXPECT_EQ(dk.comb.LoadCombText610, "ULS: Eq 6.10: LC = 1.0(1.1*G + 1.5*Q1 + 1.5*0.1*Q2) (Q1 and Q2 lead in turn; also 0.9*G, each Q "
              "left out; worst governs)");
    EXPECT_EQ(dk.comb.LoadCombText610a, "ULS: Eq 6.10a: LC = 1.0*1.2*G (also 0.9*G; worst governs)");
}

// Design value of one combination as the member analysis forms it from the factors: per load
// case G, Q1, Q2 (method 0 Eq 6.10, 1 Eq 6.10a, 2 Eq 6.10b).
static double Combine(const LoadCombination& c, int method, double g, double q1, double q2) {
    switch (method) {
    case 0: return c.GammaG610 * c.KfiText * g + c.GammaQ1610 * c.KFI * q1 + c.GammaQ2610 * c.KFI * c.PsiQ2 * q2;
    case 1:
        return c.GammaG610a * c.KfiText * g + c.GammaQ1610a * c.KFI * c.PsiQ1 * q1 +
               c.GammaQ2610a * c.KFI * c.PsiQ2 * q2;
    default: return c.Xi * c.KfiText * c.GammaG610b * g + 1.5 * c.KFI * q1 + 1.5 * c.KFI * c.PsiQ2 * q2;
    }
}

// EN 1990 Table A1.2(B) by hand, G = 10, Q1 = 10, ψ0 = 0.7:
//   6.10  1.35·10 + 1.5·10                 = 28.5
//   6.10a 1.35·10 + 1.5·0.7·10             = 24.0
//   6.10b 0.85·1.35·10 + 1.5·10            = 26.475 (governs 6.10a/b)
// The UK annex takes ξ = 0.925: 6.10b = 0.925·1.35·10 + 15 = 27.4875.
// Tolerance 1e-4: the factors are 32-bit values.
TEST(LoadFactors, En1990ByHand) {
    struct Row {
        int16_t index;
        double e610, e610a, e610b;
    };
    const Row rows[] = {{0, 28.5, 24.0, 26.475}, {6, 28.5, 24.0, 26.475}, {8, 28.5, 24.0, 26.475},
                        {4, 28.5, 24.0, 27.4875}};
    for (const Row& r : rows) {
        Model m;
        SetPsi(m, 6, 6);
        m.comb.SafetyClass = 1;
        SetupBas::ComputeLoadFactors(m, r.index);
        SCOPED_TRACE(testing::Message() << "annex " << r.index);
        EXPECT_NEAR(Combine(m.comb, 0, 10, 10, 0), r.e610, 1e-4);
        EXPECT_NEAR(Combine(m.comb, 1, 10, 10, 0), r.e610a, 1e-4);
        EXPECT_NEAR(Combine(m.comb, 2, 10, 10, 0), r.e610b, 1e-4);
        EXPECT_GT(Combine(m.comb, 2, 10, 10, 0), Combine(m.comb, 1, 10, 10, 0));
        // Q2 as the accompanying action: 1.5·ψ0·Q2 in every expression.
        EXPECT_NEAR(Combine(m.comb, 0, 0, 0, 10), 1.5 * 0.7 * 10, 1e-4);
    }
    // Norway, class 1: the 0.9 acts on the variable loads only.
    Model no;
    SetPsi(no, 6, 6);
    no.comb.SafetyClass = 1;
    SetupBas::ComputeLoadFactors(no, 1);
    EXPECT_NEAR(Combine(no.comb, 0, 10, 10, 0), 13.5 + 0.9 * 15, 1e-4);
    EXPECT_NEAR(Combine(no.comb, 2, 10, 10, 0), 0.89 * 1.35 * 10 + 0.9 * 15, 1e-4);
}

TEST(LoadFactors, IndexOutsideTheTableKeepsEverything) {
    Model m;
    SetPsi(m, 6, 4);
    SetupBas::ComputeLoadFactors(m, 1);
    const LoadCombination before = m.comb;
    m.comb.SafetyClass = 1;
    SetupBas::ComputeLoadFactors(m, 9);
    SetupBas::ComputeLoadFactors(m, -1);
    EXPECT_EQ(m.comb.KFI, before.KFI);
    EXPECT_EQ(m.comb.Xi, before.Xi);
    EXPECT_EQ(m.comb.GammaG610, before.GammaG610);
    EXPECT_EQ(m.comb.LoadCombText610, before.LoadCombText610);
    EXPECT_EQ(m.comb.LoadCombText610b, before.LoadCombText610b);
}

// Formatted numbers take the locale's separator; the numbers of the fixed pieces keep a point.
TEST(LoadFactors, DecimalCommaLocale) {
    struct RestoreSeparator {
        ~RestoreSeparator() { vb::SetDecimalSeparator('.'); }
    } restore;
    vb::SetDecimalSeparator(',');
    Model m;
    SetPsi(m, 6, 4);
    m.comb.SafetyClass = 2;
    SetupBas::ComputeLoadFactors(m, 2);
    EXPECT_EQ(m.comb.LoadCombText610b, "ULS: Eq 6.10b: LC = 0,91*(0,89*1,35*G + 1.5*Q1 + 1.5*0,5*Q2) (Q1 and Q2 lead in turn; "
              "also 1,0*G, each Q left out; worst governs)");
    m.comb.UlsFactorG = 1.35f;
    m.comb.UlsFactorQ1 = 1.5f;
    m.comb.UlsFactorQ2 = 0.75f;
    SetupBas::BuildUserFactorTexts(m);
    EXPECT_EQ(m.comb.UlsFactorText, "ULS: 1,35*G + 1,50*Q1 + 0,75*Q2");
}

TEST(LoadFactorText, CombinationListByMethodAndBoxes) {
    Model m;
    SetPsi(m, 6, 4);
    m.comb.UlsFactorG = 1.35f, m.comb.UlsFactorQ1 = 1.5f, m.comb.UlsFactorQ2 = 1.05f;
    m.comb.SlsFactorG = 1.0f, m.comb.SlsFactorQ1 = 1.0f, m.comb.SlsFactorQ2 = 0.5f;
    SetupBas::ComputeLoadFactors(m, 0);
    const LoadCombination& c = m.comb;
    const std::string sls = "SLS: Eq 6.14a: LC = G + Q1 + 0.5*Q2 (Q1 and Q2 lead in turn; also each Q left out; worst governs)";
    const std::string uls = "ULS: 1.35*G + 1.50*Q1 + 1.05*Q2";
    const std::string userSls = "SLS: 1.00*G + 1.00*Q1 + 0.50*Q2";
    const std::vector<std::vector<std::string>> expected = {
        {c.LoadCombText610, sls},
        {c.LoadCombText610a, sls},
        {c.LoadCombText610b, sls},
        {c.LoadCombText610a, c.LoadCombText610b, sls},
        {uls, userSls},
        {"Basic loads: G + Q1 + Q2"},
        {},
    };
    for (int16_t method = 0; method <= 6; ++method) {
        m.comb.LoadCombination = method;
        SetupBas::ShowLoadFactorText(m);
        EXPECT_EQ(m.display->setup.lstCombination, expected[static_cast<size_t>(method)]) << "method " << method;
    }
    EXPECT_EQ(m.comb.BasicLoadText, "Basic loads: G + Q1 + Q2");
    EXPECT_EQ(m.comb.UlsFactorText, uls);
    EXPECT_EQ(m.comb.SlsFactorText, userSls);

    m.material.Fy = 355.0f;
    SetupBas::ApplyAnnexDefaults(m, 3);
    m.comb.InteractionMethod = 1;
    SetupBas::ShowLoadFactorText(m);
    const SetupDisplay& d = m.display->setup;
    EXPECT_EQ(d.igammam0, "1.10");
    EXPECT_EQ(d.igammam1, "1.20");
    EXPECT_EQ(d.ineta, "1.20");
    EXPECT_EQ(d.ilamdaLT0, "0.40");
    EXPECT_EQ(d.ibeta, "0.75");
    EXPECT_EQ(d.ilamdaLT0w, "0.40");
    EXPECT_EQ(d.ibetaw, "0.75");
    EXPECT_EQ(d.MethodOption, 1);
    m.comb.InteractionMethod = 0;  // any value but 1 selects method 2
    SetupBas::ShowLoadFactorText(m);
    EXPECT_EQ(m.display->setup.MethodOption, 2);
}

TEST(ClassSelector, ShownForTheAnnexesWithClasses) {
    struct Row {
        int16_t annex, method, safetyClass;
        bool sclass, norway;
        const char* caption;
        int16_t option;  // selected option of the visible frame
    };
    const Row rows[] = {
        {1, 0, 1, false, true, "", 1},
        {1, 3, 3, false, true, "", 2},
        {2, 0, 2, true, false, "Safety Class", 2},
        {3, 1, 1, true, false, "Consequences Class", 1},
        {5, 2, 3, true, false, "Reliability Class", 3},
        {5, 2, 0, true, false, "Reliability Class", 3},
        {2, 4, 1, false, false, "", 0},  // user factors: no class
        {3, 5, 1, false, false, "", 0},  // basic loads: no class
        {0, 0, 1, false, false, "", 0},
        {4, 0, 2, false, false, "", 0},
        {6, 0, 1, false, false, "", 0},
        {7, 0, 1, false, false, "", 0},
        {8, 0, 1, false, false, "", 0},
    };
    for (const Row& r : rows) {
        Model m;
        m.display->setup.frameSclassVisible = m.display->setup.frameSclassNorwayVisible = true;
        m.comb.AnnexIndex = r.annex;
        m.comb.LoadCombination = r.method;
        m.comb.SafetyClass = r.safetyClass;
        SetupBas::ShowClassCaptions(m);
        const SetupDisplay& d = m.display->setup;
        SCOPED_TRACE(testing::Message() << "annex " << r.annex << " method " << r.method);
        EXPECT_EQ(d.frameSclassVisible, r.sclass);
        EXPECT_EQ(d.frameSclassNorwayVisible, r.norway);
        if (r.sclass) {
            EXPECT_EQ(d.frameSclassCaption, r.caption);
            EXPECT_EQ(d.SafetyClassOption, r.option);
        }
        if (r.norway) {
            EXPECT_EQ(d.SafetyNorwayOption, r.option);
        }
    }
}

// A change of the yield strength is in force for the calculation that follows it: η of the
// new fy, not of the previous one.
TEST(YieldStrength, EtaOfTheNewFyIsUsedByTheNextCalculation) {
    std::vector<float> etaSeen;
    ScopedCalculateHook hook([&](Model& mm) { etaSeen.push_back(mm.comb.Eta); });
    Model m;
    m.comb.AnnexIndex = 0;
    m.material.Fy = 500.0f;
    SetupBas::ApplyAnnexDefaults(m, 0);
    EXPECT_EQ(m.comb.Eta, 1.0f);

    m.material.Fy = 355.0f;  // the grade was applied or a value typed
    SetupBas::YieldStrengthChanged(m);
    ASSERT_EQ(etaSeen.size(), 1u);
    EXPECT_EQ(etaSeen[0], 1.2f);
    EXPECT_EQ(m.display->setup.ineta, "1.20");

    // Under "User defined" the typed η stays.
    m.comb.AnnexIndex = 8;
    m.comb.Eta = 1.1f;
    m.material.Fy = 500.0f;
    SetupBas::YieldStrengthChanged(m);
    EXPECT_EQ(etaSeen.back(), 1.1f);
}

TEST(YieldStrength, FyDependentDefaultsWithinACalculation) {
    struct Row {
        int16_t annex;
        float fy;
        float eta;
    };
    // η before: 0.5 (a value no annex gives), so an unchanged η shows.
    const Row rows[] = {{0, 355.0f, 1.2f}, {0, 690.0f, 1.0f}, {3, 460.0f, 1.2f}, {7, 500.0f, 1.0f},
                        {4, 355.0f, 0.5f}, {8, 355.0f, 0.5f}, {9, 355.0f, 0.5f}};
    for (const Row& r : rows) {
        Model m;
        m.comb.AnnexIndex = r.annex;
        m.comb.LoadCombination = 1;
        m.comb.GammaM0 = 1.3;
        m.comb.Eta = 0.5f;
        m.material.Fy = r.fy;
        SetupBas::ApplyFyDependentDefaults(m);
        EXPECT_EQ(m.comb.Eta, r.eta) << "annex " << r.annex;
        EXPECT_EQ(m.comb.GammaM0, 1.3);  // nothing but η changes
        EXPECT_EQ(m.comb.LoadCombination, 1);
    }
}

TEST(CalculateHook, RunsTheRegisteredDriverOrNothing) {
    Model m;
    RunCalculate(m);  // none registered: nothing happens
    int runs = 0;
    {
        ScopedCalculateHook hook([&](Model& mm) {
            ++runs;
            mm.state.CalcError = true;
        });
        RunCalculate(m);
    }
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(m.state.CalcError);
    RunCalculate(m);
    EXPECT_EQ(runs, 1);
}
