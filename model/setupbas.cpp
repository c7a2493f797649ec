#include "model/setupbas.h"

#include <array>

#include "model/calculate_hook.h"
#include "model/display/display.h"
#include "model/vbformat.h"

namespace velkona::SetupBas {

namespace {

constexpr std::array<const char*, kAnnexCount> kCodes = {"EU", "NO", "SW", "DK", "UK",
                                                         "FI", "GE", "NK", "UD"};
constexpr std::array<const char*, kAnnexCount> kNames = {
    "EC3",
    "EC3 + NA/Norway",
    "EC3 + NA/Sweden",
    "EC3 + NA/Denmark",
    "EC3 + NA/United Kingdom",
    "EC3 + NA/Finland",
    "EC3 + NA/German",
    "EC3 + NORSOK",
    "EC3 - User defined",
};

constexpr int16_t kNO = 1, kSW = 2, kDK = 3, kUK = 4, kFI = 5;

bool InTable(int16_t index) { return index >= 0 && index < kAnnexCount; }

// EN 1993-1-1 parameters fixed by each annex (indices 0..7). The 32-bit fields take the
// nearest 32-bit value of the decimal, the 64-bit ones the 64-bit value.
struct AnnexParameters {
    float lambdaLT0Rolled;
    double betaRolled;
    float lambdaLT0Welded;
    double betaWelded;
    double gammaM0;
    float gammaM1;
    bool etaByFy;  // otherwise η = 1.0
};

constexpr std::array<AnnexParameters, 8> kParameters = {{
    {0.4f, 0.75, 0.4f, 0.75, 1.0, 1.0f, true},    // EU
    {0.4f, 0.75, 0.4f, 0.75, 1.05, 1.05f, true},  // NO
    {0.4f, 0.75, 0.4f, 0.75, 1.0, 1.0f, true},    // SW
    {0.4f, 0.75, 0.4f, 0.75, 1.1, 1.2f, true},    // DK
    {0.4f, 0.75, 0.2f, 1.0, 1.0, 1.0f, false},    // UK
    {0.4f, 0.75, 0.2f, 1.0, 1.0, 1.0f, true},     // FI
    {0.4f, 0.75, 0.4f, 0.75, 1.0, 1.0f, true},    // GE
    {0.4f, 0.75, 0.4f, 0.75, 1.15, 1.15f, true},  // NK
}};

// η of EN 1993-1-5 by the yield strength, compared on its 32-bit value.
float EtaByFy(float fy) { return fy <= 460.0f ? 1.2f : 1.0f; }

// EN 1990 factors by annex (indices 0..8): G, Q1 = Q2 in Eq 6.10; G, Q1 = Q2 in Eq 6.10a;
// G in Eq 6.10b; ξ; γG,inf, the factor on G where it is favourable (Table A1.2(B)). Eq 6.10a
// under DK and FI carries the permanent load only. Under the user-defined setting Eq 6.10a
// takes the recommended 1.35 on G, the value its text shows. γG,inf is the recommended 1.00
// but 0.90 under FI; the DK value was not confirmed and 0.90 is taken there (README).
struct LoadFactors {
    float g610, q610, g610a, q610a, g610b, xi, gInf;
};

constexpr std::array<LoadFactors, kAnnexCount> kLoadFactors = {{
    {1.35f, 1.5f, 1.35f, 1.5f, 1.35f, 0.85f, 1.0f},   // EU
    {1.35f, 1.5f, 1.35f, 1.5f, 1.35f, 0.89f, 1.0f},   // NO
    {1.35f, 1.5f, 1.35f, 1.5f, 1.35f, 0.89f, 1.0f},   // SW
    {1.1f, 1.5f, 1.2f, 0.0f, 1.0f, 1.0f, 0.9f},       // DK
    {1.35f, 1.5f, 1.35f, 1.5f, 1.35f, 0.925f, 1.0f},  // UK
    {1.1f, 1.5f, 1.35f, 0.0f, 1.15f, 1.0f, 0.9f},     // FI
    {1.35f, 1.5f, 1.35f, 1.5f, 1.35f, 0.85f, 1.0f},   // GE
    {1.35f, 1.5f, 1.35f, 1.5f, 1.35f, 0.89f, 1.0f},   // NK
    {1.35f, 1.5f, 1.35f, 1.5f, 1.35f, 0.85f, 1.0f},   // UD
}};

// Reliability factors: `variable` on Q1 and Q2 (KFI), `permanent` on G (KfiText).
struct Reliability {
    double variable, permanent;
};

Reliability ReliabilityFactors(int16_t index, int16_t safetyClass, int16_t loadCombination) {
    switch (index) {
    case kNO:
    case kAnnexNorsok:
        // The class-1 reduction acts on the variable loads only.
        return safetyClass == 1 ? Reliability{0.9, 1.0} : Reliability{1.0, 1.0};
    case kSW: {
        const double k = safetyClass == 1 ? 0.83 : safetyClass == 2 ? 0.91 : 1.0;
        return {k, k};
    }
    case kDK: {
        const double k = safetyClass == 1 ? (loadCombination == 0 ? 1.0 : 0.9) : safetyClass == 2 ? 1.0 : 1.1;
        return {k, k};
    }
    case kFI: {
        const double k = safetyClass == 1 ? 0.9 : safetyClass == 2 ? 1.0 : 1.1;
        return {k, k};
    }
    default:
        return {1.0, 1.0};
    }
}

// Formatted numbers of the texts carry the locale's separator; fixed pieces keep a point.
std::string F(double value, const char* pattern) { return vb::Format(value, pattern); }

void BuildCombinationTexts(LoadCombination& c, int16_t index) {
    const std::string k = F(c.KFI, "0.0#");
    const std::string kt = F(c.KfiText, "0.0#");
    const std::string xi = F(c.Xi, "0.0##");
    const std::string gb = F(c.GammaG610b, "0.0##");
    const std::string p1 = F(c.PsiQ1, "0.0");
    const std::string p2 = F(c.PsiQ2, "0.0");

    c.LoadCombTextSls = "SLS: Eq 6.14a: LC = G + Q1 + " + p2 + "*Q2";
    switch (index) {
    case kNO:
    case kAnnexNorsok:
        c.LoadCombText610 = "ULS: Eq 6.10: LC = 1.35*G + " + k + "*1.5*Q1 + " + k + "*1.5*" + p2 + "*Q2";
        c.LoadCombText610a =
            "ULS: Eq 6.10a: LC = 1.35*G +" + k + "*1.5*" + p1 + "*Q1 + " + k + "*1.5*" + p2 + "*Q2";
        c.LoadCombText610b =
            "ULS: Eq 6.10b: LC = " + xi + "*" + gb + "*G + " + k + "*1.5*Q1 + " + k + "*1.5*" + p2 + "*Q2";
        break;
    case kSW:
        c.LoadCombText610 = "ULS: Eq 6.10: LC = " + kt + "*(1.35*G + 1.5*Q1 + 1.5*" + p2 + "*Q2)";
        c.LoadCombText610a = "ULS: Eq 6.10a: LC = " + kt + "*(1.35*G + 1.5*" + p1 + "*Q1 + 1.5*" + p2 + "*Q2)";
        c.LoadCombText610b =
            "ULS: Eq 6.10b: LC = " + kt + "*(" + xi + "*" + gb + "*G + 1.5*Q1 + 1.5*" + p2 + "*Q2)";
        break;
    case kDK:
        c.LoadCombText610 = "ULS: Eq 6.10: LC = " + kt + "(1.1*G + 1.5*Q1 + 1.5*" + p2 + "*Q2)";
        c.LoadCombText610a = "ULS: Eq 6.10a: LC = " + kt + "*1.2*G";
        c.LoadCombText610b =
            "ULS: Eq 6.10b: LC = " + kt + "*(" + xi + "*" + gb + "*G + 1.5*Q1 + 1.5*" + p2 + "*Q2)";
        break;
    case kFI:
        c.LoadCombText610 = "ULS: Eq 6.10: LC =  " + kt + " (1.1*G + 1.5*Q1 + 1.5*" + p2 + "*Q2)";
        c.LoadCombText610a = "ULS: Eq 6.10a: LC = " + kt + "*1.35*G";
        // ξ is 1 under FI and is not shown.
        c.LoadCombText610b =
            "ULS: Eq 6.10b: LC = " + kt + "*(" + gb + "*G + 1.5*Q1 +1.5*" + F(c.PsiQ2, "0.0#") + "*Q2)";
        break;
    default:  // EU, UK, GE, UD
        c.LoadCombText610 = "ULS: Eq 6.10: LC = 1.35*G + 1.5*Q1 + 1.5*" + p2 + "*Q2";
        c.LoadCombText610a = "ULS: Eq 6.10a: LC = 1.35*G + 1.5*" + p1 + "*Q1 + 1.5*" + p2 + "*Q2";
        c.LoadCombText610b = "ULS: Eq 6.10b: LC = " + xi + "*" + gb + "*G + 1.5*Q1 + 1.5*" + p2 + "*Q2";
        break;
    }
    // Every combination an expression allows is checked and the worst governs: with the
    // permanent loads also at gamma_G,inf and, where it has variable loads, with each left
    // out; Eq 6.10 and 6.10b, which put psi0 on the accompanying load only, with each
    // variable load leading in turn (Eq 6.10a puts it on both). The characteristic
    // combination the same.
    const std::string favourable = "also " + F(c.GammaGInf, "0.0#") + "*G";
    const std::string inTurn = "Q1 and Q2 lead in turn; ";
    for (const auto& [text, leads] : {std::pair{&c.LoadCombText610, true}, std::pair{&c.LoadCombText610a, false},
                                      std::pair{&c.LoadCombText610b, true}}) {
        const bool variable = text->find("Q1") != std::string::npos;
        *text += " (" + std::string(variable && leads ? inTurn : "") + favourable +
                 (variable ? ", each Q left out; worst governs)" : "; worst governs)");
    }
    c.LoadCombTextSls += " (" + inTurn + "also each Q left out; worst governs)";
}

}  // namespace

std::optional<int16_t> AnnexIndexFromCode(const std::string& code) {
    for (int16_t i = 0; i < kAnnexCount; ++i)
        if (code == kCodes[static_cast<size_t>(i)]) return i;
    return std::nullopt;
}

std::string AnnexCodeFromIndex(int16_t index) {
    return InTable(index) ? kCodes[static_cast<size_t>(index)] : "";
}

std::string AnnexDisplayName(int16_t index) {
    return InTable(index) ? kNames[static_cast<size_t>(index)] : "";
}

void FillAnnexNames(Model& m) {
    for (int16_t i = 0; i < kAnnexCount; ++i) m.comb.AnnexName[static_cast<size_t>(i)] = kNames[static_cast<size_t>(i)];
    m.comb.AnnexUpper = kAnnexUserDefined;
}

void RefreshAnnexTitle(Model& m) {
    const int16_t i = m.comb.AnnexIndex;
    const std::string name =
        i >= 0 && static_cast<size_t>(i) < m.comb.AnnexName.size() ? m.comb.AnnexName[static_cast<size_t>(i)] : "";
    m.state.AnnexShortName = name.size() > 3 ? name.substr(3) : "";
    m.state.TitleText = "Velkona EC3" + m.state.AnnexShortName;
}

void ApplyAnnexDefaults(Model& m, int16_t index) {
    if (index < 0 || index >= kAnnexUserDefined) return;
    const AnnexParameters& p = kParameters[static_cast<size_t>(index)];
    LoadCombination& c = m.comb;
    c.LambdaLT0Rolled = p.lambdaLT0Rolled;
    c.BetaRolled = p.betaRolled;
    c.LambdaLT0Welded = p.lambdaLT0Welded;
    c.BetaWelded = p.betaWelded;
    c.GammaM0 = p.gammaM0;
    c.GammaM1 = p.gammaM1;
    c.Eta = p.etaByFy ? EtaByFy(m.material.Fy) : 1.0f;
    if (index == kAnnexNorsok) c.LoadCombination = 4;
}

void KeepSetupLtbParameters(Model& m) {
    LoadCombination& c = m.comb;
    c.SetupLambdaLT0Rolled = c.LambdaLT0Rolled;
    c.SetupBetaRolled = c.BetaRolled;
    c.SetupLambdaLT0Welded = c.LambdaLT0Welded;
    c.SetupBetaWelded = c.BetaWelded;
}

void TakeSetupLtbParameters(Model& m) {
    LoadCombination& c = m.comb;
    c.LambdaLT0Rolled = c.SetupLambdaLT0Rolled;
    c.BetaRolled = c.SetupBetaRolled;
    c.LambdaLT0Welded = c.SetupLambdaLT0Welded;
    c.BetaWelded = c.SetupBetaWelded;
}

void ApplyFyDependentDefaults(Model& m) {
    const int16_t index = m.comb.AnnexIndex;
    if (index < 0 || index >= kAnnexUserDefined) return;
    if (kParameters[static_cast<size_t>(index)].etaByFy) m.comb.Eta = EtaByFy(m.material.Fy);
}

void YieldStrengthChanged(Model& m) {
    ApplyAnnexDefaults(m, m.comb.AnnexIndex);
    RunCalculate(m);
    ShowLoadFactorText(m);
}

void ComputeLoadFactors(Model& m, int16_t index) {
    if (!InTable(index)) return;
    LoadCombination& c = m.comb;
    const LoadFactors& f = kLoadFactors[static_cast<size_t>(index)];
    c.GammaG610 = f.g610;
    c.GammaQ1610 = c.GammaQ2610 = f.q610;
    c.GammaG610a = f.g610a;
    c.GammaQ1610a = c.GammaQ2610a = f.q610a;
    c.GammaG610b = f.g610b;
    c.Xi = f.xi;
    c.GammaGInf = f.gInf;
    const Reliability r = ReliabilityFactors(index, c.SafetyClass, c.LoadCombination);
    c.KFI = static_cast<float>(r.variable);
    c.KfiText = r.permanent;
    BuildCombinationTexts(c, index);
}

void BuildUserFactorTexts(Model& m) {
    LoadCombination& c = m.comb;
    c.BasicLoadText = "Basic loads: G + Q1 + Q2";
    c.UlsFactorText = "ULS: " + F(c.UlsFactorG, "0.00") + "*G + " + F(c.UlsFactorQ1, "0.00") + "*Q1 + " +
                      F(c.UlsFactorQ2, "0.00") + "*Q2";
    c.SlsFactorText = "SLS: " + F(c.SlsFactorG, "0.00") + "*G + " + F(c.SlsFactorQ1, "0.00") + "*Q1 + " +
                      F(c.SlsFactorQ2, "0.00") + "*Q2";
}

void ShowLoadFactorText(Model& m) {
    BuildUserFactorTexts(m);
    const LoadCombination& c = m.comb;
    SetupDisplay& d = m.display->setup;
    switch (c.LoadCombination) {
    case 0: d.lstCombination = {c.LoadCombText610, c.LoadCombTextSls}; break;
    case 1: d.lstCombination = {c.LoadCombText610a, c.LoadCombTextSls}; break;
    case 2: d.lstCombination = {c.LoadCombText610b, c.LoadCombTextSls}; break;
    case 3: d.lstCombination = {c.LoadCombText610a, c.LoadCombText610b, c.LoadCombTextSls}; break;
    case 4: d.lstCombination = {c.UlsFactorText, c.SlsFactorText}; break;
    case 5: d.lstCombination = {c.BasicLoadText}; break;
    default: d.lstCombination.clear(); break;
    }
    d.igammam0 = F(c.GammaM0, "#0.00");
    d.igammam1 = F(c.GammaM1, "#0.00");
    d.MethodOption = c.InteractionMethod == 1 ? 1 : 2;
    d.ilamdaLT0 = F(c.LambdaLT0Rolled, "#0.00");
    d.ibeta = F(c.BetaRolled, "#0.00");
    d.ilamdaLT0w = F(c.LambdaLT0Welded, "#0.00");
    d.ibetaw = F(c.BetaWelded, "#0.00");
    d.ineta = F(c.Eta, "#0.00");
}

void ShowClassCaptions(Model& m) {
    const LoadCombination& c = m.comb;
    SetupDisplay& d = m.display->setup;
    d.frameSclassVisible = false;
    d.frameSclassNorwayVisible = false;
    const int16_t a = c.AnnexIndex;
    if (!(c.LoadCombination < 4 && (a == kNO || a == kSW || a == kDK || a == kFI))) return;
    if (a == kNO) {
        d.frameSclassNorwayVisible = true;
        d.SafetyNorwayOption = c.SafetyClass == 1 ? 1 : 2;
        return;
    }
    d.frameSclassVisible = true;
    d.frameSclassCaption = a == kSW ? "Safety Class" : a == kDK ? "Consequences Class" : "Reliability Class";
    d.SafetyClassOption = c.SafetyClass == 1 ? 1 : c.SafetyClass == 2 ? 2 : 3;
}

}  // namespace velkona::SetupBas
