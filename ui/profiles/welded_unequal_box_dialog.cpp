#include "ui/profiles/welded_unequal_box_dialog.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QScreen>
#include <limits>

#include "model/display/display.h"
#include "model/profile_type.h"
#include "model/vbformat.h"
#include "platform/messages.h"
#include "profiles/welded/box_unequal.h"

namespace velkona::ui {

namespace {

FrameDesign BoxDesign() {
    FrameDesign d;
    d.fr3 = {8205, 1800};
    d.fr4 = {8205, 1800};
    d.stockLabels = false;
    d.heightFactor = 1.1;
    return d;
}

// A dimension stored in a slot that holds any number: typed values are kept as Singles.
NumberField Dimension(double FamilyDimensions::*field, const char* format, double min, const char* limitText) {
    NumberField f;
    f.format = format;
    f.min = min;
    f.limitText = limitText;
    f.get = [field](const Model& m) { return m.dims.*field; };
    f.set = [field](Model& m, double v) { m.dims.*field = float(v); };
    return f;
}

// The webs stand c in from the edges of b1: under a top flange wider than the bottom one, c
// is moved out to (b1 - b2)/2 so that they stand on the bottom flange, and the user is told.
void KeepWebsOnBottomFlange(Model& m) {
    auto& d = m.dims;
    const float least = p27bas::LeastWebDistance(d.Box2B1, d.Box2B2);
    if (d.Box2B1 > d.Box2B2 && d.Box2C < least) {
        platform::MsgBox(" c adjusted ");
        d.Box2C = least;
    }
}

QFrame* Line(QFrame::Shape shape) {
    auto* line = new QFrame;
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

}  // namespace

WeldedUnequalBoxDialog::WeldedUnequalBoxDialog(Session& session, QWidget* owner)
    : ProfileDialogFrame(session, kBoxNonSym, "BOX - Non symmetric flanges", "p27i", BoxDesign(), owner) {
    setObjectName("p27");
    addDimensionBox("isth", "h =", Dimension(&FamilyDimensions::Box2H, "##0", 20, " h >= 20 "));

    // b1 wider than b2 has no minimum; the webs then move in so that they stand on the bottom
    // flange (c at least (b1 - b2)/2), which the user is told.
    NumberField b1 = Dimension(&FamilyDimensions::Box2B1, "##0", -std::numeric_limits<double>::infinity(), " b1 >= 20 ");
    b1.relation = [](const Model& m, double v) {
        const float b = float(v);
        return b <= float(m.dims.Box2B2) && b < 20 ? std::string(" b1 >= 20 ") : std::string();
    };
    b1.set = [](Model& m, double v) {
        m.dims.Box2B1 = float(v);
        KeepWebsOnBottomFlange(m);
    };
    addDimensionBox("istb1", "b1=", b1);

    // A bottom flange made narrower than the top one moves the webs in as a wider top flange does.
    NumberField b2 = Dimension(&FamilyDimensions::Box2B2, "##0", -std::numeric_limits<double>::infinity(), " b2 >= (a+tw) ");
    b2.relation = [](const Model& m, double v) {
        return float(v) < m.dims.Box2C + float(m.dims.Box2Tw) ? std::string(" b2 >= (a+tw) ") : std::string();
    };
    b2.set = [](Model& m, double v) {
        m.dims.Box2B2 = float(v);
        KeepWebsOnBottomFlange(m);
    };
    addDimensionBox("istb2", "b2=", b2);

    // c at least 0, and at least (b1 - b2)/2 under a wider top flange: the webs stand on the
    // bottom flange.
    NumberField c{nullptr, "##0", FieldType::Single, 0, std::numeric_limits<double>::infinity(), " c >= 0 "};
    c.get = [](const Model& m) { return double(m.dims.Box2C); };
    c.set = [](Model& m, double v) { m.dims.Box2C = float(v); };
    // The limit names its value, as the typed c is to be compared with it.
    c.relation = [](const Model& m, double v) {
        const float least = p27bas::LeastWebDistance(m.dims.Box2B1, m.dims.Box2B2);
        return float(v) < least ? " c >= (b1-b2)/2 = " + vb::SingleText(least) + " " : std::string();
    };
    addDimensionBox("istc", "c =", c);
    addDimensionBox("isttw", "tw =", Dimension(&FamilyDimensions::Box2Tw, "##0.0", 0.1, " tw >= 0.1 "));
    addDimensionBox("isttf1", "tf1 =", Dimension(&FamilyDimensions::Box2Tf1, "##0.0", 0.1, " tf1 >= 0.1 "));
    addDimensionBox("isttf2", "tf2 =", Dimension(&FamilyDimensions::Box2Tf2, "##0.0", 0.1, " tf2 >= 0.1 "));

    // Section property: two columns.
    const char* props[][2] = {{"g =", "ostg"},           {"S =", "ostf"},         {"A =", "osta"},
                              {"Iy =", "ostiy"},         {"Wel,yt =", "ostwelyt"}, {"Wel,yb =", "ostwelyb"},
                              {"Wply =", "ostwply"},     {"ez =", "ostezel"},     {"ez =", "ostezpl"}};
    for (int i = 0; i < 9; ++i) addValueRow(propertyGrid(), i % 5, 2 * (i / 5), props[i][0], props[i][1]);

    // Capacity: a column for each flange in compression, separated and underlined by lines.
    QGridLayout* cap = capacityGrid();
    cap->addWidget(new QLabel("Top flange in compression"), 0, 0, 1, 2, Qt::AlignCenter);
    cap->addWidget(Line(QFrame::VLine), 0, 2, 6, 1);
    cap->addWidget(new QLabel("Bottom flange in compression"), 0, 3, 1, 2, Qt::AlignCenter);
    cap->addWidget(Line(QFrame::HLine), 1, 0, 1, 5);
    const char* rows[][3] = {{"Cross Section Class:", "osectionclass2", "osectionclass1"},
                             {"Weff,yt =", "ostweffy2t", "ostweffy1t"},
                             {"Weff,yb=", "ostweffy2b", "ostweffy1b"},
                             {"My,Rd =", "omycrd2", "omycrd1"}};
    for (int r = 0; r < 4; ++r) {
        addValueRow(cap, r + 2, 0, rows[r][0], rows[r][1]);
        addValueRow(cap, r + 2, 3, rows[r][0], rows[r][2]);
    }
    addValueRow(cap, 6, 0, "Vc,z,Rd =", "ovrzd");

    showRecord();
}

void WeldedUnequalBoxDialog::showRecord() {
    const BoxUnequalDialogDisplay& d = session().model().display->P27;
    const std::pair<const char*, const std::string*> labels[] = {
        {"osta", &d.Osta},           {"ostiy", &d.Ostiy},         {"ostwelyt", &d.Ostwelyt},
        {"ostwelyb", &d.Ostwelyb},   {"ostwply", &d.Ostwply},     {"ostezel", &d.Ostezel},
        {"ostezpl", &d.Ostezpl},     {"ostg", &d.Ostg},           {"ostf", &d.Ostf},
        {"osectionclass2", &d.Osectionclass2},                    {"osectionclass1", &d.Osectionclass1},
        {"ostweffy2t", &d.Ostweffy2t}, {"ostweffy2b", &d.Ostweffy2b}, {"ostweffy1t", &d.Ostweffy1t},
        {"ostweffy1b", &d.Ostweffy1b}, {"omycrd2", &d.Omycrd2},   {"omycrd1", &d.Omycrd1},
        {"ovrzd", &d.Ovrzd}};
    for (const auto& [name, text] : labels)
        if (QLabel* l = value(name)) l->setText(QString::fromStdString(*text));
}

}  // namespace velkona::ui
