/*
 * Builds the HSQ dialog with symmetric flanges (code 24) or, for any other code, non-symmetric
 * flanges. Its dimension boxes carry relations that refuse a value once
 * hsq::WebsStandOnBottomFlange fails on a copy of the dimensions holding it. Two option frames
 * store FlangeLoadOff and NoClassUpgrade through choose. The symmetric variant adds a flange-load
 * box, kept in the dialog's own table loadField_ and committed when it loses focus. showRecord
 * marks the options while showing_ is set, shows or hides the load frame, refreshes loadField_ and
 * copies the P24 or P25 strings into the property and capacity labels.
 */
#include "ui/profiles/hsq_profile_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

#include "model/display/display.h"
#include "platform/controls.h"
#include "platform/input_box.h"
#include "platform/picture_box.h"
#include "profiles/plated/hsq.h"
#include "ui/limited_field.h"

namespace velkona::ui {

namespace {

FrameDesign HsqDesign() {
    FrameDesign d;
    // The panel with its option frames needs more height than the figure: the figure's
    // region is as high as the panel, the figure box keeps its drawing size at its top.
    d.pic1 = {3405, 4380};
    d.figure = {3405, 3420};
    d.fr2 = {7200, 4380};
    d.fr3 = {8805, 1500};
    d.fr4 = {8805, 1900};
    d.stockLabels = false;
    return d;
}

// A dimension: the stored value as the box shows it, the limits and what a value stores.
NumberField Dimension(const char* format, double min, const char* limitText, std::function<double(const Model&)> get,
                      std::function<void(Model&, double)> set) {
    NumberField f;
    f.format = format;
    f.min = min;
    f.limitText = limitText;
    f.get = std::move(get);
    // The getter and setter are moved in; the limits are copied as given.
    f.set = std::move(set);
    return f;
}

// A relation that refuses a typed dimension (`field`) with which the webs would no longer
// stand on the bottom flange, with the box's limit `text`; `other`, when given, is a further
// limit of the box (c <= b1/2), tested first, whose message is shown when it breaks.
std::function<std::string(const Model&, double)> WebsOnFlange(bool sym, float hsq::Dimensions::*field, const char* text,
                                                              std::function<std::string(const Model&, double)> other = {}) {
    return [=](const Model& m, double v) {
        // The extra limit is tested before the webs; in the c box with b1 = 60, typing 31 is
        // refused as " 0 <= c <= b1/2 " before the flanges are looked at.
        if (other)
            if (std::string broken = other(m, v); !broken.empty()) return broken;
        // Only a copy of the current dimensions gets the typed value, so the model is unchanged
        // until the box accepts it.
        hsq::Dimensions s = sym ? hsq::SymmetricDimensions(m) : hsq::NonSymmetricDimensions(m);
        s.*field = float(v);
        return hsq::WebsStandOnBottomFlange(s, sym) ? std::string() : std::string(text);
    };
}

}  // namespace

// Only code 24 gives the symmetric title and picture; every other code builds the non-symmetric
// dialog.
HsqProfileDialog::HsqProfileDialog(Session& session, int16_t code, QWidget* owner)
    : ProfileDialogFrame(session, code, code == 24 ? "HSQ -  symmetric flanges" : "HSQ - Non symmetric flanges",
                         code == 24 ? "p24i" : "p25i", HsqDesign(), owner),
      loadField_(session) {
    const bool sym = code == 24;
    const float kTenth = 0.1f;
    // The "h =" box holds the height above the bottom flange; the model the overall height.
    if (sym) {
        // With HsqH = 300 and tf2 = 20 the box shows 280; typing 250 stores 270. Changing tf2
        // afterwards leaves HsqH alone, so with tf2 = 25 the box then shows 245.
        addDimensionBox("isth", "h =", Dimension("##0", 20, " h >= 20 ", [](const Model& m) { return m.dims.HsqH - m.dims.HsqTf2; },
                                                 [](Model& m, double v) { m.dims.HsqH = float(v) + m.dims.HsqTf2; }));
        // The webs stand on the bottom flange: b2 >= b1 + 2 tw, whichever of the three is typed.
        NumberField b1 = Dimension("##0", 5, " b >= 5 ", [](const Model& m) { return m.dims.HsqB1; },
                                   [](Model& m, double v) { m.dims.HsqB1 = float(v); });
        b1.relation = WebsOnFlange(true, &hsq::Dimensions::b1, " b1 <= b2-2*tw ");
        addDimensionBox("istb1", "b1 =", b1);
        // The least accepted value is the float just above 50, so 50 itself is refused, as " b2 >
        // 50 " says.
        NumberField b2 = Dimension("##0", std::nextafter(50.0f, 100.0f), " b2 > 50 ",
                                   [](const Model& m) { return m.dims.HsqB2; }, [](Model& m, double v) { m.dims.HsqB2 = float(v); });
        b2.relation = WebsOnFlange(true, &hsq::Dimensions::b2, " b2 >= b1+2*tw ");
        addDimensionBox("istb2", "b2 =", b2);
        NumberField tw = Dimension("##0.0", kTenth, " tw >= 0.1 ", [](const Model& m) { return m.dims.HsqTw; },
                                   [](Model& m, double v) { m.dims.HsqTw = float(v); });
        tw.relation = WebsOnFlange(true, &hsq::Dimensions::tw, " tw <= (b2-b1)/2 ");
        addDimensionBox("isttw", "tw =", tw);
        addDimensionBox("isttf1", "tf1 =", Dimension("##0.0", kTenth, " tf1 >= 0.1 ", [](const Model& m) { return m.dims.HsqTf1; },
                                                     [](Model& m, double v) { m.dims.HsqTf1 = float(v); }));
        addDimensionBox("isttf2", "tf2 =", Dimension("##0.0", kTenth, " tf2 >= 0.1 ", [](const Model& m) { return m.dims.HsqTf2; },
                                                     [](Model& m, double v) { m.dims.HsqTf2 = float(v); }));
    } else {
        // The same split as the symmetric h box, on the Hsq2 members.
        addDimensionBox("isth", "h =", Dimension("##0", 20, " h >= 20 ", [](const Model& m) { return m.dims.Hsq2H - m.dims.Hsq2Tf2; },
                                                 [](Model& m, double v) { m.dims.Hsq2H = float(v) + m.dims.Hsq2Tf2; }));
        // The webs stand on the bottom flange: b1 + c + 2 tw <= b2, whichever of the four is typed.
        NumberField b1 = Dimension("##0", 5, " 5 < b1 <= (b2-c-2*tw) ", [](const Model& m) { return m.dims.Hsq2B1; },
                                   [](Model& m, double v) { m.dims.Hsq2B1 = float(v); });
        b1.relation = WebsOnFlange(false, &hsq::Dimensions::b1, " 5 < b1 <= (b2-c-2*tw) ");
        addDimensionBox("istb1", "b1=", b1);
        NumberField b2 = Dimension("##0", 5, " b2 >= 5 ", [](const Model& m) { return m.dims.Hsq2B2; },
                                   [](Model& m, double v) { m.dims.Hsq2B2 = float(v); });
        b2.relation = WebsOnFlange(false, &hsq::Dimensions::b2, " b2 >= b1+c+2*tw ");
        addDimensionBox("istb2", "b2=", b2);
        NumberField c = Dimension("##0.0", 0, " 0 <= c <= b1/2 ", [](const Model& m) { return m.dims.Hsq2C; },
                                  [](Model& m, double v) { m.dims.Hsq2C = float(v); });
        // c first has to stay within half of b1, then the webs have to stay on the flange.
        c.relation = WebsOnFlange(false, &hsq::Dimensions::c, " c <= b2-b1-2*tw ", [](const Model& m, double v) {
            return float(v) > m.dims.Hsq2B1 / 2 ? std::string(" 0 <= c <= b1/2 ") : std::string();
        });
        addDimensionBox("istc", "c =", c);
        NumberField tw = Dimension("##0.0", kTenth, " tw >= 0.1 ", [](const Model& m) { return m.dims.Hsq2Tw; },
                                   [](Model& m, double v) { m.dims.Hsq2Tw = float(v); });
        tw.relation = WebsOnFlange(false, &hsq::Dimensions::tw, " tw <= (b2-b1-c)/2 ");
        addDimensionBox("isttw", "tw =", tw);
        addDimensionBox("isttf1", "tf1 =", Dimension("##0.0", kTenth, " tf1 >= 0.1 ", [](const Model& m) { return m.dims.Hsq2Tf1; },
                                                     [](Model& m, double v) { m.dims.Hsq2Tf1 = float(v); }));
        addDimensionBox("isttf2", "tf2 =", Dimension("##0.0", kTenth, " tf2 >= 0.1 ", [](const Model& m) { return m.dims.Hsq2Tf2; },
                                                     [](Model& m, double v) { m.dims.Hsq2Tf2 = float(v); }));
    }

    // The options, above the OK button.
    auto* frame4 = new platform::Frame(sym ? "Consider flange loading (valid for q-load)" : "Consider flange loading (q-load)");
    frame4->setObjectName("Frame4");
    auto* f4 = new QVBoxLayout(frame4);
    auto* yesNo = new QHBoxLayout;
    loadYes_ = new platform::OptionButton("Yes");
    loadYes_->setObjectName("opthsq0");
    loadNo_ = new platform::OptionButton("No");
    loadNo_->setObjectName("opthsq1");
    auto* picture = new platform::CommandButton;
    picture->setObjectName("Picture");
    picture->setPicture(sym ? "pic_hsq1" : "pic_hsq2");
    // A small button showing the flange-loading picture; clicking it opens the large explanation
    // further down.
    picture->setFixedSize(28, 22);
    yesNo->addWidget(loadYes_);
    yesNo->addWidget(loadNo_);
    yesNo->addWidget(picture);
    f4->addLayout(yesNo);
    // Yes stores 0 and No stores 1 in FlangeLoadOff, through choose, so nothing is stored while
    // showRecord marks the options.
    loadYes_->setClickHandler([this] { choose([](Model& m) { m.profile.FlangeLoadOff = 0; }); });
    loadNo_->setClickHandler([this] { choose([](Model& m) { m.profile.FlangeLoadOff = 1; }); });
    // Only the symmetric dialog has the load box; loadFrame_ stays null otherwise, which
    // showRecord checks.
    if (sym) {
        loadFrame_ = new platform::Frame;
        loadFrame_->setObjectName("frame_loading");
        auto* lf = new QGridLayout(loadFrame_);
        lf->setContentsMargins(2, 2, 2, 2);
        lf->addWidget(new QLabel("Max loading on one flange (%):"), 0, 0, 1, 3);
        auto* iload = new platform::InputBox;
        iload->setObjectName("iload");
        iload->setFixedWidth(40);
        lf->addWidget(iload, 1, 0);
        lf->addWidget(new QLabel("(50-90%)"), 1, 1);
        lf->setColumnStretch(2, 1);
        f4->addWidget(loadFrame_);
        // The box's range comes from kFlangeLoadPct; the "(50-90%)" label beside it is only text.
        NumberField load = LimitedField(iload, "##0", FieldType::Single, input_limits::kFlangeLoadPct);
        load.get = [](const Model& m) { return m.dims.MaxFlangeLoadPct; };
        load.set = [](Model& m, double v) { m.dims.MaxFlangeLoadPct = float(v); };
        // Enter in the load box moves the focus to the h box.
        load.enter = [this] { return static_cast<QWidget*>(findChild<platform::InputBox*>("isth")); };
        // The load field lives in loadField_, not in fields(), so its commit is done by the
        // lost-focus handler below.
        loadField_.add(load);
        iload->setLostFocusHandler([this, iload] {
            // The field was added to loadField_ just above, so find returns it. Its outcome goes
            // back to the box, and only an accepted value refreshes the dialog through
            // showAfterChecks.
            const platform::LostFocusOutcome outcome = loadField_.commit(*loadField_.find(iload));
            if (outcome == platform::LostFocusOutcome::Accepted) showAfterChecks();
            return outcome;
        });
    }
    auto* frame5 = new platform::Frame("Upgrade section class if Class 3 web (Ch 6.2.2.24)");
    frame5->setObjectName("Frame5");
    auto* f5 = new QHBoxLayout(frame5);
    upgradeYes_ = new platform::OptionButton("Yes");
    upgradeYes_->setObjectName("OptClass23Y");
    upgradeNo_ = new platform::OptionButton("No");
    upgradeNo_->setObjectName("OptClass23N");
    f5->addWidget(upgradeYes_);
    f5->addWidget(upgradeNo_);
    upgradeYes_->setClickHandler([this] { choose([](Model& m) { m.profile.NoClassUpgrade = 0; }); });
    // Yes stores 0 and No stores 1 in NoClassUpgrade, again through choose.
    upgradeNo_->setClickHandler([this] { choose([](Model& m) { m.profile.NoClassUpgrade = 1; }); });
    // A right click on the upgrade frame offers the other profiles.
    if (owner)
        if (auto* menu = owner->findChild<QMenu*>("mnustiff")) platform::AttachPopupMenu(frame5, menu);
    // The option frames keep their captions whole.
    for (QWidget* f : {static_cast<QWidget*>(frame4), static_cast<QWidget*>(frame5)})
        f->setMinimumWidth(f->fontMetrics().horizontalAdvance(static_cast<platform::Frame*>(f)->title()) + 24);
    // frame4 goes to index 0 and frame5 to index 1, so both sit above what the column already
    // held.
    panelColumn()->insertWidget(0, frame4);
    panelColumn()->insertWidget(1, frame5);

    // Properties: two columns.
    const char* props[][2] = {{"A =", "osta"},         {"Iy =", "ostiy"},  {"Wel,yt =", "ostwelyt"}, {"Wel,yb =", "ostwelyb"},
                              {"ez =", "ostezel"},     {"ez =", "ostezpl"}, {"g =", "ostg"},         {"S =", "ostf"}};
    // Eight values in two columns of four: row i % 4, column 2 * (i / 4); i = 5 (the plastic ez)
    // goes to row 1, column 2.
    for (int i = 0; i < 8; ++i) addValueRow(propertyGrid(), i % 4, 2 * (i / 4), props[i][0], props[i][1]);
    // Capacity: a column for each flange in compression.
    QGridLayout* cap = capacityGrid();
    // Row 0 holds the two headers over value columns 1 and 3.
    cap->addWidget(new QLabel("Top flange in compression"), 0, 1);
    cap->addWidget(new QLabel("Bottom flange in compression"), 0, 3);
    const char* rows[][3] = {{"Cross Section Class:", "osectionclass2", "osectionclass1"},
                             {"Weff,yt =", "ostweffy2t", "ostweffy1t"},
                             {"Weff,yb=", "ostweffy2b", "ostweffy1b"},
                             {"Wply =", "ostwply2", "ostwply1"},
                             {"My,Rd =", "omycrd2", "omycrd1"}};
    // The names ending in 2 go under the top flange and those ending in 1 under the bottom; the
    // right-hand rows have an empty caption and use the left row's.
    for (int r = 0; r < 5; ++r) {
        addValueRow(cap, r + 1, 0, rows[r][0], rows[r][1]);
        addValueRow(cap, r + 1, 2, "", rows[r][2]);
    }
    // The shear resistance does not depend on the flange, so it takes one row, row 6, in the left
    // column.
    addValueRow(cap, 6, 0, "Vc,z,Rd =", "ovrzd");

    // The explanation of the flange loading, over the dialog until it is clicked.
    pichsq_ = new platform::PictureBox(this);
    pichsq_->setObjectName("Pichsq");
    pichsq_->setAutoSize(true);
    pichsq_->SetPicture(sym ? "pic_hsq1L" : "pic_hsq2L");
    pichsq_->hide();
    pichsq_->setClickHandler([this] { pichsq_->hide(); });
    picture->setClickHandler([this] {
        // Centred across the dialog, with its top 0.2 of its height above the middle. A 600 x 600
        // dialog and a 500 x 400 picture give x = 50 and y = 220; raise keeps it above the other
        // children.
        pichsq_->move(width() / 2 - pichsq_->width() / 2, height() / 2 - int(0.2 * pichsq_->height()));
        pichsq_->raise();
        pichsq_->show();
    });
    showRecord();
}

void HsqProfileDialog::choose(const std::function<void(Model&)>& store) {
    // Click handlers that run while showRecord marks the options find showing_ set and store
    // nothing.
    if (!showing_) calculate(store);
}

void HsqProfileDialog::showRecord() {
    const Model& m = session().model();
    // Code 24 reads P24; every other code reads P25.
    const HsqDialogDisplay& d = code() == 24 ? m.display->P24 : m.display->P25;
    // The options as stored (a value that is neither selects neither button).
    const auto select = [](platform::OptionButton* yes, platform::OptionButton* no, int16_t v, int16_t yesValue) {
        // Qt does not let an auto-exclusive button uncheck the checked one, so exclusivity is off
        // while both are set. With yesValue 0, v = 0 marks Yes, v = 1 marks No, and v = 2 leaves
        // both unmarked.
        yes->setAutoExclusive(false);
        no->setAutoExclusive(false);
        yes->setValue(v == yesValue);
        no->setValue(v == 1 - yesValue);
        yes->setAutoExclusive(true);
        no->setAutoExclusive(true);
    };
    showing_ = true;
    select(loadYes_, loadNo_, m.profile.FlangeLoadOff, 0);
    select(upgradeYes_, upgradeNo_, m.profile.NoClassUpgrade, 0);
    showing_ = false;
    // The load frame shows for any FlangeLoadOff other than 1, including values that mark neither
    // option.
    if (loadFrame_) loadFrame_->setVisible(m.profile.FlangeLoadOff != 1);
    // The flange-load box belongs to loadField_, so it is refreshed through that table rather than
    // with the dialog's other fields.
    loadField_.show();
    const std::pair<const char*, const std::string*> labels[] = {
        {"osta", &d.Osta},         {"ostiy", &d.Ostiy},       {"ostwelyt", &d.Ostwelyt},
        {"ostwelyb", &d.Ostwelyb}, {"ostezel", &d.Ostezel},   {"ostezpl", &d.Ostezpl},
        {"ostg", &d.Ostg},         {"ostf", &d.Ostf},         {"osectionclass2", &d.Osectionclass2},
        {"osectionclass1", &d.Osectionclass1},                {"ostweffy2t", &d.Ostweffy2t},
        {"ostweffy2b", &d.Ostweffy2b}, {"ostweffy1t", &d.Ostweffy1t}, {"ostweffy1b", &d.Ostweffy1b},
        {"ostwply2", &d.Ostwply2}, {"ostwply1", &d.Ostwply1}, {"omycrd2", &d.Omycrd2},
        {"omycrd1", &d.Omycrd1},   {"ovrzd", &d.Ovrzd}};
    // Names that value() does not return are skipped.
    for (const auto& [name, text] : labels)
        if (QLabel* l = value(name)) l->setText(QString::fromStdString(*text));
}

}  // namespace velkona::ui
