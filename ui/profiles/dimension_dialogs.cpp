/*
 * Builds the general profile and T dialogs on the shared profile dialog frame. Small helpers make
 * NumberFields that read and write a FamilyDimensions member through a pointer to member, and
 * build each dialog's frame design. The general dialog stores its designation as typed, takes
 * eleven property boxes, and has three pairs of class options; each pair writes its class both
 * into the dimensions and into the design. Its OK button names the profile before closing. The T
 * dialog takes four dimensions and copies its P26 record strings into the value labels in
 * showRecord.
 */
#include "ui/profiles/dimension_dialogs.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <utility>

#include "model/display/display.h"
#include "model/profile_type.h"
#include "platform/controls.h"
#include "platform/input_box.h"

namespace velkona::ui {

namespace {

// A property box of the dialogs: Single, accepted from `min` up, the message names the limit.
NumberField Property(const char* format, double min, const char* limitText, float FamilyDimensions::*field) {
    NumberField f;
    f.format = format;
    f.min = min;
    f.limitText = limitText;
    // The float member is widened to double for the box; set narrows the typed value back to
    // float.
    f.get = [field](const Model& m) { return static_cast<double>(m.dims.*field); };
    f.set = [field](Model& m, double v) { m.dims.*field = static_cast<float>(v); };
    return f;
}

NumberField DoubleDimension(const char* format, double min, const char* limitText, double FamilyDimensions::*field) {
    NumberField f;
    f.format = format;
    f.min = min;
    f.limitText = limitText;
    // The member is a double, but both get and set round through float, so the box shows what is
    // stored. Typing 12.3 stores the nearest float, 12.300000190734863, and the box reads it back
    // the same way.
    f.get = [field](const Model& m) { return static_cast<double>(static_cast<float>(m.dims.*field)); };
    f.set = [field](Model& m, double v) { m.dims.*field = static_cast<float>(v); };
    return f;
}

FrameDesign GeneralDesign() {
    FrameDesign d;
    d.pic1 = {3405, 5700};
    d.fr2 = {6300, 5700};
    d.fr2Title = "General profile";
    // A zero fr3 and no capacity frame, mass rows or figure scale: this dialog shows only its
    // inputs.
    d.fr3 = {0, 0};
    d.standardProperties = false;
    d.capacityFrame = false;
    d.massRows = false;
    d.figureScale = false;
    d.layoutOnActivate = false;
    return d;
}

FrameDesign TeeDesign() {
    FrameDesign d;
    // The T dialog puts its properties and capacities together in fr3, so it has no separate
    // capacity frame and no standard property rows.
    d.fr2 = {5100, 3645};
    d.fr3 = {8805, 2600};
    d.fr3Title = "Section property/Capacity";
    d.standardProperties = false;
    d.capacityFrame = false;
    d.heightFactor = 1.12;
    return d;
}

}  // namespace

GeneralProfileDialog::GeneralProfileDialog(Session& session, QWidget* owner)
    : ProfileDialogFrame(session, kGeneral, "General profile (welded)", "p41i", GeneralDesign(), owner) {
    // The designation: stored as typed, never calculated.
    auto* ident = new platform::InputBox;
    ident->setObjectName("iident");
    // Selecting the whole text on focus is turned off, so typing does not replace the designation
    // by accident.
    ident->setSelectOnFocus(false);
    ident->setFixedWidth(110);
    // takeRow reserves the next free row of the dimension grid; the label goes in column 0 and the
    // box spans columns 1 and 2.
    const int row = takeRow();
    dimensionRows()->addWidget(new QLabel("Ident:"), row, 0, Qt::AlignRight);
    dimensionRows()->addWidget(ident, row, 1, 1, 2);
    addToCycle(ident);
    // The text field is bound to GeneralName by reference, and Enter moves on to the next box in
    // the cycle after ident.
    fields().add(TextField{ident, [](Model& m) -> std::string& { return m.dims.GeneralName; },
                           [this, ident] { return nextInCycle(ident); }});

    using D = FamilyDimensions;
    // One typed property: its box name, caption, unit, display format, least accepted value, limit
    // message and the float member it edits.
    struct Row {
        const char *name, *caption, *unit, *format;
        double min;
        const char* limit;
        float D::*field;
    };
    const Row rows[] = {
        {"istax", "Ax =", "mm2", "##0", 50, " A >= 50 ", &D::GeneralA},
        {"istay", "Ay =", "mm2", "##0", 50, " Ay >= 50 ", &D::GeneralAy},
        {"istaz", "Az =", "mm2", "##0", 50, " Az >= 50 ", &D::GeneralAz},
        {"istix", "Ix =", "mm4", "0.000E+0", 1000, " Ix >= 1000 ", &D::GeneralIx},
        {"istiy", "Iy =", "mm4", "0.000E+0", 1000, " Iy >= 1000 ", &D::GeneralIy},
        {"istiz", "Iz =", "mm4", "0.000E+0", 1000, " Iz >= 1000 ", &D::GeneralIz},
        {"istiw", "Iw =", "mm6", "0.000E+0", 1000, " Iw >= 1000 ", &D::GeneralIw},
        {"istwely", "Wel,y =", "mm3", "0.000E+0", 1000, " Wely >= 1000 ", &D::GeneralWely},
        {"istwelz", "Wel,z =", "mm3", "0.000E+0", 1000, " Welz >= 1000 ", &D::GeneralWelz},
        {"istwply", "Wpl,y =", "mm3", "0.000E+0", 1000, " 1000 < Wply ", &D::GeneralWply},
        {"istwplz", "Wpl,z =", "mm3", "0.000E+0", 1000, " 1000 < Wplz ", &D::GeneralWplz},
    };
    // Each box gets the same fixed width, 80 pixels, so the eleven rows line up.
    for (const Row& r : rows)
        addDimensionBox(r.name, r.caption, Property(r.format, r.min, r.limit, r.field), r.unit)->setFixedWidth(80);

    // The classes, above the OK button.
    auto* frame = new platform::Frame("Cross Section Class");
    frame->setObjectName("Frame1");
    auto* grid = new QGridLayout(frame);
    grid->setVerticalSpacing(1);
    const char* captions[] = {"N:", "My:", "Mz:"};
    const char* names[][2] = {{"opN1", "opN3"}, {"opMy1", "opMy3"}, {"opMz1", "opMz3"}};
    using Store = void (*)(Model&, int16_t);
    // Each store writes the class into both the profile's own dimensions (GeneralClassN etc.) and
    // the design's class, so the two stay equal.
    const Store stores[] = {
        [](Model& m, int16_t c) { m.dims.GeneralClassN = c; m.design.ClassN = c; },
        [](Model& m, int16_t c) { m.dims.GeneralClassMy = c; m.design.ClassMy = c; },
        [](Model& m, int16_t c) { m.dims.GeneralClassMz = c; m.design.ClassMz = c; },
    };
    for (int i = 0; i < 3; ++i) {
        // Qt makes auto-exclusive buttons exclusive only among siblings with the same parent;
        // without a separate parent per pair, all six options would be one group.
        auto* pair = new QWidget;  // each pair is a group of its own
        auto* h = new QHBoxLayout(pair);
        h->setContentsMargins(0, 0, 0, 0);
        auto& c = classes_[static_cast<size_t>(i)];
        c.one = new platform::OptionButton("1-2");
        c.one->setObjectName(names[i][0]);
        c.three = new platform::OptionButton("3");
        c.three->setObjectName(names[i][1]);
        h->addWidget(c.one);
        h->addWidget(c.three);
        grid->addWidget(new QLabel(captions[i]), i, 0);
        grid->addWidget(pair, i, 1);
        // The function pointer is copied into the click lambdas, so each handler keeps its own
        // store after the loop moves on.
        const Store store = stores[i];
        // "1-2" stores class 1 and "3" stores class 3, then recalculates.
        c.one->setClickHandler([this, store] { calculate([store](Model& m) { store(m, 1); }); });
        c.three->setClickHandler([this, store] { calculate([store](Model& m) { store(m, 3); }); });
    }
    auto* note = new QLabel("Only Cross Section Classes 1-3 is available for this profile");
    note->setObjectName("classnote");
    note->setWordWrap(true);
    // The note spans both columns in row 3, under the three pairs.
    grid->addWidget(note, 3, 0, 1, 2);
    panelColumn()->insertWidget(0, frame);

    // OK names the profile in the main window before the dialog closes; the close box only closes.
    okButton()->setClickHandler([this] {
        // The main window's beam name is set in the model with After::Nothing before the dialog
        // closes.
        this->session().change([](Model& m) { m.display->velkona.obeam = "General profile"; }, After::Nothing);
        close();
    });
    showRecord();
}

void GeneralProfileDialog::storeOnActivation(Model& m) {
    // Activating the dialog makes the general profile the current type and sets FigureScaleMode to
    // 1.
    m.profile.ProfileType = kGeneral;
    m.state.FigureScaleMode = 1;
}

void GeneralProfileDialog::showRecord() {
    const Model& m = session().model();
    const auto& d = m.dims;
    const int16_t stored[] = {d.GeneralClassN, d.GeneralClassMy, d.GeneralClassMz};
    for (size_t i = 0; i < classes_.size(); ++i) {
        // Any stored class of 3 or more marks "3"; every other value, including 0 or 2, marks
        // "1-2".
        const bool three = stored[i] >= 3;
        classes_[i].one->setValue(!three);
        classes_[i].three->setValue(three);
    }
}

TeeDialog::TeeDialog(Session& session, QWidget* owner)
    : ProfileDialogFrame(session, kTee, "T", "p26i", TeeDesign(), owner) {
    using D = FamilyDimensions;
    // h, b and tw are double members, so they go through DoubleDimension; tf is a float member, so
    // it uses Property.
    addDimensionBox("isth", "h =", DoubleDimension("##0", 20, " h >= 20 ", &D::TeeH));
    addDimensionBox("istb1", "b =", DoubleDimension("##0", 5, " b >= 5 ", &D::TeeB));
    addDimensionBox("isttw", "tw =", DoubleDimension("##0.0", 0.1, " tw >= 0.1 ", &D::TeeTw));
    addDimensionBox("isttf1", "tf =", Property("##0.0", 0.1, " tf1 >= 0.1 ", &D::TeeTf));

    // A minimum width of 100 keeps a value such as "0.800 m2/m" from being cut off.
    if (QLabel* s = value("ostf")) s->setMinimumWidth(100);  // "0.800 m2/m" whole

    auto* note = new QLabel("Note: Profile takes only N-loads (axial)");
    note->setObjectName("onote");
    note->setWordWrap(true);
    panelColumn()->insertWidget(0, note);

    QGridLayout* g = propertyGrid();
    const char* left[][2] = {{"A =", "osta"},       {"Iy =", "ostiy"},          {"Iw =", "ostiw"},
                             {"Wel,yb =", "ostwelyb"}, {"ez =", "ostezel"}};
    const char* right[][2] = {{"Aeff =", "ostaeff"}, {"Iz =", "ostiz"},         {"Wel,yt =", "ostwelyt"},
                              {"Wpl,y =", "ostwply"}, {"ez=", "ostezpl"}};
    // Five rows in two columns: the left values in column 0, the right ones in column 2, each with
    // its caption before it.
    for (int i = 0; i < 5; ++i) {
        addValueRow(g, i, 0, left[i][0], left[i][1]);
        addValueRow(g, i, 2, right[i][0], right[i][1]);
    }
    auto* cls = new QLabel;
    cls->setObjectName("osectionclass");
    // The class label has no caption; it spans columns 1 to 3 of row 5, between the properties and
    // the resistances.
    g->addWidget(cls, 5, 1, 1, 3);
    addValueRow(g, 6, 0, "Nt,Rd =", "ontrd");
    addValueRow(g, 6, 2, "Nc,Rd =", "oncrd");
    showRecord();
}

void TeeDialog::showRecord() {
    const TeeDialogDisplay& d = session().model().display->P26;
    const std::pair<const char*, const std::string*> labels[] = {
        {"osta", &d.Osta},         {"ostaeff", &d.Ostaeff},   {"ostiy", &d.Ostiy},     {"ostiz", &d.Ostiz},
        {"ostiw", &d.Ostiw},       {"ostwelyt", &d.Ostwelyt}, {"ostwelyb", &d.Ostwelyb}, {"ostwply", &d.Ostwply},
        {"ostezel", &d.Ostezel},   {"ostezpl", &d.Ostezpl},   {"ostg", &d.Ostg},       {"ostf", &d.Ostf},
        {"osectionclass", &d.Osectionclass}, {"ontrd", &d.Ontrd}, {"oncrd", &d.Oncrd}};
    for (const auto& [name, text] : labels) {
        QLabel* l = value(name);
        // osectionclass was created here rather than through addValueRow, so when value() does not
        // return it the label is looked up among the children by name; a name found neither way is
        // skipped.
        if (!l) l = findChild<QLabel*>(name);
        if (l) l->setText(QString::fromStdString(*text));
    }
}

}  // namespace velkona::ui
