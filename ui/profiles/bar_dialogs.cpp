/*
 * Builds the flat bar and tube dimension dialogs on the shared profile dialog frame. Each
 * constructor adds its dimension boxes with their limits, the g and S rows, and grids of value
 * labels for the properties and capacities. It then calls showRecord, which fills those labels
 * from the model's display record (P28 or P31). The tube dialog also relates its diameter and wall
 * thickness to each other. It adds two manufacture options that store TubeHotFinished through
 * calculate, and showRecord marks them again without running their handlers.
 */
#include "ui/profiles/bar_dialogs.h"

#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "model/display/display.h"
#include "model/profile_type.h"
#include "platform/controls.h"

namespace velkona::ui {

namespace {

// The frame of both dialogs: the dialog fills its own property and capacity rows.
FrameDesign BarDesign(int fr2Width, int fr3Height, int fr4Height) {
    // The figure box pic1 has the same size in both dialogs; the caller chooses the width of fr2
    // and the heights of the two lower frames.
    FrameDesign d;
    d.pic1 = {3405, 3420};
    d.fr2 = {fr2Width, 3420};
    // pic2 sits inside fr2, 120 narrower and 340 lower; the tube's fr2 of 4710 gives a pic2 width
    // of 4590.
    d.pic2 = {fr2Width - 120, 3080};
    d.fr3 = {8205, fr3Height};
    d.fr4 = {8205, fr4Height};
    d.stockLabels = false;
    d.standardProperties = false;
    return d;
}

FrameDesign TubeDesign() {
    // The tube has a 4710-wide fr2 and two lower frames of equal height (1815), placed side by
    // side rather than one above the other.
    FrameDesign d = BarDesign(4710, 1815, 1815);
    d.lowerFramesSideBySide = true;
    d.heightFactor = 1.13;
    return d;
}

// A caption paired with the object name of the value label that addValueRow creates for it, which
// showProperties and value() later find by that name.
struct Row {
    const char *caption, *name;
};

}  // namespace

FlatbarDialog::FlatbarDialog(Session& session, QWidget* owner)
    : ProfileDialogFrame(session, kFlatBar, "Flatbar", "p28i", BarDesign(4770, 1725, 1530), owner) {
    setObjectName("p28");
    using D = FamilyDimensions;
    addDimensionBox("isth", "h =", DimensionField(&D::FlatbarH, "##0", 5, " h >= 5 "));
    addDimensionBox("isttw", "tw =", DimensionField(&D::FlatbarT, "##0.0", 0.1, " tw >= 0.1 "));
    // Rows 41 and 42 come after any lower-numbered rows of the grid, so g and S go below the
    // dimension boxes; QGridLayout gives empty rows in between no height.
    addValueRow(dimensionRows(), 41, 0, "g =", "ostg");
    addValueRow(dimensionRows(), 42, 0, "S =", "ostf");
    if (QLabel* s = value("ostf")) s->setMinimumWidth(100);  // "0.942 m2/m" whole

    const Row props[] = {{"A =", "osta"}, {"Iy =", "ostiy"}, {"Ix =", "ostix"},
                         {"Wel,y =", "ostwely"}, {"Wpl,y =", "ostwply"}, {"Iz =", "ostiz"}};
    // Two columns of three, each a caption and value pair: row i % 3, column 2 * (i / 3), so i = 4
    // (Wpl,y) goes to row 1, column 2.
    for (int i = 0; i < 6; ++i) addValueRow(propertyGrid(), i % 3, 2 * (i / 3), props[i].caption, props[i].name);
    const Row capacity[] = {{"Sectionclass: ", "osectionclass"}, {"Nt,Rd =", "ontd"},
                            {"My,Rd =", "omyd"}, {"Vc,z,Rd =", "ovzd"}};
    // A 2 x 2 block laid out the same way: i = 3 (Vc,z,Rd) goes to row 1, column 2.
    for (int i = 0; i < 4; ++i)
        addValueRow(capacityGrid(), i % 2, 2 * (i / 2), capacity[i].caption, capacity[i].name);
    showRecord();
}

void FlatbarDialog::showRecord() { showProperties(session().model().display->P28.Labels); }

TubeDialog::TubeDialog(Session& session, QWidget* owner)
    : ProfileDialogFrame(session, kTube, "Tube", "p31i", TubeDesign(), owner) {
    setObjectName("p31");
    using D = FamilyDimensions;
    NumberField d = DimensionField(&D::TubeD, "##0.0", 20, " d >= 20 ");
    // A wall of half the diameter is a solid bar; a thicker one is no section.
    d.relation = [](const Model& m, double v) {
        // The typed value is narrowed to float so the test uses the precision the model stores.
        // With tw = 5, d = 9 is refused (9 < 10) and d = 10 is accepted; an empty string means
        // accepted.
        return static_cast<float>(v) < 2 * m.dims.TubeT ? std::string(" d >= 2*tw ") : std::string();
    };
    NumberField t = DimensionField(&D::TubeT, "##0.0", 0.1, " tw >= 0.1 ");
    t.relation = [](const Model& m, double v) {
        // With d = 20, t = 10.5 is refused (21 > 20) and t = 10 is accepted, so each box enforces
        // the same bound from its own side.
        return 2 * static_cast<float>(v) > m.dims.TubeD ? std::string(" tw <= d/2 ") : std::string();
    };
    addDimensionBox("istd", "d =", d);
    addDimensionBox("isttw", "t =", t);
    addValueRow(dimensionRows(), 41, 0, "g =", "ostg");
    addValueRow(dimensionRows(), 42, 0, "S =", "ostf");
    if (QLabel* s = value("ostf")) s->setMinimumWidth(100);  // "0.942 m2/m" whole

    hot_ = new platform::OptionButton("Hot finished");
    hot_->setObjectName("opthot");
    cold_ = new platform::OptionButton("Cold formed");
    cold_->setObjectName("optcold");
    // Each click stores the manufacture as 1 (hot) or 0 (cold) and recalculates through calculate.
    hot_->setClickHandler([this] { calculate([](Model& m) { m.profile.TubeHotFinished = 1; }); });
    cold_->setClickHandler([this] { calculate([](Model& m) { m.profile.TubeHotFinished = 0; }); });
    panelColumn()->insertWidget(0, cold_);
    // Both are inserted at index 0, cold first, so hot ends up on top and both sit above what the
    // column already held.
    panelColumn()->insertWidget(0, hot_);

    const Row props[] = {{"A =", "osta"}, {"Ix =", "ostix"}, {"Iy =", "ostiy"},
                         {"Wel,y =", "ostwely"}, {"Wpl,y =", "ostwply"}};
    // The tube has a single column: one row per property, i from 0 to 4.
    for (int i = 0; i < 5; ++i) addValueRow(propertyGrid(), i, 0, props[i].caption, props[i].name);
    const Row capacity[] = {{"Sectionclass: ", "osectionclass"}, {"N,Rd =", "ontd"},
                            {"M,Rd =", "omyd"}, {"Vc,Rd =", "ovzd"}};
    for (int i = 0; i < 4; ++i) addValueRow(capacityGrid(), i, 0, capacity[i].caption, capacity[i].name);
    showRecord();
}

void TubeDialog::showRecord() {
    const BarDialogDisplay& d = session().model().display->P31;
    showProperties(d.Labels);
    // Marking the stored manufacture is no choice of the user: nothing is stored again.
    const QSignalBlocker blockHot(hot_), blockCold(cold_);
    // When both stored flags are false the buttons are left as they are, rather than both being
    // unmarked.
    if (d.Opthot || d.Optcold) {
        hot_->setValue(d.Opthot);
        cold_->setValue(d.Optcold);
    }
}

}  // namespace velkona::ui
