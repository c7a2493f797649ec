#include "model/velkonabas.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "model/calculate_hook.h"
#include "model/profile_type.h"
#include "model/vberror.h"
#include "model/vbformat.h"

namespace velkona::velkonabas {

void DetectDecimalSeparator(Model& m, const std::string& oneDotOneInLocale) {
    m.state.DecimalCommaFlag = oneDotOneInLocale == "1.1" ? 0 : 1;
    vb::SetDecimalSeparator(m.state.DecimalCommaFlag == 0 ? '.' : ',');
}

namespace {
// One whole number: optional sign, digits with an optional fraction (at least one digit in
// all), optional exponent with optional sign and at least one digit. `sep` is the decimal
// separator of the text.
bool IsWholeNumber(const std::string& s, char sep) {
    size_t i = 0;
    const size_t n = s.size();
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    size_t digits = 0;
    while (i < n && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
    if (i < n && s[i] == sep) {
        ++i;
        while (i < n && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
        size_t ed = 0;
        while (i < n && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++ed;
        if (ed == 0) return false;
    }
    return i == n;
}
}  // namespace

float ParseNumber(const Model& m, std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t");
    std::string s = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
    const bool comma = m.state.DecimalCommaFlag != 0;
    for (char& c : s) {
        if (comma && c == '.') c = ',';
        if (!comma && c == ',') c = '.';
    }
    text = s;
    if (s.empty()) return 0.0f;
    const char sep = comma ? ',' : '.';
    if (!IsWholeNumber(s, sep)) throw vb::VbError(vb::kTypeMismatch, kInputMismatch);
    std::string c = s;
    for (char& ch : c)
        if (ch == ',') ch = '.';
    // A number too small for the field reads as 0; one too large for it is an overflow.
    double v = 0;
    if (!vb::ReadDecimal(c, v)) throw vb::VbError(vb::kOverflow, kInputMismatch);
    const float f = static_cast<float>(v);
    if (!std::isfinite(f)) throw vb::VbError(vb::kOverflow, kInputMismatch);
    return f;
}

}  // namespace velkona::velkonabas

namespace velkona::velkonabas {

namespace {
// Colour as the platform's RGB(): red in the low byte.
constexpr uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) { return r | (g << 8) | (b << 16); }

void NewMemberAndOptions(Model& m) {
    MemberSettings& s = m.member;
    s.EndPostRigid = 0;
    s.WebStiffeners = 0;
    s.SupportCase = 0;
    m.loads.LoadInputMode = 1;
    m.loads.SelfWeightOn = 0;
    m.loads.PointLoadXRelative = 0;
    m.loads.PartialLoadXRelative = 0;
    s.CalcPointsRelative = 0;
    s.LoadLevel = 1;
    s.LtbCheckOn = 1;
    s.LtbLengthOption = 2;
    s.LateralRestraintCount = 0;
    s.LtbGoverningIndex = 0;
    s.ManualCFactors = false;
    s.AltC1 = false;
    s.LtbMethod = 3;
    s.ModalAnalysisOn = 0;
    s.LtbLengthFactor = 1.0f;
    s.BucklingFactorY = 1.0f;
    s.BucklingFactorZ = 1.0f;
    s.ManualC1 = s.ManualC2 = s.ManualC3 = 1;
    s.BucklingCurveY = s.BucklingCurveZ = 0;
    s.BucklingOptionY = s.BucklingOptionZ = 2;
    m.state.FigureScaleMode = 1;
    m.material.Density = 7850.0f;
    m.loads.HasLoadY = 0;
    s.MemberLength = 5.0f;
    s.StiffenerSpacing = 5000.0f / 2;
    s.SpringRestraintPct = 50;
    s.CalcPointsOn = 0;
    s.CalcPointsCount = 1;
    s.CalcPointX[1] = 1.0f;
    s.CalcPointX[2] = 2.0f;
    s.CalcPointX[3] = 3.0f;
}

}  // namespace

FamilyDimensions NewDimensions() {
    FamilyDimensions d;
    d.WeldIH = 600, d.WeldIB = 300, d.WeldITw = 12, d.WeldITf = 20;
    d.MonoIH = 600, d.MonoIB1 = 200, d.MonoIB2 = 400, d.MonoITw = 12, d.MonoITf1 = 20, d.MonoITf2 = 20;
    d.BoxH = 600, d.BoxB = 600, d.BoxTw = 10, d.BoxTf = 20, d.BoxA = 50;
    d.HsqH = 300, d.HsqB1 = 300, d.HsqB2 = 540, d.HsqTw = 6, d.HsqTf1 = 25, d.HsqTf2 = 15, d.HsqC = 5;
    d.MaxFlangeLoadPct = 50;
    d.Hsq2H = 300, d.Hsq2B1 = 300, d.Hsq2B2 = 430, d.Hsq2Tw = 6, d.Hsq2Tf1 = 25, d.Hsq2Tf2 = 15, d.Hsq2C = 15;
    d.TeeH = 200, d.TeeB = 200, d.TeeTw = 10, d.TeeTf = 10;
    d.Box2H = 600, d.Box2B1 = 600, d.Box2B2 = 600, d.Box2Tw = 10, d.Box2Tf1 = 20, d.Box2Tf2 = 20, d.Box2C = 25;
    d.FlatbarH = 150, d.FlatbarT = 12;
    d.TubeD = 300, d.TubeT = 10;
    d.GeneralName = "General";
    d.GeneralThickness = 12;
    d.GeneralA = 18720, d.GeneralAy = 12000, d.GeneralAz = 6720;
    d.GeneralIx = 1.923E+06f, d.GeneralIy = 1.185E+09f, d.GeneralIz = 9.008E+07f, d.GeneralIw = 7.569E+12f;
    d.GeneralWely = 3.951E+06f, d.GeneralWelz = 600500, d.GeneralWply = 4.421E+06f, d.GeneralWplz = 920200;
    d.GeneralClassN = 3, d.GeneralClassMy = 1, d.GeneralClassMz = 1;
    d.PlateFbH = 200, d.PlateFbB1 = 600, d.PlateFbTw = 10, d.PlateFbTf1 = 10;
    d.PlateLB1 = 600, d.PlateLT1 = 10;
    d.PlateLwH = 300, d.PlateLwB1 = 600, d.PlateLwB2 = 100, d.PlateLwTw = 11.5, d.PlateLwTf1 = 10, d.PlateLwTf2 = 16;
    d.PlateBfB1 = 600, d.PlateBfT1 = 10;
    d.Plate55Value1 = 250, d.Plate55Value2 = 600, d.Plate55Value3 = 200, d.Plate55Value4 = 8;
    d.Plate55Value5 = 12, d.Plate55Value6 = 50;
    d.PlateTH = 580, d.PlateTB1 = 300, d.PlateTB2 = 300, d.PlateTTw = 12, d.PlateTTf1 = 20, d.PlateTTf2 = 20;
    return d;
}

ProfileSelection NewProfileSelection() {
    ProfileSelection p;
    p.ProfileType = kHEA;
    p.RowHEA = p.RowHEB = p.RowHEM = p.RowIPE = p.RowUPE = p.RowUNP = 10;
    p.RowINP = 11;
    p.RowSHS = p.RowRHS = p.RowCFSHS = p.RowCFRHS = p.RowLEqual = 50;
    p.RowLUnequal = 40;
    p.PlateLIndex = p.PlateBfIndex = 5;
    p.BritishISeries = p.BritishChannelSeries = 1;
    p.RowUB = p.RowUC = p.RowUBP = p.RowJ = p.RowPFC = p.RowCH = 10;
    p.RhsOrientation = 1;
    p.TubeHotFinished = 1;
    p.AngleBolts = 1;
    p.NoClassUpgrade = 1;
    p.FlangeLoadOff = 0;
    p.BoxWeldOption = 0;
    p.TorsionSusceptible = true;
    return p;
}

Loads EmptyLoads() {
    Loads l;
    l.LoadInputMode = 1;
    l.PartialLoadDir.fill(1.0f);
    l.UniformLoadDir.fill(1);
    l.PointLoadDir.fill(1);
    return l;
}

namespace {

// One axial load of 100 kN and one uniform load of 10 kN/m in z, both permanent; every other
// row empty. Row 0 of the uniform table belongs to the self-weight and is left alone.
void NewLoads(Loads& l) {
    for (size_t i = 1; i <= 3; ++i) {
        l.AxialLoad[i] = i == 1 ? 100.0f : 0.0f;
        l.AxialLoadCase[i] = 0;
        l.AxialLoadChecked[i] = i == 1;
        l.PartialLoadQ1[i] = l.PartialLoadQ2[i] = l.PartialLoadX1[i] = l.PartialLoadX2[i] = 0;
        l.PartialLoadCase[i] = 0;
        l.PartialLoadDir[i] = 1.0f;
        l.PartialLoadChecked[i] = i == 1;
    }
    for (size_t i = 1; i <= 4; ++i) {
        l.UniformLoad[i] = i == 1 ? 10.0f : 0.0f;
        l.UniformLoadCase[i] = 0;
        l.UniformLoadDir[i] = 1;
        l.UniformLoadChecked[i] = i == 1;
    }
    for (size_t i = 1; i <= 8; ++i) {
        l.PointLoadIsMoment[i] = 0;
        l.PointLoad[i] = 0;
        l.PointLoadX[i] = 0;
        l.PointLoadCase[i] = 0;
        l.PointLoadDir[i] = 1;
        l.PointLoadChecked[i] = i == 1;
    }
    l.EndForceN = 100;
    l.EndMy[1] = 100, l.EndMy[2] = 0;
    l.EndMz[1] = 0, l.EndMz[2] = 0;
    l.EndVy[1] = 0, l.EndVy[2] = 0;
    l.EndVz[1] = 50, l.EndVz[2] = 0;
}
}  // namespace

void NewProject(Model& m) {
    m.state.AccentColor = Rgb(0, 85, 152);
    m.project.ProjectSpare1 = m.project.ProjectSpare2 = m.project.ProjectSpare4 = m.project.ProjectSpare5 = 1;
    m.project.ProjectSpare3 = 1;
    m.project.ProjectSpare6 = 1.0f;
    m.project.ProjectFileName = "New File";
    m.project.ProjectName = "Project";
    m.project.Identification = "Test";
    m.comb.IRLimit = 1.0f;
    m.material.SteelGrade = 5;
    m.profile.RhsOrientation = 1;
    m.profile.TubeHotFinished = 1;
    m.comb.FlangeBuckling = false;

    // The calculation in the middle sees the new names and grade on the previous design (at
    // start-up on the empty model); its faults end inside the driver.
    RunCalculate(m);

    NewMemberAndOptions(m);
    m.profile = NewProfileSelection();
    m.dims = NewDimensions();
    NewLoads(m.loads);
}

}  // namespace velkona::velkonabas
