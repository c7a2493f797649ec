#include "ui/main/print_results.h"

#include <QDate>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <array>
#include <cmath>

#include "graphics/canvas.h"
#include "model/display/display.h"
#include "model/profile_type_table.h"
#include "model/vbformat.h"
#include "platform/colors.h"
#include "platform/messages.h"
#include "platform/print_dialog.h"

namespace velkona::ui {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

PrintLine Plain(const QString& text) { return {{{text}}, false}; }
PrintLine Heading(const QString& text) { return {{{text, true}}, true}; }
PrintLine Field(const QString& caption, const QString& value) { return {{{caption}, {value, true}}, false}; }

// A check line as the results box shows it: formula and values, the verdict in bold in its
// colour, then the limit (" < " within it, " > " beyond it) with position and clause.
void AddCheck(std::vector<PrintLine>& out, const ResultLine& l, int colour, bool framed = false) {
    if (l[1].empty()) return;
    const QString left =
        framed ? Q(l[1]) + " = " + Q(l[2]) + (UtilisationHasEquals(l) ? "" : " =") : Q(l[1]) + Q(l[2]);
    out.push_back({{{left}, {Q(l[3]), true, PaletteColor(colour)}, {Q(l[4])}}, false});
}

const ProfileDialogDisplay* DialogRecord(const Model& m) {
    const DisplayRecords& d = *m.display;
    switch (m.profile.ProfileType) {
    case 1: return &d.P01;
    case 2: return &d.P02;
    case 3: return &d.P03;
    case 4: return &d.P04;
    case 5: return &d.P05;
    case 15: return &d.P15;
    case 16: return &d.P16;
    case 101: return &d.P101;
    case 102: return &d.P102;
    case 103: return &d.P103;
    default: return nullptr;
    }
}

void AddProfile(std::vector<PrintLine>& out, const Model& m) {
    out.push_back(Field("Profile: ", Q(m.display->velkona.obeam)));
    const int grade = m.material.SteelGrade;
    const QString material = grade >= 0 && grade < int(m.material.MaterialName.size())
                                 ? Q(m.material.MaterialName[static_cast<size_t>(grade)])
                                 : QString();
    out.push_back(Field("Material: ", material + "  fy = " + Q(vb::Format(m.material.Fy, "#0")) + " N/mm2"));
}

void AddCapacity(std::vector<PrintLine>& out, const Model& m) {
    out.push_back(Heading("SECTION PROPERTIES AND CAPACITY"));
    AddProfile(out, m);
    const ProfileDialogDisplay* d = DialogRecord(m);
    if (!d) {
        out.push_back(Plain("The section's values are shown in its profile dialog."));
        return;
    }
    struct Item {
        const char* caption;
        const std::string& value;
    };
    const std::string r1 = d->Lr1.empty() ? std::string("r1") : d->Lr1;
    const std::vector<std::pair<QString, std::vector<Item>>> groups{
        {"Dimensions",
         {{"h = ", d->Sth}, {"b = ", d->Stb}, {"tw = ", d->Sttw}, {"tf = ", d->Sttf}, {"r = ", d->Str},
          {"r1 = ", d->Str1}, {"r2 = ", d->Str2}, {"e = ", d->Ste}, {"es = ", d->Stes}}},
        {"Mass and surface", {{"G = ", d->Ostg}, {"Surface = ", d->Ostf}}},
        {"Section properties",
         {{"A = ", d->Osta},       {"It = ", d->Ostix},      {"Iy = ", d->Ostiy},      {"Iz = ", d->Ostiz},
          {"Wel,y = ", d->Ostwely}, {"Wel,z = ", d->Ostwelz}, {"Wpl,y = ", d->Ostwply}, {"Wpl,z = ", d->Ostwplz},
          {"Iw = ", d->Ostiw},      {"Aeff = ", d->Ostaeff},  {"Weff,y = ", d->Ostweffy}, {"Weff,z = ", d->Ostweffz}}},
        {"Class and resistances",
         {{"Section class: ", d->Osectionclass}, {"Nt,Rd = ", d->Ontd}, {"Nc,Rd = ", d->Oncd},
          {"Vy,Rd = ", d->Ovyd}, {"Vz,Rd = ", d->Ovzd}, {"My,Rd = ", d->Omyd}, {"Mz,Rd = ", d->Omzd}}},
    };
    for (const auto& [title, items] : groups) {
        out.push_back(Heading(title));
        for (const Item& it : items)
            if (!it.value.empty()) out.push_back(Field(it.caption, Q(it.value)));
    }
}

void AddStability(std::vector<PrintLine>& out, const Model& m) {
    static const std::array<const char*, 6> kSupports{"Pinned - pinned", "Fixed - pinned", "Fixed - fixed",
                                                      "Both ends spring restrained", "Cantilever",
                                                      "One end spring restrained"};
    static const std::array<const char*, 6> kCombinations{"EN 1990 Eq 6.10",    "EN 1990 Eq 6.10a",
                                                          "EN 1990 Eq 6.10b",   "EN 1990 Eq 6.10a/b",
                                                          "ULS/SLS",            "Basic loads"};
    const MemberSettings& s = m.member;
    out.push_back(Heading("MEMBER DATA"));
    AddProfile(out, m);
    out.push_back(Field("Member length: L = ", Q(vb::Format(s.MemberLength, "#0.000")) + " m"));
    const bool endForces = m.loads.LoadInputMode == 0;
    out.push_back(Field("Supports: ", endForces ? QString("End forces given")
                                                : QString(kSupports[static_cast<size_t>(std::clamp<int>(s.SupportCase, 0, 5))])));
    out.push_back(Field("Buckling length factors: ", "ky = " + Q(vb::Format(s.BucklingFactorY, "0.00")) +
                                                          "  kz = " + Q(vb::Format(s.BucklingFactorZ, "0.00"))));
    out.push_back(Field("Buckling curves: ", "y-y: " + Q(m.design.CurveY) + "  z-z: " + Q(m.design.CurveZ)));
    out.push_back(Field("Lateral torsional buckling: ",
                        s.LtbCheckOn ? "checked, k = " + Q(vb::Format(s.LtbLengthFactor, "0.00")) +
                                           ", C1 = " + Q(vb::Format(m.design.C1, "0.000")) +
                                           ", Mcr = " + Q(vb::Format(m.design.Mcr / 1e6, "0.0")) + " kNm"
                                     : QString("not checked")));
    if (!endForces)
        out.push_back(Field("Load combination: ",
                            kCombinations[static_cast<size_t>(std::clamp<int>(m.comb.LoadCombination, 0, 5))]));
    out.push_back(Field("National annex: ",
                        Q(m.comb.AnnexName[static_cast<size_t>(std::clamp<int>(m.comb.AnnexIndex, 0, 50))])));

    const CalcReport& report = m.state.LastCalc;
    if (report.failed || report.reached != CalcStage::Checks) {
        out.push_back(Heading("RESULTS"));
        out.push_back({{{Q(m.display->velkona.ErrorText), true, PaletteColor(4)}}, false});
        return;
    }
    const CheckResults& c = m.checks;
    out.push_back(Heading("SECTION CONTROL:"));
    AddCheck(out, m.analysis.IgnoredLoadText, m.analysis.IgnoredLoadColor);
    AddCheck(out, c.SectionText1, c.SectionColor1);
    AddCheck(out, c.SectionText2, c.SectionColor2);
    AddCheck(out, c.SectionText3, c.SectionColor3);
    if (TypeRules(m.profile.ProfileType).traits.hasMemberCheck &&
        (!c.BucklingYText[1].empty() || !c.BucklingZText[1].empty() || !c.BucklingLtText[1].empty())) {
        out.push_back(Heading(s.LtbCheckOn ? "BUCKLING CONTROL: (incl Lateral Torsional Buckling)"
                                           : "BUCKLING CONTROL:"));
        AddCheck(out, c.BucklingYText, c.BucklingYColor, true);
        AddCheck(out, c.BucklingZText, c.BucklingZColor, true);
        AddCheck(out, c.BucklingLtText, c.BucklingLtColor);
    }
    const AnalysisResults& a = m.analysis;
    if (s.DeflectionCheckOn && (!a.DeflZText[1].empty() || !a.DeflYText[1].empty())) {
        out.push_back(Heading("DEFLECTION CONTROL: (L/" + QString::number(m.comb.DeflectionLimit) + ")"));
        AddCheck(out, a.DeflZText, a.DeflZColor);
        AddCheck(out, a.DeflYText, a.DeflYColor);
    }
    if (s.ModalAnalysisOn == 1) {
        const ModalNsDisplay& f = m.display->modalns;
        out.push_back(Heading("NATURAL FREQUENCIES"));
        for (const std::string* t : {&f.massa, &f.mod1, &f.mod2, &f.mod3})
            if (!t->empty()) out.push_back(Plain(Q(*t)));
    }
}

}  // namespace

std::vector<PrintLine> PrintoutLines(const Model& m, Printout which) {
    std::vector<PrintLine> out;
    if (which == Printout::SectionCapacity) AddCapacity(out, m);
    else AddStability(out, m);
    return out;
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
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution()).translated(
        -printer.pageLayout().paintRectPixels(printer.resolution()).topLeft());
    QFont body("Arial");
    body.setPointSizeF(10);
    QFont bold = body;
    bold.setBold(true);
    QFont head = bold;
    head.setUnderline(true);
    p.setFont(body);
    const double row = QFontMetricsF(body, &printer).height() * 1.35;
    const double headerRows = 3;
    const int perPage = std::max(1, static_cast<int>((page.height() - headerRows * row) / row));
    const int pages = std::max(1, static_cast<int>((lines.size() + perPage - 1) / perPage));
    const QString project = Q(m.project.ProjectName);
    const QString file = QFileInfo(Q(m.project.ProjectFileName)).fileName();
    const QString date = QDate::currentDate().toString("yyyy-MM-dd");

    for (int pg = 0; pg < pages; ++pg) {
        if (pg > 0) printer.newPage();
        const QFontMetricsF fb(bold, &printer);
        double y = fb.ascent();
        p.setPen(Qt::black);
        p.setFont(bold);
        p.drawText(QPointF(0, y), "Velkona EC3 - " + title);
        const QString pageText = QString("Page %1/%2").arg(pg + 1).arg(pages);
        p.drawText(QPointF(page.width() - fb.horizontalAdvance(pageText), y), pageText);
        y += row;
        p.setFont(body);
        const QString second = "Project: " + project + "   File: " + file;
        p.drawText(QPointF(0, y), second);
        p.drawText(QPointF(page.width() - QFontMetricsF(body, &printer).horizontalAdvance(date), y), date);
        y += row * 0.4;
        p.drawLine(QPointF(0, y), QPointF(page.width(), y));
        y += row * 1.6;
        const size_t first = static_cast<size_t>(pg) * static_cast<size_t>(perPage);
        for (size_t i = first; i < lines.size() && i < first + static_cast<size_t>(perPage); ++i) {
            double x = 0;
            const PrintLine& l = lines[i];
            if (l.heading) y += row * 0.3;
            for (const PrintPiece& piece : l.pieces) {
                const QFont& f = l.heading ? head : piece.bold ? bold : body;
                p.setFont(f);
                p.setPen(platform::ToQColor(piece.colour));
                p.drawText(QPointF(x, y), piece.text);
                x += QFontMetricsF(f, &printer).horizontalAdvance(piece.text);
            }
            y += row;
        }
    }
    p.end();
    return true;
}

}  // namespace velkona::ui
