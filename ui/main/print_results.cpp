#include "ui/main/print_results.h"

#include <QDate>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "analysis/modal.h"
#include "design/ccontrol.h"
#include "design/csection.h"
#include "design/ltb/cvipping.h"
#include "design/ltb/ltb_curve.h"
#include "graphics/canvas.h"
#include "model/vberror.h"
#include "graphics/text/detailed_results.h"
#include "graphics/text/results_text.h"
#include "model/display/display.h"
#include "model/member_ends.h"
#include "model/profile_type.h"
#include "model/profile_type_table.h"
#include "model/vbformat.h"
#include "platform/colors.h"
#include "platform/messages.h"
#include "platform/picture_box.h"
#include "platform/print_dialog.h"
#include "profiles/angles/angles.h"

namespace velkona::ui {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
QString F(double v, const char* pattern) { return Q(vb::Format(v, pattern)); }

QString Metres(double x) { return F(x, "#0.000") + " m"; }

PrintLine Plain(const QString& text) { return {{{text}}}; }
PrintLine Heading(const QString& text) { return {{{text, true}}, true}; }
PrintLine Field(const QString& caption, const QString& value) { return {{{caption}, {value, true}}}; }

// A table row: one text per column, the columns starting at the given millimetres.
PrintLine Row(const std::vector<QString>& cells, const std::vector<double>& columns, bool bold = false) {
    PrintLine l;
    for (size_t i = 0; i < cells.size() && i < columns.size(); ++i) l.pieces.push_back({cells[i], bold, 0, columns[i]});
    return l;
}

// A check line as the results box shows it: formula and values, the verdict in bold in its
// colour, then the limit (" < " within it, " > " beyond it) with position and clause.
void AddCheck(std::vector<PrintLine>& out, const ResultLine& l, int colour, bool framed = false) {
    if (l[1].empty()) return;
    // The verdict follows the values on the line: " = " with its blank before it.
    const QString left =
        framed ? Q(l[1]) + " = " + Q(l[2]) + (UtilisationHasEquals(l) ? "" : " = ") : Q(l[1]) + Q(l[2]);
    out.push_back({{{left}, {Q(l[3]), true, PaletteColor(colour)}, {Q(l[4])}}});
}

// Whether the last calculation went through its checks. As on the main window, one that
// ended before (in an error) has no result to show: its sheet prints the input, the loads and
// the error, and nothing the calculation would have found.
bool Calculated(const Model& m) {
    const CalcReport& report = m.state.LastCalc;
    return !report.failed && report.reached == CalcStage::Checks;
}

// ---- the section: each family's own record ----------------------------------------------

struct Item {
    const char* caption;
    const std::string* value;
    const char* unit = " mm";  // for a value typed without one
};
using Groups = std::vector<std::pair<QString, std::vector<Item>>>;

void AddGroups(std::vector<PrintLine>& out, const Groups& groups) {
    for (const auto& [title, items] : groups) {
        std::vector<PrintLine> lines;
        // Input boxes hold the typed number alone; the labels carry their unit.
        for (const Item& it : items) {
            if (!it.value || it.value->empty()) continue;
            const QString value = Q(*it.value);
            const bool bare = !value.contains(QRegularExpression("[A-Za-z%]"));
            lines.push_back(Field(it.caption, bare ? value + it.unit : value));
        }
        if (lines.empty()) continue;
        out.push_back(Heading(title));
        out.insert(out.end(), lines.begin(), lines.end());
    }
}

// The groups every table dialog's record has (and the welded I, the flat bar, the tube and
// the welded box, whose dialogs share it).
Groups TableGroups(const ProfileDialogDisplay& d) {
    return {
        {"Dimensions",
         {{"h = ", &d.Sth}, {"b = ", &d.Stb}, {"tw = ", &d.Sttw}, {"tf = ", &d.Sttf}, {"r = ", &d.Str},
          {"r1 = ", &d.Str1}, {"r2 = ", &d.Str2}, {"e = ", &d.Ste}, {"es = ", &d.Stes}}},
        {"Mass and surface", {{"G = ", &d.Ostg}, {"Surface = ", &d.Ostf}}},
        {"Section properties",
         {{"A = ", &d.Osta},        {"It = ", &d.Ostix},       {"Iy = ", &d.Ostiy},        {"Iz = ", &d.Ostiz},
          {"Wel,y = ", &d.Ostwely}, {"Wel,z = ", &d.Ostwelz},  {"Wpl,y = ", &d.Ostwply},   {"Wpl,z = ", &d.Ostwplz},
          {"Iw = ", &d.Ostiw},      {"Aeff = ", &d.Ostaeff},   {"Weff,y = ", &d.Ostweffy}, {"Weff,z = ", &d.Ostweffz}}},
        {"Class and resistances",
         {{"Section class (N/My/Mz): ", &d.Osectionclass, ""}, {"Nt,Rd = ", &d.Ontd}, {"Nc,Rd = ", &d.Oncd},
          {"Vy,Rd = ", &d.Ovyd}, {"Vz,Rd = ", &d.Ovzd}, {"My,Rd = ", &d.Omyd}, {"Mz,Rd = ", &d.Omzd}}},
    };
}

// Sections whose two flanges differ (their records name the values alike): column 2 with the
// top flange (the plate) in compression, column 1 with the bottom flange (the free end of the
// stiffener).
template <class Record>
std::pair<QString, std::vector<Item>> TwoSides(const Record& s) {
    return {"Class and resistances",
            {{"Top in compression: class ", &s.Osectionclass2, ""},
             {"  Weff,y,top = ", &s.Ostweffy2t},
             {"  Weff,y,bottom = ", &s.Ostweffy2b},
             {"  My,Rd = ", &s.Omycrd2},
             {"Bottom in compression: class ", &s.Osectionclass1, ""},
             {"  Weff,y,top = ", &s.Ostweffy1t},
             {"  Weff,y,bottom = ", &s.Ostweffy1b},
             {"  My,Rd = ", &s.Omycrd1}}};
}

template <class Record>
std::pair<QString, std::vector<Item>> MassAndSurface(const Record& s) {
    return {"Mass and surface", {{"G = ", &s.Ostg}, {"Surface = ", &s.Ostf}}};
}

Groups FamilyGroups(const Model& m) {
    const DisplayRecords& d = *m.display;
    switch (m.profile.ProfileType) {
    case kHEA: return TableGroups(d.P01);
    case kHEB: return TableGroups(d.P02);
    case kHEM: return TableGroups(d.P03);
    case kIPE: return TableGroups(d.P04);
    case kUPE: return TableGroups(d.P05);
    case kSHS: return TableGroups(d.P06);
    case kRHS: return TableGroups(d.P07);
    case kCFSHS: return TableGroups(d.P08);
    case kCFRHS: return TableGroups(d.P09);
    case kINP: return TableGroups(d.P15);
    case kUNP: return TableGroups(d.P16);
    case kWeldedI: return TableGroups(d.P21);
    case kBritishI: return TableGroups(d.P101);
    case kBritishJ: return TableGroups(d.P102);
    case kBritishChannel: return TableGroups(d.P103);
    case kLEqual:
    case kLUnequal: {
        const AngleDialogDisplay& a = m.profile.ProfileType == kLEqual ? d.P10 : d.P11;
        Groups g = TableGroups(a.common);
        g.push_back({"Principal axes",
                     {{"alpha = ", &a.Ostalfa}, {"Iu = ", &a.Ostiu}, {"Iv = ", &a.Ostiv}, {"Wu = ", &a.Ostwu},
                      {"Wv = ", &a.Ostwv}, {"Wy,min = ", &a.Ostwy}, {"Wz,min = ", &a.Ostwz}, {"ey = ", &a.Stey},
                      {"ez = ", &a.Stez}, {"Mu,Rd = ", &a.Omud}, {"Mv,Rd = ", &a.Omvd}}});
        return g;
    }
    case kFlatBar:
    case kTube: {
        const BarDialogDisplay& b = m.profile.ProfileType == kFlatBar ? d.P28 : d.P31;
        Groups g = TableGroups(b.Labels);
        g.insert(g.begin(), {"Dimensions", {{"h = ", &b.Isth}, {"d = ", &b.Istd}, {"t = ", &b.Isttw}}});
        return g;
    }
    case kBox: {
        Groups g = TableGroups(d.P23.section);
        g.front().second.push_back({"a (weld) = ", &d.P23.Sta});
        return g;
    }
    case kWeldedISingleSym: {
        const MonoIDialogDisplay& s = d.P22;
        return {{"Dimensions",
                 {{"h = ", &s.Isth}, {"b1 = ", &s.Istb1}, {"b2 = ", &s.Istb2}, {"tw = ", &s.Isttw},
                  {"tf1 = ", &s.Isttf1}, {"tf2 = ", &s.Isttf2}}},
                MassAndSurface(s),
                {"Section properties",
                 {{"A = ", &s.Osta}, {"Aeff = ", &s.Ostaeff}, {"It = ", &s.Ostix}, {"Iy = ", &s.Ostiy},
                  {"Iz = ", &s.Ostiz}, {"Iw = ", &s.Ostiw}, {"Wel,y = ", &s.Ostwely}, {"Wel,z = ", &s.Ostwelz},
                  {"Wpl,y = ", &s.Ostwply}, {"Wpl,z = ", &s.Ostwplz}, {"ez,el = ", &s.Ostezel},
                  {"ez,pl = ", &s.Ostezpl}, {"zs = ", &s.Ostzs}}},
                TwoSides(s),
                {"Resistances", {{"Nt,Rd = ", &s.Ontd}, {"Nc,Rd = ", &s.Oncd}, {"Vz,Rd = ", &s.Ovrzd},
                                 {"Vy,Rd = ", &s.Ovryd}}}};
    }
    case kHSQ:
    case kHSQNonSym: {
        const HsqDialogDisplay& s = m.profile.ProfileType == kHSQ ? d.P24 : d.P25;
        return {MassAndSurface(s),
                {"Section properties",
                 {{"A = ", &s.Osta}, {"Iy = ", &s.Ostiy}, {"Wel,y,top = ", &s.Ostwelyt},
                  {"Wel,y,bottom = ", &s.Ostwelyb}, {"ez,el = ", &s.Ostezel}, {"ez,pl = ", &s.Ostezpl},
                  {"Wpl,y (top in compression) = ", &s.Ostwply2}, {"Wpl,y (bottom in compression) = ", &s.Ostwply1}}},
                TwoSides(s),
                {"Shear", {{"Vz,Rd = ", &s.Ovrzd}, {"Largest flange load: ", &s.Iload, " %"}}}};
    }
    case kBoxNonSym: {
        const BoxUnequalDialogDisplay& s = d.P27;
        return {MassAndSurface(s),
                {"Section properties",
                 {{"A = ", &s.Osta}, {"Iy = ", &s.Ostiy}, {"Wel,y,top = ", &s.Ostwelyt},
                  {"Wel,y,bottom = ", &s.Ostwelyb}, {"Wpl,y = ", &s.Ostwply}, {"ez,el = ", &s.Ostezel},
                  {"ez,pl = ", &s.Ostezpl}}},
                TwoSides(s),
                {"Shear", {{"Vz,Rd = ", &s.Ovrzd}}}};
    }
    case kTee: {
        const TeeDialogDisplay& s = d.P26;
        return {{"Dimensions", {{"h = ", &s.Isth}, {"b = ", &s.Istb1}, {"tw = ", &s.Isttw}, {"tf = ", &s.Isttf1}}},
                MassAndSurface(s),
                {"Section properties",
                 {{"A = ", &s.Osta}, {"Aeff = ", &s.Ostaeff}, {"Iy = ", &s.Ostiy}, {"Iz = ", &s.Ostiz},
                  {"Iw = ", &s.Ostiw}, {"Wel,y,top = ", &s.Ostwelyt}, {"Wel,y,bottom = ", &s.Ostwelyb},
                  {"Wpl,y = ", &s.Ostwply}, {"ez,el = ", &s.Ostezel}, {"ez,pl = ", &s.Ostezpl}}},
                {"Class and resistances",
                 {{"Section class: ", &s.Osectionclass, ""}, {"Nt,Rd = ", &s.Ontrd}, {"Nc,Rd = ", &s.Oncrd}}}};
    }
    case kGeneral: {
        const GeneralDialogDisplay& s = d.P41;
        static const std::array<std::string, 4> kClass{"", "1-2", "", "3"};
        const auto classText = [](int16_t c) -> const std::string* { return &kClass[c == 3 ? 3 : 1]; };
        return {{"Typed section values",
                 {{"Designation: ", &s.Iident, ""}, {"A = ", &s.Istax, " mm2"}, {"Ay = ", &s.Istay, " mm2"},
                  {"Az = ", &s.Istaz, " mm2"}, {"It = ", &s.Istix, " mm4"}, {"Iy = ", &s.Istiy, " mm4"},
                  {"Iz = ", &s.Istiz, " mm4"}, {"Iw = ", &s.Istiw, " mm6"}, {"Wel,y = ", &s.Istwely, " mm3"},
                  {"Wel,z = ", &s.Istwelz, " mm3"}, {"Wpl,y = ", &s.Istwply, " mm3"},
                  {"Wpl,z = ", &s.Istwplz, " mm3"}}},
                {"Typed classes",
                 {{"Class in compression: ", classText(s.ClassN), ""},
                  {"Class in bending about y: ", classText(s.ClassMy), ""},
                  {"Class in bending about z: ", classText(s.ClassMz), ""}}}};
    }
    case kPlateFlatBar:
    case kPlateRolledAngle:
    case kPlateWeldedAngle:
    case kPlateBulbFlat:
    case kPlateTGirder: {
        const int16_t t = m.profile.ProfileType;
        const PlateDialogDisplay& s = t == kPlateFlatBar       ? d.P51
                                      : t == kPlateRolledAngle ? d.P52
                                      : t == kPlateWeldedAngle ? d.P53
                                      : t == kPlateBulbFlat    ? d.P54
                                                               : d.P56;
        return {{"Dimensions",
                 {{"Plate b1 = ", &s.Istb1}, {"Plate t1 = ", &s.Istt1}, {"Plate t1 = ", &s.Isttf1},
                  {"Stiffener h = ", &s.Isth}, {"Stiffener b2 = ", &s.Istb2}, {"Stiffener tw = ", &s.Isttw},
                  {"Stiffener tf2 = ", &s.Isttf2}}},
                MassAndSurface(s),
                {"Section properties",
                 {{"A = ", &s.Osta}, {"Iy = ", &s.Ostiy}, {"Iz = ", &s.Ostiz}, {"Wel,y,top = ", &s.Ostwelyt},
                  {"Wel,y,bottom = ", &s.Ostwelyb}, {"Wpl,y = ", &s.Ostwply}, {"ez,el = ", &s.Ostezel},
                  {"ez,pl = ", &s.Ostezpl}}},
                TwoSides(s),
                {"Shear", {{"Vz,Rd = ", &s.Ovrzd}}}};
    }
    default: return {};
    }
}

// ---- the member ---------------------------------------------------------------------------

void AddIdentification(std::vector<PrintLine>& out, const Model& m) {
    out.push_back(Heading("IDENTIFICATION"));
    out.push_back(Field("Project: ", Q(m.project.ProjectName)));
    const QStringList lines = Q(m.project.Identification).split(QRegularExpression("\r\n|\n|\r"));
    bool first = true;
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty() && !first) continue;
        out.push_back(first ? Field("Identification: ", line) : Field("", line));
        first = false;
    }
}

void AddProfile(std::vector<PrintLine>& out, const Model& m) {
    out.push_back(Field("Profile: ", Q(m.display->velkona.obeam)));
    const int grade = m.material.SteelGrade;
    const QString material = grade >= 0 && grade < int(m.material.MaterialName.size())
                                 ? Q(m.material.MaterialName[static_cast<size_t>(grade)])
                                 : QString();
    out.push_back(Field("Material: ", material + "  fy = " + F(m.material.Fy, "#0") + " N/mm2  E = " +
                                          F(m.material.EModulus, "#0") + " N/mm2"));
}

// The section's main values in two rows of a table.
void AddSectionValues(std::vector<PrintLine>& out, const Model& m) {
    const SectionGeometry& g = m.geom;
    const SectionProperties& p = m.props;
    const std::vector<double> columns{0, 45, 90, 135};
    auto value = [](const char* caption, double v, const char* pattern, const char* unit) {
        return v == 0 ? QString() : caption + F(v, pattern) + unit;
    };
    const ProfileTypeRules& rules = TypeRules(m.profile.ProfileType);
    if (rules.traits.ltbCheckWhenMidSpanHogs) {
        // A plate and its stiffener, as the plate's window gives them: the plate's width and
        // thickness, the stiffener's height below the plate, its web and its flange.
        const std::vector<double> parts{0, 25, 65, 105, 145};
        out.push_back(Row({"Plate", value("b1 = ", g.SecB1, "#0.0", " mm"), value("t1 = ", g.SecTf1, "#0.0", " mm")},
                          parts));
        out.push_back(Row({"Stiffener", value("h = ", double(g.SecH) - g.SecTf1, "#0.0", " mm"),
                           value("tw = ", g.SecTw, "#0.0", " mm"), value("b2 = ", g.SecB2, "#0.0", " mm"),
                           value("tf2 = ", g.SecTf2, "#0.0", " mm")},
                          parts));
    } else if (rules.twoSidedMyResistance) {
        // Two flanges of their own: each its width over its thickness, the top one first; the
        // HSQ and the box with unequal flanges with the overhang c their windows give.
        const int16_t type = m.profile.ProfileType;
        const double c = type == kHSQ ? m.dims.HsqC : type == kHSQNonSym ? m.dims.Hsq2C : g.SecC;
        out.push_back(Row({value("h = ", g.SecH, "#0.0", " mm"), value("b1 = ", g.SecB1, "#0.0", " mm"),
                           value("tw = ", g.SecTw, "#0.0", " mm"), value("tf1 = ", g.SecTf1, "#0.0", " mm")},
                          columns));
        out.push_back(Row({value("c = ", c, "#0.0", " mm"), value("b2 = ", g.SecB2, "#0.0", " mm"), QString(),
                           value("tf2 = ", g.SecTf2, "#0.0", " mm")},
                          columns));
    } else if (m.profile.ProfileType != kGeneral) {
        // Every other section by its height, width and thicknesses; the general profile, given
        // by its properties, has none (its geometry is only a stand-in for its figure).
        out.push_back(Row({value("h = ", g.SecH, "#0.0", " mm"), value("b = ", g.SecB, "#0.0", " mm"),
                           value("tw = ", g.SecTw, "#0.0", " mm"), value("tf = ", g.SecTf, "#0.0", " mm")},
                          columns));
    }
    out.push_back(Row({value("A = ", p.Area, "#0", " mm2"), value("Iy = ", p.Iy, "0.000E+0", " mm4"),
                       value("Iz = ", p.Iz, "0.000E+0", " mm4"), value("It = ", p.It, "0.000E+0", " mm4")},
                      columns));
    out.push_back(Row({value("Iw = ", p.Iw, "0.000E+0", " mm6"), value("Wel,y = ", p.Wely, "0.000E+0", " mm3"),
                       value("Wpl,y = ", p.Wply, "0.000E+0", " mm3"), value("Wel,z = ", p.Welz, "0.000E+0", " mm3")},
                      columns));
}

QString CalculationPoints(const MemberSettings& s) {
    if (s.CalcPointsOn < 1) return "at the check stations along the member";
    const int count = (s.CalcPointsCount == 1 || s.CalcPointsCount == 2) ? s.CalcPointsCount : 3;
    QString t = "x = ";
    for (int i = 1; i <= count; ++i) {
        if (i > 1) t += " / ";
        // Where the check is taken: at the end for a point beyond it (a member shortened after
        // the point was typed).
        t += F(member_ends::CalcPointOnMember(s.CalcPointX[static_cast<size_t>(i)], s.MemberLength), "#0.000") + " m";
    }
    return t;
}

QString LoadLevelText(const Model& m) {
    switch (m.member.LoadLevel) {
    case 1: return "on the top flange";
    case 2: return "at the centroid";
    case 3: return "on the bottom flange";
    default: return "za = " + F(m.member.Za, "#0") + " mm above the centroid";
    }
}

void AddFlexuralBuckling(std::vector<PrintLine>& out, const Model& m, const std::vector<double>& columns);
void AddLateralTorsionalBuckling(std::vector<PrintLine>& out, const Model& m);

void AddMember(std::vector<PrintLine>& out, const Model& m) {
    const MemberSettings& s = m.member;
    const bool endForces = m.loads.LoadInputMode == 0;
    out.push_back(Heading("SECTION AND MATERIAL"));
    AddProfile(out, m);
    AddSectionValues(out, m);

    out.push_back(Heading("MEMBER"));
    out.push_back(Field("Member length: L = ", F(s.MemberLength, "#0.000") + " m"));
    QString support = kSupportCaseNames[static_cast<size_t>(std::clamp<int>(s.SupportCase, 0, 5))];
    if (IsSpringSupport(s.SupportCase)) support += ", spring restraint " + QString::number(s.SpringRestraintPct) + " %";
    if (endForces) support += "; end forces given";
    out.push_back(Field("Supports: ", support));
    const std::vector<double> columns{0, 32, 90};
    if (!TypeRules(m.profile.ProfileType).traits.carriesAxialForce) {
        // No axial force reaches the checks of this section type: no flexural buckling curve.
        out.push_back(Field("Flexural buckling: ", "not checked (no axial force in this section type)"));
    } else if (Calculated(m) && !(m.analysis.NEd > 0)) {
        // As the main window, which shows no column data for a member without compression.
        out.push_back(Field("Flexural buckling: ", "not checked (no compression)"));
    } else {
        AddFlexuralBuckling(out, m, columns);
    }
    out.push_back(Field("Calculation points: ", CalculationPoints(s)));
    AddLateralTorsionalBuckling(out, m);
}

void AddFlexuralBuckling(std::vector<PrintLine>& out, const Model& m, const std::vector<double>& columns) {
    const MemberSettings& s = m.member;
    const DesignValues& d = m.design;
    out.push_back(Row({"Flexural buckling", "about y-y", "about z-z"}, columns, true));
    out.push_back(Row({"Length factor", "ky = " + F(s.BucklingFactorY, "0.00"), "kz = " + F(s.BucklingFactorZ, "0.00")},
                      columns));
    out.push_back(Row({"Buckling length", "Lcr,y = " + F(double(s.BucklingFactorY) * s.MemberLength, "#0.000") + " m",
                       "Lcr,z = " + F(double(s.BucklingFactorZ) * s.MemberLength, "#0.000") + " m"},
                      columns));
    if (const std::string typed = velkonabas::TypedBucklingFactorText(m); !typed.empty()) out.push_back(Plain(Q(typed)));
    if (const std::string bolt = velkonabas::OneBoltLengthText(m); !bolt.empty()) out.push_back(Plain(Q(bolt)));
    // A calculation that ended before it chose the curves names none.
    if (!d.CurveY.empty() && !d.CurveZ.empty())
        out.push_back(Row({"Buckling curve", "curve " + Q(d.CurveY), "curve " + Q(d.CurveZ)}, columns));
}

// The reduction factor by the name of its method: the general case has no modification.
QString ReductionFactorText(const DesignValues& d) {
    if (d.LtbMethodUsed == 2) return "chiLT = " + F(d.ChiLTmod, "0.000");
    return "chiLT = " + F(d.ChiLT, "0.000") + ", f = " + F(d.FMod, "0.000") + ", chiLT,mod = " + F(d.ChiLTmod, "0.000");
}

// The length factor with the two lengths it joins: the segment between lateral restraints
// (the member without them) and its buckling length k*l, as the check takes it. A factor
// from a file that no option gives keeps its digits, so that k times l reads as printed.
QString LtbLengthsText(const Model& m) {
    const float k = CSection::LtbLengthFactorUsed(m.member, TypeRules(m.profile.ProfileType).traits);
    const double segment = double(m.member.MemberLength) / (m.design.LateralRestraintCountUsed + 1);
    return "k = " + F(k, "0.00##") + ", segment length " + Metres(segment) + ", buckling length k\u00b7l = " +
           Metres(k * segment);
}

// What the check found: the curve, the moment factors, the governing segment and Mcr with
// what it rests on.
void AddLtbResults(std::vector<PrintLine>& out, const Model& m) {
    const MemberSettings& s = m.member;
    const DesignValues& d = m.design;
    // A sheet printed after a calculation that failed (a flange of no width) names no curve.
    int16_t curve = 0;
    try {
        curve = CVipping::LtbCurve(m, m.analysis.MyEdGov);
    } catch (const vb::VbError&) {
    }
    out.push_back(Field("Buckling curve: ", curve == 0 ? QString("-")
                                                       : "curve " + QString(CControl::CurveLetter(curve)) +
                                                             " (alphaLT = " + F(CControl::CurveAlpha(curve), "0.00") +
                                                             ")"));
    const VippingDisplay& v = m.display->vipping;
    if (TakesMomentFactors(TypeRules(m.profile.ProfileType).mcr)) {
        QString factors = "C1 = " + Q(v.ic1) + ", C2 = " + Q(v.ic2) + ", C3 = " + Q(v.ic3);
        if (s.ManualCFactors) factors += " (typed)";
        else if (s.AltC1) factors += " (C1 by the alternative calculation)";
        out.push_back(Field("Moment factors: ", factors));
    } else {
        out.push_back(Field("Moment factors: ", "none (Mcr is the stiffener's torsional buckling stress)"));
    }
    if (v.beampartVisible) out.push_back(Field("Governing segment: ", Q(v.beampart)));
    out.push_back(Field("Elastic critical moment: ", "Mcr = " + F(d.Mcr / 1e6, "0.0") + " kNm, lambdaLT = " +
                                                         F(d.LambdaLT, "0.000") + ", " + ReductionFactorText(d) +
                                                         ", Mb,Rd = " + Q(v.ombrd).trimmed()));
    for (const std::string& line : CVipping::McrBasisLines(m)) out.push_back(Plain(Q(line)));
}

void AddLateralTorsionalBuckling(std::vector<PrintLine>& out, const Model& m) {
    const MemberSettings& s = m.member;
    const DesignValues& d = m.design;
    const bool calculated = Calculated(m);
    out.push_back(Heading("LATERAL TORSIONAL BUCKLING"));
    if (d.LtbCheckOnUsed != 1) {
        out.push_back(Plain(s.LtbCheckOn ? "Not checked for this section type" : "Not checked"));
        return;
    }
    if (CSection::LtbCheckRequired(m, TypeRules(m.profile.ProfileType).traits))
        out.push_back(Plain("Required: the moment at mid-span hogs, compressing the stiffener's free edge"));
    if (const std::string none = calculated ? CVipping::NoBucklingMomentText(m) : ""; !none.empty()) {
        out.push_back(Plain(Q(none)));
        return;
    }
    out.push_back(Field("Length factor: ", LtbLengthsText(m)));
    out.push_back(Field("Lateral restraints: ", QString::number(d.LateralRestraintCountUsed) +
                                                    (d.LateralRestraintCountUsed > 0 ? " (equally spaced)" : "")));
    // The load level where it enters Mcr (a stiffened plate's Mcr takes none).
    if (LtbTakesLoadShape(m.loads, s) && TakesMomentFactors(TypeRules(m.profile.ProfileType).mcr)) {
        // With the load's direction and what it does to Mcr where the section takes a load level.
        const std::string effect = calculated ? CVipping::LoadLevelEffectText(m) : "";
        out.push_back(Field("Load level: ", effect.empty() ? LoadLevelText(m) : Q(effect)));
    }
    out.push_back(Field("Method: ", d.LtbMethodUsed == 2 ? "General case (EN 1993-1-1 6.3.2.2)"
                                                         : "Rolled or equivalent welded sections (EN 1993-1-1 6.3.2.3)"));
    if (calculated) AddLtbResults(out, m);
}

// ---- the loads ------------------------------------------------------------------------------

QString CaseText(double c) { return c == 0 ? "G" : c == 1 ? "Q1" : "Q2"; }

void AddLoads(std::vector<PrintLine>& out, const Model& m) {
    const Loads& l = m.loads;
    const LoadCombination& c = m.comb;
    const bool basic = c.LoadCombination == 5;
    out.push_back(Heading("LOADS (characteristic values)"));
    const std::vector<double> columns{0, 10, 40, 54, 68, 120};
    out.push_back(Row({"Row", "Kind", "Case", "Dir", "Value", "Position"}, columns, true));
    int rows = 0;
    auto add = [&](int row, const QString& kind, double loadCase, const QString& dir, const QString& value,
                   const QString& position, bool checked) {
        ++rows;
        PrintLine r = Row({QString::number(row), kind, CaseText(loadCase), dir, value, position}, columns);
        if (basic && !checked) r.pieces.back().text += "  (not ticked: not included)";
        out.push_back(r);
    };
    for (size_t i = 1; i <= 3; ++i)
        if (l.AxialLoad[i] != 0)
            add(int(i), "Axial force", l.AxialLoadCase[i], "x", "N = " + F(l.AxialLoad[i], "#0.00") + " kN",
                "along the member", l.AxialLoadChecked[i]);
    for (size_t i = 1; i <= 4; ++i)
        if (l.UniformLoad[i] != 0)
            add(int(i), "Uniform load", l.UniformLoadCase[i], l.UniformLoadDir[i] == 0 ? "y" : "z",
                "q = " + F(l.UniformLoad[i], "#0.00") + " kN/m", "whole length", l.UniformLoadChecked[i]);
    for (size_t i = 1; i <= 3; ++i)
        if (l.PartialLoadQ1[i] != 0 || l.PartialLoadQ2[i] != 0)
            add(int(i), "Partial load", l.PartialLoadCase[i], l.PartialLoadDir[i] == 0 ? "y" : "z",
                "q1 = " + F(l.PartialLoadQ1[i], "#0.00") + ", q2 = " + F(l.PartialLoadQ2[i], "#0.00") + " kN/m",
                "x1 = " + Metres(l.PartialLoadX1[i]) + ", x2 = " + Metres(l.PartialLoadX2[i]), l.PartialLoadChecked[i]);
    for (size_t i = 1; i <= 8; ++i) {
        if (l.PointLoad[i] == 0) continue;
        const bool moment = l.PointLoadIsMoment[i] != 0;
        const QString dir = moment ? (l.PointLoadDir[i] == 1 ? "My" : "Mz") : (l.PointLoadDir[i] != 0 ? "z" : "y");
        add(int(i), moment ? "Point moment" : "Point force", l.PointLoadCase[i], dir,
            (moment ? "M = " : "P = ") + F(l.PointLoad[i], "#0.00") + (moment ? " kNm" : " kN"),
            "x = " + Metres(l.PointLoadX[i]), l.PointLoadChecked[i]);
    }
    if (rows == 0) out.push_back(Plain("No loads in the load table"));
    // The self-weight's load as the analysis took it: none where a calculation ended before.
    QString selfWeight = "not included";
    if (l.SelfWeightOn != 0) {
        const float g = m.loadsUsed.UniformLoad[0];
        selfWeight = "included (G, z)";
        if (g != 0 || Calculated(m)) selfWeight += ", g = " + F(g, "#0.000") + " kN/m";
    }
    out.push_back(Field("Self-weight: ", selfWeight));

    static const std::array<const char*, 6> kCombinations{"EN 1990 Eq 6.10",  "EN 1990 Eq 6.10a",
                                                          "EN 1990 Eq 6.10b", "EN 1990 Eq 6.10a/b",
                                                          "ULS/SLS",          "Basic loads"};
    out.push_back(Heading("LOAD COMBINATION"));
    out.push_back(Field("Method: ", kCombinations[static_cast<size_t>(std::clamp<int>(c.LoadCombination, 0, 5))]));
    std::vector<const std::string*> formulas;
    switch (c.LoadCombination) {
    case 0: formulas = {&c.LoadCombText610, &c.LoadCombTextSls}; break;
    case 1: formulas = {&c.LoadCombText610a, &c.LoadCombTextSls}; break;
    case 2: formulas = {&c.LoadCombText610b, &c.LoadCombTextSls}; break;
    case 3: formulas = {&c.LoadCombText610a, &c.LoadCombText610b, &c.LoadCombTextSls}; break;
    case 4: formulas = {&c.UlsFactorText, &c.SlsFactorText}; break;
    default: formulas = {&c.BasicLoadText}; break;
    }
    for (const std::string* f : formulas)
        if (!f->empty()) out.push_back(Plain(Q(*f)));
    if (c.LoadCombination <= 3)
        out.push_back(Field("Factors: ", "psi0,Q1 = " + F(c.PsiQ1, "0.0") + ", psi0,Q2 = " + F(c.PsiQ2, "0.0") +
                                             ", xi = " + F(c.Xi, "0.00") + ", KFI = " + F(c.KFI, "0.0#")));
    // The expression that governs, with the utilisations it was chosen by: only of a
    // calculation that got through its checks.
    const QString governing = Calculated(m) ? Q(velkonabas::GoverningExpressionText(m)) : QString();
    if (!governing.isEmpty()) out.push_back({{{governing, true}}});
}

void AddEndForces(std::vector<PrintLine>& out, const Model& m) {
    const Loads& l = m.loads;
    out.push_back(Heading("END FORCES (design values)"));
    out.push_back(Field("Axial force: ", "N = " + F(l.EndForceN, "#0.00") + " kN (compression positive)"));
    const std::vector<double> columns{0, 25, 60, 95, 130};
    out.push_back(Row({"End", "My", "Mz", "Vy", "Vz"}, columns, true));
    for (size_t e = 1; e <= 2; ++e)
        out.push_back(Row({QString::number(e), "My" + QString::number(e) + " = " + F(l.EndMy[e], "#0.00") + " kNm",
                           "Mz" + QString::number(e) + " = " + F(l.EndMz[e], "#0.00") + " kNm",
                           "Vy" + QString::number(e) + " = " + F(l.EndVy[e], "#0.00") + " kN",
                           "Vz" + QString::number(e) + " = " + F(l.EndVz[e], "#0.00") + " kN"},
                          columns));
}

// The design forces of the analysis that govern: of each the value of the larger magnitude of
// its largest and smallest, with its place.
void AddDesignForces(std::vector<PrintLine>& out, const Model& m) {
    const AnalysisResults& a = m.analysis;
    const double L = m.member.MemberLength;
    out.push_back(Heading("DESIGN FORCES"));
    const std::vector<double> columns{0, 25};
    auto governing = [L](double max, double maxX, double min, double minX, const char* unit) {
        const bool low = std::fabs(min) > std::fabs(max);
        return F(low ? min : max, "#0.00") + unit + " at x = " + Metres((low ? minX : maxX) * L);
    };
    out.push_back(Row({"NEd", F(a.NEd, "#0.00") + " kN along the member (compression positive)"}, columns));
    out.push_back(Row({"My,Ed", governing(a.MyEdMax, a.MyEdMaxX, a.MyEdMin, a.MyEdMinX, " kNm")}, columns));
    out.push_back(Row({"Mz,Ed", governing(a.MzEdMax, a.MzEdMaxX, a.MzEdMin, a.MzEdMinX, " kNm")}, columns));
    out.push_back(Row({"Vz,Ed", governing(a.VzEdMax, a.VzEdMaxX, a.VzEdMin, a.VzEdMinX, " kN")}, columns));
    out.push_back(Row({"Vy,Ed", governing(a.VyEdMax, a.VyEdMaxX, a.VyEdMin, a.VyEdMinX, " kN")}, columns));
    out.push_back(Field("Member checks: ", "My,Ed = " + F(a.MyEdGov, "#0.00") + " kNm, Mz,Ed = " +
                                               F(a.MzEdGov, "#0.00") + " kNm"));
    // An angle on one bolt: the checks add NEd*e to these moments (the lines say where).
    if (const std::string e = angles::EndEccentricityText(m); !e.empty())
        out.push_back(Field(QString("End eccentricity (%1, EN 1993-1-1 BB.1.2(2)): ")
                                .arg(m.profile.ProfileType == kLUnequal ? "one leg" : "one bolt"),
                            Q(e)));
}

void AddResults(std::vector<PrintLine>& out, const Model& m) {
    const MemberSettings& s = m.member;
    if (!Calculated(m)) {
        // The error whole, as the main window gives it (on as many rows as it takes).
        out.push_back(Heading("RESULTS"));
        out.push_back({{{Q(m.display->velkona.ErrorText).trimmed(), true, PaletteColor(4)}}});
        return;
    }
    AddDesignForces(out, m);
    out.push_back(Heading("DIAGRAMS"));
    out.push_back({{}, false, true});

    const CheckResults& c = m.checks;
    out.push_back(Heading("SECTION CONTROL:"));
    AddCheck(out, m.analysis.IgnoredLoadText, m.analysis.IgnoredLoadColor);
    AddCheck(out, m.analysis.BeyondEndText, m.analysis.BeyondEndColor);
    AddCheck(out, m.analysis.CalcPointBeyondEndText, m.analysis.CalcPointBeyondEndColor);
    AddCheck(out, c.SectionText1, c.SectionColor1);
    AddCheck(out, c.SectionText2, c.SectionColor2);
    AddCheck(out, c.SectionText3, c.SectionColor3);
    if (TypeRules(m.profile.ProfileType).traits.hasMemberCheck &&
        (!c.BucklingYText[1].empty() || !c.BucklingZText[1].empty() || !c.BucklingLtText[1].empty())) {
        out.push_back(Heading(m.design.LtbCheckOnUsed ? "BUCKLING CONTROL: (incl Lateral Torsional Buckling)"
                                           : "BUCKLING CONTROL:"));
        AddCheck(out, c.BucklingYText, c.BucklingYColor, true);
        AddCheck(out, c.BucklingZText, c.BucklingZColor, true);
        AddCheck(out, c.BucklingLtText, c.BucklingLtColor);
        if (const std::string sway = detailed::SwayMomentFactorNote(m); !sway.empty()) out.push_back(Plain(Q(sway)));
    }
    const AnalysisResults& a = m.analysis;
    out.push_back(Heading("DEFLECTION (serviceability combination)"));
    if (m.loads.LoadInputMode == 0) {
        // Given end forces carry no loads to deflect the member with: there is no deflection
        // to print, and a 0.0 mm would read as a result.
        out.push_back(Field("Largest deflection: ", kDeflectionNotComputed));
    } else {
        out.push_back(Field("Largest deflection: ", "z: " + F(a.DeflZAbs, "#0.0") + " mm, y: " +
                                                        F(a.DeflYAbs, "#0.0") + " mm"));
    }
    if (s.DeflectionCheckOn && (!a.DeflZText[1].empty() || !a.DeflYText[1].empty())) {
        out.push_back(Heading("DEFLECTION CONTROL: (L/" + QString::number(m.comb.DeflectionLimit) + ")"));
        AddCheck(out, a.DeflZText, a.DeflZColor);
        AddCheck(out, a.DeflYText, a.DeflYColor);
    }
    if (s.ModalAnalysisOn == 1) {
        const ModalNsDisplay& f = m.display->modalns;
        out.push_back(Heading("NATURAL FREQUENCIES"));
        // The calculation leaves them whenever the option is on; a member without them (a
        // spring support, no mass or stiffness) says so, with the reason when there is one.
        if (!m.analysis.ModalValid) out.push_back(Plain(Modal::kNoFrequencies));
        for (const std::string* t : {&f.massa, &f.mod1, &f.mod2, &f.mod3})
            if (!t->empty()) out.push_back(Plain(Q(*t)));
    }
}

void AddStability(std::vector<PrintLine>& out, const Model& m) {
    AddIdentification(out, m);
    AddMember(out, m);
    if (m.loads.LoadInputMode == 0) AddEndForces(out, m);
    else AddLoads(out, m);
    out.push_back(Field("National annex: ",
                        Q(m.comb.AnnexName[static_cast<size_t>(std::clamp<int>(m.comb.AnnexIndex, 0, 50))]) +
                            ", gammaM0 = " + F(m.comb.GammaM0, "0.00") + ", gammaM1 = " + F(m.comb.GammaM1, "0.00")));
    AddResults(out, m);
}

void AddCapacity(std::vector<PrintLine>& out, const Model& m) {
    AddIdentification(out, m);
    out.push_back(Heading("SECTION PROPERTIES AND CAPACITY"));
    AddProfile(out, m);
    if (const ProfileTypeRules* rules = FindTypeRules(m.profile.ProfileType); rules && rules->name)
        out.push_back(Field("Section type: ", QString::fromUtf8(rules->name)));
    const Groups groups = FamilyGroups(m);
    if (groups.empty()) {
        out.push_back(Plain("This section type has no values of its own to print."));
        return;
    }
    AddGroups(out, groups);
}

// ---- drawing on the page ----------------------------------------------------------------

// The words of a paragraph as the line breaks may part them: a label stays with its value
// ("C1,eff = 1.1979", "Mcr = 0.9042"), a number with its unit ("332.3 kNm"), a reference with
// its number ("(Ch 6.3.3)", "Eq 6.10").
QStringList UnbrokenGroups(const QString& text) {
    static const QRegularExpression unit("^(kNm|kN|N/mm2|mm[2-6]?|m|kg/m|Hz|s|%)[,.;:)]*$");
    static const QRegularExpression reference("^\\(?(Ch|Eq|Table|Annex)$");
    QStringList groups;
    bool joinNext = false;
    for (const QString& word : text.split(' ')) {
        const bool equals = word == "=";
        const bool unitAfterNumber =
            !groups.isEmpty() && !groups.back().isEmpty() && groups.back().back().isDigit() && unit.match(word).hasMatch();
        if (!groups.isEmpty() && (joinNext || equals || unitAfterNumber)) groups.back() += ' ' + word;
        else groups << word;
        joinNext = equals || reference.match(word).hasMatch();
    }
    return groups;
}

// ---- laying a line out on the page's width ------------------------------------------------

QString TrimmedEnd(QString s) {
    while (!s.isEmpty() && s.back() == ' ') s.chop(1);
    return s;
}
QString TrimmedStart(const QString& s) {
    qsizetype i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    return s.mid(i);
}

// A text parted where a row ends: what goes on the row (no blank at its end) and what goes on
// below (no blank at its start).
struct Parted {
    QString head, rest;
};
using TextWidth = std::function<double(const QString&)>;

// The most whole word groups of `text` that fit in `room`; an empty head when not even the
// first one does.
Parted PartAtWords(const QString& text, double room, const TextWidth& width) {
    const QStringList groups = UnbrokenGroups(text);
    qsizetype taken = 0;
    for (qsizetype n = 1; n <= groups.size(); ++n) {
        const QString head = TrimmedEnd(groups.mid(0, n).join(' '));
        if (head.isEmpty()) continue;  // the blanks the text starts with
        if (width(head) > room) break;
        taken = n;
    }
    if (taken == 0) return {};
    return {TrimmedEnd(groups.mid(0, taken).join(' ')), TrimmedStart(groups.mid(taken).join(' '))};
}

// A word wider than a whole row: as many of its characters as fit, at least one.
Parted PartInsideWord(const QString& text, double room, const TextWidth& width) {
    const QString t = TrimmedStart(text);
    qsizetype n = 1;
    while (n < t.size() && width(t.left(n + 1)) <= room) ++n;
    return {t.left(n), TrimmedStart(t.mid(n))};
}

// A drawing surface on a printed page: the main window's pictures drawn at their box's size
// in pixels (96 to the inch) and scaled onto the page, as vectors. What is drawn is kept until
// the page is painted, and painted only when the box is shown, as the main window shows it.
class PageCanvas : public Canvas {
public:
    PageCanvas(QPaintDevice& device, double width, double height) : device_(device), w_(width), h_(height) {}

    // Paints what the box shows, its top left corner at `origin` (device units), `scale`
    // device units to a pixel.
    void Paint(QPainter& p, QPointF origin, double scale) const {
        if (!Visible()) return;
        p.save();
        p.translate(origin);
        p.scale(scale, scale);
        p.setClipRect(QRectF(0, 0, w_, h_));
        for (const auto& op : ops_) op(p);
        p.restore();
    }

    // The highest and the lowest point drawn, in pixels from the box's top, within the box
    // (the box's height and 0 when nothing is drawn).
    double ContentTop() const { return std::clamp(top_, 0.0, h_); }
    double ContentBottom() const { return std::clamp(bottom_, 0.0, h_); }

protected:
    double AreaWidth() const override { return w_; }
    double AreaHeight() const override { return h_; }
    void DoCls() override {
        ops_.clear();
        top_ = h_;
        bottom_ = 0;
    }
    void DoLine(double x1, double y1, double x2, double y2) override {
        const QPen pen = Pen(ForeColor());
        const QLineF line(PixelX(x1), PixelY(y1), PixelX(x2), PixelY(y2));
        Reaches(std::min(line.y1(), line.y2()), std::max(line.y1(), line.y2()));
        ops_.push_back([pen, line](QPainter& p) {
            p.setPen(pen);
            p.drawLine(line);
        });
    }
    void DoBox(double x1, double y1, double x2, double y2) override {
        const QPen pen = Pen(ForeColor());
        const QBrush brush = Brush();
        const QRectF r = QRectF(QPointF(PixelX(x1), PixelY(y1)), QPointF(PixelX(x2), PixelY(y2))).normalized();
        Reaches(r.top(), r.bottom());
        ops_.push_back([pen, brush, r](QPainter& p) {
            p.setPen(pen);
            p.setBrush(brush);
            p.drawRect(r);
        });
    }
    void DoCircle(double cx, double cy, double r, uint32_t color) override {
        const double upp = UnitsPerPixelX();
        if (upp == 0) return;
        const QPen pen = Pen(color);
        const QBrush brush = Brush();
        const QPointF c(PixelX(cx), PixelY(cy));
        const double rp = std::fabs(r / upp);
        Reaches(c.y() - rp, c.y() + rp);
        ops_.push_back([pen, brush, c, rp](QPainter& p) {
            p.setPen(pen);
            p.setBrush(brush);
            p.drawEllipse(c, rp, rp);
        });
    }
    void DoArc(double cx, double cy, double r, double start, double end, uint32_t color) override {
        const double upp = UnitsPerPixelX();
        if (upp == 0) return;
        const QPen pen = Pen(color);
        const QPointF c(PixelX(cx), PixelY(cy));
        const double rp = std::fabs(r / upp);
        Reaches(c.y() - rp, c.y() + rp);
        ops_.push_back([pen, c, rp, start, end](QPainter& p) {
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            platform::PaintCanvasArc(p, c, rp, start, end);
        });
    }
    void DoPrint(double x, double y, const std::string& text) override {
        const QFont f = PageFont();
        const QColor colour = platform::ToQColor(ForeColor());
        const QPointF at(PixelX(x), PixelY(y) + QFontMetricsF(f, &device_).ascent());
        const QString t = Q(text);
        Reaches(PixelY(y), PixelY(y) + QFontMetricsF(f, &device_).height());
        ops_.push_back([f, colour, at, t](QPainter& p) {
            p.setFont(f);
            p.setPen(colour);
            p.drawText(at, t);
        });
    }
    TextExtent MeasureText(const std::string& text) const override {
        const QFontMetricsF fm(PageFont(), &device_);
        return {fm.horizontalAdvance(Q(text)), fm.height()};
    }

private:
    void Reaches(double top, double bottom) {
        if (std::isfinite(top)) top_ = std::min(top_, top);
        if (std::isfinite(bottom)) bottom_ = std::max(bottom_, bottom);
    }
    // The canvas's font at its size in pixels of the box: its point size on the device is
    // chosen so that the scale of Paint brings it to the size the main window shows.
    QFont PageFont() const {
        QFont f(Q(Font().name));
        f.setPointSizeF(std::max(1.0, Font().size) * 96.0 / device_.logicalDpiY());
        f.setBold(Font().bold);
        f.setUnderline(Font().underline);
        return f;
    }
    QPen Pen(uint32_t colour) const {
        QPen pen = platform::CanvasPen(*this, colour);
        pen.setWidthF(DrawWidth());
        return pen;
    }
    QBrush Brush() const { return platform::CanvasBrush(*this); }

    QPaintDevice& device_;
    double w_, h_;
    double top_ = h_, bottom_ = 0;
    std::vector<std::function<void(QPainter&)>> ops_;
};

// The main window's boxes, in pixels: a load picture above a diagram in each plane's frame.
constexpr double kBoxWidth = 380, kLoadHeight = 280, kDiagramHeight = 208, kGap = 8;

// The two rows of boxes as the page shows them, in pixels of the boxes: the load pictures
// from `loadTop` of their box (the highest point either drew, a little margin above it) to
// the lowest point either drew, the diagrams `momentTop` below the row's top; `height` in all.
struct DiagramRows {
    double loadTop = 0, momentTop = 0, height = 0;
};
DiagramRows DiagramRowsOf(const PageCanvas& loadZ, const PageCanvas& loadY, const PageCanvas& momentZ,
                          const PageCanvas& momentY) {
    constexpr double kMargin = 4;
    DiagramRows r;
    const bool loads = loadZ.Visible() || loadY.Visible();
    const bool moments = momentZ.Visible() || momentY.Visible();
    if (loads) {
        double top = kLoadHeight, bottom = 0;
        for (const PageCanvas* c : {&loadZ, &loadY}) {
            if (!c->Visible()) continue;
            top = std::min(top, c->ContentTop());
            bottom = std::max(bottom, c->ContentBottom());
        }
        r.loadTop = std::max(0.0, top - kMargin);
        const double loadBottom = std::min(kLoadHeight, std::max(bottom + kMargin, r.loadTop));
        r.momentTop = loadBottom - r.loadTop + (moments ? kGap : 0);
    }
    r.height = r.momentTop + (moments ? kDiagramHeight : 0);
    return r;
}

}  // namespace

std::vector<PrintLine> PrintoutLines(const Model& m, Printout which) {
    std::vector<PrintLine> out;
    if (which == Printout::SectionCapacity) AddCapacity(out, m);
    else AddStability(out, m);
    return out;
}

std::vector<PlacedRun> LayOutLine(const PrintLine& line, double width, double mm, const PieceAdvance& advance) {
    std::vector<PlacedRun> runs;
    int row = 0;
    double x = 0, from = 0;  // where the row goes on, and where a row below starts
    for (size_t i = 0; i < line.pieces.size(); ++i) {
        const PrintPiece& piece = line.pieces[i];
        if (piece.at >= 0) {  // a table's cell: in its column on the line's first row
            x = from = piece.at * mm;
            row = 0;
        }
        const TextWidth measure = [&](const QString& t) { return advance(piece, t); };
        QString rest = piece.text;
        while (!rest.isEmpty()) {
            if (x + measure(rest) <= width) {
                runs.push_back({i, rest, x, row});
                x += measure(rest);
                break;
            }
            Parted part = PartAtWords(rest, width - x, measure);
            if (part.head.isEmpty()) {
                if (x > from) {  // the row holds something already: go on below
                    ++row;
                    x = from;
                    rest = TrimmedStart(rest);
                    continue;
                }
                part = PartInsideWord(rest, width - x, measure);
            }
            runs.push_back({i, part.head, x, row});
            rest = part.rest;
            if (rest.isEmpty()) {
                x += measure(part.head);
            } else {
                ++row;
                x = from;
            }
        }
    }
    return runs;
}

std::vector<PlacedItem> Paginate(const std::vector<PrintLine>& items, const std::vector<double>& heights, double top,
                                 double bottom) {
    std::vector<PlacedItem> placed;
    int page = 0;
    double y = top;
    for (size_t i = 0; i < items.size() && i < heights.size(); ++i) {
        double needed = heights[i];
        if (items[i].heading) {
            // A short block (a check group's heading and its few lines) stays whole; a long
            // one keeps at least its first item with the heading.
            double block = heights[i];
            for (size_t j = i + 1; j < items.size() && j < heights.size() && !items[j].heading; ++j)
                block += heights[j];
            if (block <= (bottom - top) / 4) needed = block;
            else if (i + 1 < heights.size()) needed += heights[i + 1];
        }
        if (y + needed > bottom && y > top) {
            ++page;
            y = top;
        }
        placed.push_back({page, y});
        y += heights[i];
    }
    return placed;
}

void DrawDiagramBoxes(const Model& m, const grafik::DiagramBoxes& boxes) {
    if (m.loads.LoadInputMode == 1)
        grafik::DrawLoadDiagrams(m, boxes);
    else
        grafik::DrawEndForceDiagrams(m, boxes);
}

bool PrintResults(const Model& m, Printout which, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    const QString title = which == Printout::SectionCapacity ? "Section Property and Capacity"
                                                             : "Section and Stability Control";
    printer.setDocName("Velkona EC3 - " + title);
    if (!platform::ChoosePrinter(printer, parent)) return false;

    const std::vector<PrintLine> lines = PrintoutLines(m, which);
    QPainter p;
    if (!p.begin(&printer)) {
        const QString file = printer.outputFileName();
        platform::MsgBox(file.isEmpty() ? QString("The printer could not be started. ")
                                        : "Can't write the file - " + file);
        return false;
    }
    const QRectF paint = printer.pageLayout().paintRectPixels(printer.resolution());
    const QRectF page(0, 0, paint.width(), paint.height());
    const double mm = printer.resolution() / 25.4;
    QFont body("Arial");
    body.setPointSizeF(9);
    QFont bold = body;
    bold.setBold(true);
    QFont head = bold;
    head.setUnderline(true);
    const QFontMetricsF bodyMetrics(body, &printer);
    const double row = bodyMetrics.height() * 1.3;
    // The page heading: the title, then the project and the file (on as many rows as they
    // take beside the date), then a rule.
    const QString project = Q(m.project.ProjectName);
    const QString file = QFileInfo(Q(m.project.ProjectFileName)).fileName();
    const QString date = QDate::currentDate().toString("yyyy-MM-dd");
    const PrintLine heading = Plain("Project: " + project + "   File: " + file);
    const std::vector<PlacedRun> headingRuns =
        LayOutLine(heading, page.width() - bodyMetrics.horizontalAdvance(date) - 4 * mm, mm,
                   [&](const PrintPiece&, const QString& text) { return bodyMetrics.horizontalAdvance(text); });
    const int headingRows = headingRuns.empty() ? 1 : headingRuns.back().row + 1;
    const double top = row * (2 + headingRows);  // below the page heading

    // The diagram boxes: the z frame on the left, the y frame on the right, each scaled to
    // half the page's width.
    const double scale = (page.width() / 2 - 2 * mm) / kBoxWidth;
    PageCanvas loadZ(printer, kBoxWidth, kLoadHeight), momentZ(printer, kBoxWidth, kDiagramHeight),
        loadY(printer, kBoxWidth, kLoadHeight), momentY(printer, kBoxWidth, kDiagramHeight);
    for (PageCanvas* c : {&loadZ, &momentZ, &loadY, &momentY}) c->Scale(0, 200, 100, 0);
    DrawDiagramBoxes(m, {loadZ, momentZ, loadY, momentY});
    // The load pictures take as much of their box as their loads need (the load rows from
    // the foot upwards, the end forces' axial sketch near the top): on paper they keep only
    // the part drawn in, and a row whose boxes are both hidden takes no room.
    const DiagramRows rows = DiagramRowsOf(loadZ, loadY, momentZ, momentY);
    const double diagramHeight = rows.height * scale + row * 0.5;

    // Layout: each item keeps together (a line with the rows it goes on to, a table row, the
    // diagrams); a heading goes with the item after it.
    const QFontMetricsF boldMetrics(bold, &printer), headMetrics(head, &printer);
    std::vector<std::vector<PlacedRun>> laidOut;
    std::vector<double> heights;
    for (const PrintLine& l : lines) {
        const PieceAdvance advance = [&](const PrintPiece& piece, const QString& text) {
            return (l.heading ? headMetrics : piece.bold ? boldMetrics : bodyMetrics).horizontalAdvance(text);
        };
        laidOut.push_back(l.diagrams ? std::vector<PlacedRun>{} : LayOutLine(l, page.width(), mm, advance));
        int count = 1;
        for (const PlacedRun& r : laidOut.back()) count = std::max(count, r.row + 1);
        heights.push_back(l.diagrams ? diagramHeight : (l.heading ? row * 0.3 : 0.0) + row * count);
    }
    const std::vector<PlacedItem> placed = Paginate(lines, heights, top, page.height());
    const int pages = placed.empty() ? 1 : placed.back().page + 1;

    int current = -1;
    for (size_t i = 0; i < placed.size(); ++i) {
        const PlacedItem& pl = placed[i];
        while (current < pl.page) {
            if (current >= 0) printer.newPage();
            ++current;
            const QFontMetricsF fb(bold, &printer);
            double hy = fb.ascent();
            p.setPen(Qt::black);
            p.setFont(bold);
            p.drawText(QPointF(0, hy), "Velkona EC3 - " + title);
            const QString pageText = QString("Page %1/%2").arg(current + 1).arg(pages);
            p.drawText(QPointF(page.width() - fb.horizontalAdvance(pageText), hy), pageText);
            hy += row;
            p.setFont(body);
            p.drawText(QPointF(page.width() - bodyMetrics.horizontalAdvance(date), hy), date);
            for (const PlacedRun& r : headingRuns) p.drawText(QPointF(r.x, hy + r.row * row), r.text);
            hy += row * (headingRows - 1) + row * 0.4;
            p.drawLine(QPointF(0, hy), QPointF(page.width(), hy));
        }
        const PrintLine& l = lines[i];
        double ly = pl.top + (l.heading ? row * 0.3 : 0.0);
        if (l.diagrams) {
            const double x2 = page.width() / 2 + 2 * mm;
            const double loadsAt = ly - rows.loadTop * scale, momentsAt = ly + rows.momentTop * scale;
            loadZ.Paint(p, QPointF(0, loadsAt), scale);
            momentZ.Paint(p, QPointF(0, momentsAt), scale);
            loadY.Paint(p, QPointF(x2, loadsAt), scale);
            momentY.Paint(p, QPointF(x2, momentsAt), scale);
            continue;
        }
        for (const PlacedRun& r : laidOut[i]) {
            const PrintPiece& piece = l.pieces[r.piece];
            p.setFont(l.heading ? head : piece.bold ? bold : body);
            p.setPen(platform::ToQColor(piece.colour));
            p.drawText(QPointF(r.x, ly + r.row * row + bodyMetrics.ascent()), r.text);
        }
    }
    p.end();
    return true;
}

}  // namespace velkona::ui
