#include "graphics/text/detailed_results.h"

#include <string>

#include "model/display/display.h"
#include "model/profile_type_table.h"
#include "model/sway_buckling.h"
#include "model/vbformat.h"

namespace velkona::detailed {
namespace {

ResultRow Group(const char* title) { return {{title, "", "", ""}, true}; }

ResultRow Value(const char* name, double v, const char* unit, const std::string& ref,
                const char* pattern = "#0.000") {
    return {{name, vb::Format(v, pattern), unit, ref}, false};
}

// Whether the last Method 2 check took this Cm as 0.9 for a sway buckling mode (a shift
// moment raises it to 1 instead).
bool SwayCm(const Model& m, double cm, float k) {
    return m.comb.InteractionMethod != 1 && SwayBucklingMode(k) && cm == kSwayCm;
}

}  // namespace

std::array<std::string, kCols> HeaderRow() { return {" Parameter", "Value", "unit", " Reference"}; }

std::vector<ResultRow> DetailedRows(const Model& m) {
    const DesignValues& d = m.design;
    const AnalysisResults& a = m.analysis;
    const bool annexA = m.comb.InteractionMethod == 1;
    const std::string method = annexA ? " Method 1" : " Method 2";
    const std::string m1 = " Method 1";
    const std::string ch632 = " Ch 6.3.2.3", ch6312 = " Ch 6.3.1.2";
    std::vector<ResultRow> r;
    r.push_back(Group(" Moment shape"));
    r.push_back({{" My", a.MyUniformShape ? "q-load" : "P-load", "", ""}, false});
    r.push_back({{" My", a.MyLinearShape ? "Line" : "Curve", "", ""}, false});
    r.push_back(Group(" Lateral Buckling Factors"));
    r.push_back(Value(" Mcr", d.Mcr / 1e6, " kNm", "", "0.000"));
    r.push_back(Value(" C1", d.C1, "", " (Mcr)", "0.000"));
    r.push_back(Value(" lamdaLt", d.LambdaLT, "", " Ch 6.3.2"));
    r.push_back(Value(" Mcr0", d.Mcr0 / 1e6, " kNm", ""));
    r.push_back(Value(" lamda0", d.LambdaLT0Used, "", ""));
    // chi_LT with both bounds of Eq 6.57 (1 and 1/lambda_LT^2), kc as f takes it: at most 1
    // (Table 6.6), with 1/sqrt(C1) beside it where that is more.
    std::string chiBounds = ch632;
    if (d.LambdaLT > 0)
        chiBounds = " Eq 6.57: <=\u00a01 and <=\u00a0" + vb::Format(1 / (double(d.LambdaLT) * d.LambdaLT), "#0.000") +
                    " (1/lamdaLt2)";  // no-break spaces keep each bound on one line
    r.push_back(Value(" XLt", d.ChiLT, "", chiBounds));
    r.push_back(Value(" XLtmod", d.ChiLTmod, "", ch632));
    const bool kcCapped = d.Kc > 1;
    r.push_back(Value(" kc", kcCapped ? 1.0 : double(d.Kc), "",
                      kcCapped ? " Table 6.6: <=\u00a01 (1/sqrt(C1) = " + vb::Format(d.Kc, "#0.000") + ")" : ch632));
    r.push_back(Value(" f", d.FMod, "", "  "));
    r.push_back(Group(" Buckling Factors"));
    r.push_back(Value(" Ncr,y", d.NcrY, " kN", ch6312));
    r.push_back(Value(" lamday", d.LambdaY, "", ch6312));
    r.push_back(Value(" Xy", d.ChiY, "", ch6312));
    r.push_back(Value(" Ncr,z", d.NcrZ, " kN", ch6312));
    r.push_back(Value(" lamdaz", d.LambdaZ, "", ch6312));
    r.push_back(Value(" Xz", d.ChiZ, "", ch6312));
    r.push_back(Value(" NcrT", d.NcrT, " kN", ""));
    // A section without a torsional-flexural mode keeps 1e25 there: nothing to show.
    if (d.NcrTF < 1e24f)
        r.push_back(Value(" NcrTF", d.NcrTF, " kN", ""));
    else
        r.push_back({{" NcrTF", "-", "", ""}, false});
    r.push_back(Group(" Interaction Factors"));
    r.push_back(Value(" kyy", d.Kyy, "", method));
    r.push_back(Value(" kyz", d.Kyz, "", method));
    r.push_back(Value(" kzz", d.Kzz, "", method));
    r.push_back(Value(" kzy", d.Kzy, "", method));
    const float ky = m.member.BucklingFactorY, kz = m.member.BucklingFactorZ;
    r.push_back(Value(" Cmy", d.Cmy, "", SwayCm(m, d.Cmy, ky) ? " sway mode, ky > 1" : method));
    r.push_back(Value(" Cmy0", d.Cmy0, "", method));
    r.push_back(Value(" Cmz", d.Cmz, "", SwayCm(m, d.Cmz, kz) ? " sway mode, kz > 1" : method));
    r.push_back(Value(" CmLt", d.CmLT, "", method));
    if (annexA) {
        r.push_back(Value(" Cyy", d.Cyy, "", m1));
        r.push_back(Value(" Cyz", d.Cyz, "", m1));
        r.push_back(Value(" Czy", d.Czy, "", m1));
        r.push_back(Value(" Czz", d.Czz, "", m1));
        r.push_back(Value(" aLt", d.ALT, "", m1));
        r.push_back(Value(" bLt", d.BLT, "", m1));
        r.push_back(Value(" cLt", d.CLT, "", m1));
        r.push_back(Value(" dLt", d.DLT, "", m1));
        r.push_back(Value(" eLt", d.ELT, "", m1));
        r.push_back(Value(" npl", d.NplFactor, "", m1));
        r.push_back(Value(" uy", d.MuY, "", m1));
        r.push_back(Value(" uz", d.MuZ, "", m1));
        r.push_back(Value(" wy", d.WyFactor, "", m1));
        r.push_back(Value(" wz", d.WzFactor, "", m1));
        r.push_back(Value(" ey", d.EpsilonY, "", m1));
    }
    r.push_back(Group(" Shear area"));
    r.push_back(Value(" Az", m.geom.Avz, " mm2", "", "#0 "));
    r.push_back(Value(" Ay", m.geom.Avy, " mm2", "", "#0 "));
    r.push_back(Group(" Other"));
    // The classes that chose the moduli of the member check, where its section type classifies.
    if (d.ClassMyMember > 0) {
        r.push_back({{" Class y (member)", std::to_string(d.ClassMyMember), "", " Table 6.7"}, false});
        r.push_back({{" Class z (member)", std::to_string(d.ClassMzMember), "", " Table 6.7"}, false});
    }
    // Which expression of Eq 6.10a/b governs, with the governing utilisation of each.
    if (m.comb.LoadCombination == 3 && m.loads.LoadInputMode == 1 && (a.CombGoverning == 1 || a.CombGoverning == 2)) {
        r.push_back({{" Governing", a.CombGoverning == 1 ? "Eq 6.10a" : "Eq 6.10b", "", " EN 1990 6.10a/b"}, false});
        r.push_back(Value(" IR Eq 6.10a", a.IRMaxEq610a, "", "", "0.00"));
        r.push_back(Value(" IR Eq 6.10b", a.IRMaxEq610b, "", "", "0.00"));
    }
    // Which factor on G governs, where the checks also ran with the permanent loads favourable.
    if (m.loads.LoadInputMode == 1 && a.GFavourableTried) {
        r.push_back({{" Factor on G", a.GFavourableGoverns ? "favourable" : "unfavourable", "", " EN 1990 A1.2(B)"}, false});
        r.push_back(Value(" IR G unfav.", a.IRMaxGUnfavourable, "", "", "0.00"));
        r.push_back(Value(" IR G fav.", a.IRMaxGFavourable, "", " \u03b3G,inf = " + vb::Format(m.comb.GammaGInf, "0.00"), "0.00"));
    }
    // Which variable load leads the governing combination, where one does, and which loads it
    // leaves out, where it leaves any out.
    if (m.loads.LoadInputMode == 1 && (a.QLeading == 1 || a.QLeading == 2))
        r.push_back({{" Q leading", a.QLeading == 1 ? "Q1" : "Q2", "",
                      a.QAccompanying != 0 ? (a.QAccompanying == 1 ? " Q1" : " Q2") + std::string(" accompanying (psi0)")
                                           : " EN 1990 6.4.3.2"},
                     false});
    if (m.loads.LoadInputMode == 1 && (a.Q1LeftOut || a.Q2LeftOut)) {
        const char* out = a.Q1LeftOut && a.Q2LeftOut ? "Q1 and Q2" : a.Q1LeftOut ? "Q1" : "Q2";
        r.push_back({{" Q left out", out, "", " EN 1990 A1.2(B)"}, false});
    }
    // Where the checks ran for several combinations: the section moduli that the governing
    // one's checks used (chosen by class at its stations).
    if (m.loads.LoadInputMode == 1 && a.TrialsChecked) {
        r.push_back(Value(" Wy used", m.props.WyUsed, " mm3", "", "#0"));
        r.push_back(Value(" Wz used", m.props.WzUsed, " mm3", "", "#0"));
    }
    // What the load level does to Mcr, with where the load acts and which way.
    if (const auto& v = m.display->vipping; !v.loadeffectbasis.empty())
        r.push_back({{" Load level", v.loadeffectword, "", " " + v.loadeffectbasis}, false});
    // The basis of an Mcr that is not the closed form with the C1 above.
    const McrRule rule = TypeRules(m.profile.ProfileType).mcr;
    if ((rule == McrRule::PlateFlatBar || rule == McrRule::PlateStiffener) && d.Mcr > 0 && m.props.WyTop > 0)
        r.push_back(Value(" sigma,cr", d.Mcr / StiffenerModulus(m.props, m.analysis.MyEdGov), " N/mm2", " stiffener (Mcr)"));
    if (d.McrBentSegment != 0) r.push_back(Value(" C1 table", d.McrTableC1, "", " bent segment"));
    if (d.McrLoadLevel != 0 && d.McrClosedForm > 0) {
        const double ratio = d.Mcr / d.McrClosedForm;
        r.push_back(Value(" Mcr,cf", d.McrClosedForm / 1e6, " kNm", " closed form"));
        r.push_back(Value(" Mcr/Mcr,cf", ratio, "", " load level", "0.0000"));
        r.push_back(Value(" C1,eff", d.C1 * ratio, "", " (Mcr)", "0.0000"));
    }
    return r;
}

std::string SwayMomentFactorNote(const Model& m) {
    const DesignValues& d = m.design;
    const CheckResults& c = m.checks;
    const std::string cm = vb::Format(kSwayCm, "0.00");
    std::string note;
    // Only a factor the member lines used: the y line's My term, the z line's Mz term.
    if (SwayCm(m, d.Cmy, m.member.BucklingFactorY) && c.BucklingYText[1].find("kyy*My") != std::string::npos)
        note = "Cmy = " + cm + " (sway buckling mode, ky > 1)";
    if (SwayCm(m, d.Cmz, m.member.BucklingFactorZ) && c.BucklingZText[1].find("kzz*Mz") != std::string::npos)
        note += (note.empty() ? "" : "; ") + ("Cmz = " + cm + " (sway buckling mode, kz > 1)");
    return note;
}

}  // namespace velkona::detailed
