#include "graphics/text/results_text.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "graphics/text/detailed_results.h"
#include "model/display/display.h"
#include "model/input_limits.h"
#include "model/member_ends.h"
#include "model/profile_type.h"
#include "model/profile_type_table.h"
#include "model/vbformat.h"

namespace velkona::velkonabas {

namespace {

struct Row {
    const ResultLine& line;
    int colour;
    bool framedValues = false;  // flexural buckling lines: " = " before and " =" after the values
};

bool Present(const ResultLine& l) { return !l[1].empty(); }

void At(Canvas& pic, double x, double y) {
    pic.SetCurrentX(x);
    pic.SetCurrentY(y);
}

void Heading(Canvas& pic, const char* text) {
    pic.SetFontUnderline(true);
    pic.SetFontBold(true);
    pic.Print(text);
    pic.SetFontUnderline(false);
    pic.SetFontBold(false);
}

void LeftText(Canvas& pic, const Row& r) {
    // A line without values ("No Buckling") stands alone: framed it would read "= =".
    if (r.framedValues && !r.line[2].empty()) {
        pic.Print(r.line[1]);
        pic.Print(" = ");
        pic.Print(r.line[2]);
        if (!UtilisationHasEquals(r.line)) pic.Print(" =");
    } else {
        pic.Print(r.line[1]);
        pic.Print(r.line[2]);
    }
}

void Verdict(Canvas& pic, const Row& r) {
    pic.SetFontBold(true);
    pic.SetForeColor(PaletteColor(r.colour));
    pic.Print(r.line[3]);
    pic.SetForeColor(kColorBlack);
    pic.SetFontBold(false);
    pic.Print(r.line[4]);
}

// The left column of a block from row `r`, one row per present line; returns the x where the
// right column starts (never left of 11).
double LeftColumn(Canvas& pic, const std::vector<Row>& rows, double x, double r) {
    int w = 10;
    for (const Row& row : rows) {
        if (!Present(row.line)) continue;
        At(pic, x, r);
        LeftText(pic, row);
        if (pic.CurrentX() > w) w = static_cast<int>(std::nearbyint(pic.CurrentX()));
        r += 1;
    }
    return w + 1;
}

}  // namespace

void ScaleResultsBox(Canvas& pic) { pic.Scale(0, 0, 100, 12); }

void ClearResultsText(Canvas& pic) { pic.Cls(); }

void PrintSectionControl(const Model& m, Canvas& pic, float& rowY, double marginX, double* headingRowEnd) {
    const float y0 = rowY;
    const MemberSettings& s = m.member;
    pic.Cls();
    At(pic, marginX, y0);
    Heading(pic, "SECTION CONTROL:");
    if (headingRowEnd) *headingRowEnd = pic.CurrentX();
    if (s.CalcPointsOn >= 1) {
        pic.Print(" At: x= ");
        const int count = (s.CalcPointsCount == 1 || s.CalcPointsCount == 2) ? s.CalcPointsCount : 3;
        const bool relative = s.CalcPointsRelative != 0;
        // The places the checks are taken: a point beyond the end of a member shortened after
        // it was typed is checked at the end, and named there.
        for (int i = 1; i <= count; ++i) {
            const float x = member_ends::CalcPointOnMember(s.CalcPointX[static_cast<std::size_t>(i)], s.MemberLength);
            const float v = relative ? (s.MemberLength > 0 ? x / s.MemberLength : 0.0f) : x;
            pic.Print(vb::Format(v, "#0.00"));
            if (i < count) pic.Print("/");
        }
        const char* unit = relative ? " (L)" : " (m)";
        if (headingRowEnd) *headingRowEnd = pic.CurrentX() + pic.TextWidth(unit);
        pic.Print(unit, true);
    }
    // A load that the section type cannot carry, or that lies beyond the member end, and a
    // calculation point taken at the end head the block, in red.
    const CheckResults& c = m.checks;
    const std::vector<Row> rows = {{m.analysis.IgnoredLoadText, m.analysis.IgnoredLoadColor},
                                   {m.analysis.BeyondEndText, m.analysis.BeyondEndColor},
                                   {m.analysis.CalcPointBeyondEndText, m.analysis.CalcPointBeyondEndColor},
                                   {c.SectionText1, c.SectionColor1},
                                   {c.SectionText2, c.SectionColor2},
                                   {c.SectionText3, c.SectionColor3}};
    const double right = LeftColumn(pic, rows, marginX, y0 + 1.2);
    rowY = y0 + 1.1f;
    for (const Row& row : rows) {
        if (!Present(row.line)) continue;
        At(pic, right, rowY);
        Verdict(pic, row);
        rowY += 1;
    }
}

void PrintBucklingControl(const Model& m, Canvas& pic, float& rowY, double marginX) {
    const float y0 = rowY;
    const CheckResults& c = m.checks;
    const std::vector<Row> rows = {{c.BucklingYText, c.BucklingYColor, true},
                                   {c.BucklingZText, c.BucklingZColor, true},
                                   {c.BucklingLtText, c.BucklingLtColor}};
    At(pic, marginX, y0 + 0.2);
    const bool headed = Present(c.BucklingYText) || Present(c.BucklingZText) || Present(c.BucklingLtText);
    if (headed) {
        Heading(pic, "BUCKLING CONTROL:");
        // Only when it ran: an angle or a hollow section never takes it, whatever the box says.
        if (m.design.LtbCheckOnUsed != 0) pic.Print(" (incl Lateral Torsional Buckling)");
    }
    // Why the lines take factors that the inputs do not show, right-aligned on the heading's
    // row: a typed buckling length factor, and Cm raised for a sway mode (where both do not fit
    // there, the second goes under the lines).
    const std::string typed = headed ? TypedBucklingFactorText(m) : "";
    const std::string sway = headed ? detailed::SwayMomentFactorNote(m) : "";
    const std::string both = typed.empty() || sway.empty() ? typed + sway : typed + "; " + sway;
    const bool together = pic.CurrentX() + 2 <= 99 - pic.TextWidth(both);
    const std::string onHeading = together ? both : typed;
    if (!onHeading.empty()) {
        At(pic, std::max(pic.CurrentX() + 2, 99 - pic.TextWidth(onHeading)), y0 + 0.2);
        pic.Print(onHeading);
    }
    rowY = y0 + 1.3f;
    const double right = LeftColumn(pic, rows, marginX, rowY);
    for (const Row& row : rows) {
        if (!Present(row.line)) continue;
        At(pic, right, rowY);
        Verdict(pic, row);
        // The two flexural lines stand a little further apart than the rows of the left column.
        rowY += row.framedValues ? 1.1f : 1.0f;
    }
    if (const std::string bolt = OneBoltLengthText(m); !bolt.empty()) {
        At(pic, marginX, rowY);
        pic.Print(bolt);
        rowY += 1;
    }
    if (!together && !sway.empty()) {
        At(pic, 99 - pic.TextWidth(sway), rowY);
        pic.Print(sway);
    }
}

void PrintDeflectionControl(const Model& m, Canvas& pic, float& rowY, double marginX) {
    const float y0 = rowY;
    const AnalysisResults& a = m.analysis;
    At(pic, marginX, y0);
    if (Present(a.DeflYText) || Present(a.DeflZText)) {
        Heading(pic, "DEFLECTION CONTROL:");
        pic.Print(" (L/" + std::to_string(m.comb.DeflectionLimit) + ")");
    }
    rowY = y0 + 1.1f;
    At(pic, marginX, rowY);
    // Both deflection lines share one row, z first.
    if (Present(a.DeflZText)) {
        const Row z{a.DeflZText, a.DeflZColor};
        LeftText(pic, z);
        Verdict(pic, z);
        pic.Print("      ");
    }
    if (Present(a.DeflYText)) {
        const Row y{a.DeflYText, a.DeflYColor};
        LeftText(pic, y);
        Verdict(pic, y);
    }
}

// The factor on G of the governing combination: ", G favourable, γG,inf = 1.00" or
// ", G unfavourable".
std::string GoverningFactorOnG(const Model& m) {
    return m.analysis.GFavourableGoverns ? ", G favourable, \u03b3G,inf = " + vb::Format(m.comb.GammaGInf, "0.00")
                                         : ", G unfavourable";
}

// The variable load cases of the governing combination: the leading one, the one that
// accompanies it and those left out (", Q2 leading, Q1 accompanying", ", Q1 leading, Q2 left
// out (favourable)"); under Eq 6.10a, where no case leads, only those left out.
std::string VariableCasesText(const AnalysisResults& a) {
    const auto name = [](int16_t c) { return c == 1 ? std::string("Q1") : std::string("Q2"); };
    std::string text;
    if (a.QLeading == 1 || a.QLeading == 2) text += ", " + name(a.QLeading) + " leading";
    if (a.QAccompanying == 1 || a.QAccompanying == 2) text += ", " + name(a.QAccompanying) + " accompanying";
    if (a.Q1LeftOut && a.Q2LeftOut) return text + ", Q1 and Q2 left out (favourable)";
    if (a.Q1LeftOut) return text + ", Q1 left out (favourable)";
    if (a.Q2LeftOut) return text + ", Q2 left out (favourable)";
    return text;
}

std::string GoverningExpressionText(const Model& m) {
    const AnalysisResults& a = m.analysis;
    if (m.loads.LoadInputMode != 1) return {};
    const int16_t method = m.comb.LoadCombination;
    const std::string combination = GoverningFactorOnG(m) + VariableCasesText(a);
    const char* names[] = {"Eq 6.10", "Eq 6.10a", "Eq 6.10b"};
    if (method >= 0 && method <= 2 && a.GFavourableTried) {
        // One expression, run with G unfavourable and favourable.
        const std::string ir = vb::Format(a.GFavourableGoverns ? a.IRMaxGFavourable : a.IRMaxGUnfavourable, "0.00");
        const std::string other =
            a.GFavourableGoverns
                ? "G unfavourable: IR = " + vb::Format(a.IRMaxGUnfavourable, "0.00")
                : "G favourable, \u03b3G,inf = " + vb::Format(m.comb.GammaGInf, "0.00") +
                      ": IR = " + vb::Format(a.IRMaxGFavourable, "0.00");
        return "Governing: EN 1990 " + std::string(names[method]) + combination + " (IR = " + ir + "; " + other + ")";
    }
    // One expression whose checks ran for more than one combination, or whose only variable
    // load, typed as Q2, leads.
    if (method >= 0 && method <= 2 && (a.TrialsChecked || a.QLeading == 2))
        return "Governing: EN 1990 " + std::string(names[method]) + combination;
    if (method != 3 || (a.CombGoverning != 1 && a.CombGoverning != 2)) return {};
    // Nothing checked (no line gave a utilisation under either expression): none governs.
    if (!(a.IRMaxEq610a > 0) && !(a.IRMaxEq610b > 0)) return {};
    const std::string irA = vb::Format(a.IRMaxEq610a, "0.00"), irB = vb::Format(a.IRMaxEq610b, "0.00");
    return a.CombGoverning == 1
               ? "Governing: EN 1990 Eq 6.10a" + combination + " (IR = " + irA + "; Eq 6.10b: IR = " + irB + ")"
               : "Governing: EN 1990 Eq 6.10b" + combination + " (IR = " + irB + "; Eq 6.10a: IR = " + irA + ")";
}

std::string TypedBucklingFactorText(const Model& m) {
    const MemberSettings& s = m.member;
    if (s.SupportCase < 0 || s.SupportCase > 5) return {};
    const float given = kSupportBucklingFactor[static_cast<size_t>(s.SupportCase)];
    std::string typed;
    for (const auto& [name, option, factor] : {std::tuple{"ky", s.BucklingOptionY, s.BucklingFactorY},
                                               std::tuple{"kz", s.BucklingOptionZ, s.BucklingFactorZ}})
        if (option == 6 && factor != given)
            typed += (typed.empty() ? "" : ", ") + std::string(name) + " = " + vb::Format(factor, "0.00");
    if (typed.empty()) return {};
    return typed + " typed; the support (" + kSupportCaseNames[static_cast<size_t>(s.SupportCase)] + ") gives " +
           vb::Format(given, "0.00");
}

std::string OneBoltLengthText(const Model& m) {
    const CheckResults& c = m.checks;
    const int16_t type = m.profile.ProfileType;
    if (!IsAngle(type) || m.profile.AngleBolts == 2) return {};
    if (!Present(c.BucklingYText) && !Present(c.BucklingZText) && !Present(c.BucklingLtText)) return {};
    std::string below;
    for (const auto& [name, factor] : {std::pair{"ky", m.member.BucklingFactorY}, std::pair{"kz", m.member.BucklingFactorZ}})
        if (factor < 1 && factor > input_limits::kNoBucklingFactor)  // "no buckling" stores 0.001
            below += (below.empty() ? "" : ", ") + std::string(name) + " = " + vb::Format(factor, "0.00");
    if (below.empty()) return {};
    return below + " kept; EN 1993-1-1 BB.1.2(2) takes Lcr = L for " + (type == kLUnequal ? "one leg" : "one bolt");
}

std::string InputModeNote(const Model& m) {
    const int16_t to = m.display->velkona.InputModeChangedTo;
    if (to < 0 || (to == 1) != (m.loads.LoadInputMode == 1)) return {};
    return to == 1 ? "Loads from the Loading dialog (load mode)" : "Given end forces (end-force mode)";
}

void ShowResultsText(const Model& m, Canvas& pic) {
    float resultTextY = 0.3f;
    double headingEnd = 0;
    PrintSectionControl(m, pic, resultTextY, 1, &headingEnd);
    // Right-aligned on the section heading's row where it fits beside the heading and the
    // calculation points; a longer line (the favourable factor on G, the leading and left-out
    // cases, three points) gets a row of its own under the blocks rather than run into them.
    const std::string governing = GoverningExpressionText(m);
    const bool governingBeside = !governing.empty() && 99 - pic.TextWidth(governing) >= headingEnd + 1;
    if (governingBeside) {
        At(pic, 99 - pic.TextWidth(governing), 0.3);
        pic.Print(governing);
    }
    if (TypeRules(m.profile.ProfileType).traits.hasMemberCheck) PrintBucklingControl(m, pic, resultTextY, 1);
    if (m.member.DeflectionCheckOn) PrintDeflectionControl(m, pic, resultTextY, 1);
    // Under the blocks, on the left (the right end of the last rows holds the More Results
    // button), and never below the box's last row.
    float below = resultTextY + (m.member.DeflectionCheckOn ? 1.1f : 0.2f);
    if (!governing.empty() && !governingBeside) {
        const CanvasFont font = pic.Font();
        // Narrower type only where even the whole width of the box is too short.
        if (const double w = pic.TextWidth(governing); w > 98) pic.SetFontSize(font.size * 98 / w);
        At(pic, 1, std::min(11.0f, below));
        pic.Print(governing);
        pic.SetFont(font);
        below += 1;
    }
    if (const std::string note = InputModeNote(m); !note.empty()) {
        At(pic, 1, std::min(11.0f, below));
        pic.Print(note);
    }
}

}  // namespace velkona::velkonabas
