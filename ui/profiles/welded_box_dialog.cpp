#include "ui/profiles/welded_box_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "model/display/display.h"
#include "model/profile_type.h"
#include "model/vberror.h"
#include "model/velkonabas.h"
#include "platform/controls.h"
#include "platform/input_box.h"
#include "platform/picture_box.h"

namespace velkona::ui {

using platform::LostFocusOutcome;

namespace {

FrameDesign BoxDesign() {
    FrameDesign d;
    d.fr2 = {6000, 3645};  // room for the weld frame beside the five boxes
    d.fr3 = {8805, 2085};
    d.fr4 = {8805, 1785};
    return d;
}

// A plate dimension of the box: format, lower limit and its message.
NumberField Dimension(float FamilyDimensions::*field, const char* format, double min, const char* limitText) {
    NumberField f{nullptr, format, FieldType::Single, min, 1e9, limitText};
    f.get = [field](const Model& m) { return double(m.dims.*field); };
    f.set = [field](Model& m, double v) { m.dims.*field = float(v); };
    return f;
}

// The webs must leave a flange between them: a < b/2 - tw, the bound taken in single
// precision as stored.
float WebBound(const Model& m) { return vb::ToSingle(m.dims.BoxB / 2.0 - m.dims.BoxTw); }

}  // namespace

WeldedBoxDialog::WeldedBoxDialog(Session& session, QWidget* owner)
    : ProfileDialogFrame(session, kBox, "Box - Double symmetric", "p23i", BoxDesign(), owner) {
    setObjectName("p23");
    addDimensionBox("isth", "h =", Dimension(&FamilyDimensions::BoxH, "##0", 20, " h >= 20 "));
    platform::InputBox* b = addDimensionBox("istb1", "b =", Dimension(&FamilyDimensions::BoxB, "##0", 5, " b >= 5 "));
    NumberField aField = Dimension(&FamilyDimensions::BoxA, "##0", 0, " a >= 0 ");
    aField.relation = [](const Model& m, double v) {
        return m.dims.BoxB >= 5 && float(v) >= WebBound(m) ? std::string(" a < b/2-tw ") : std::string();
    };
    platform::InputBox* a = addDimensionBox("ista", "a =", aField);
    addDimensionBox("isttw", "tw =", Dimension(&FamilyDimensions::BoxTw, "##0.0", 0.1, " tw >= 0.1 "));
    addDimensionBox("isttf", "tf =", Dimension(&FamilyDimensions::BoxTf, "##0.0", 0.1, " tf >= 0.1 "));
    // With a stored b below its own limit (a project file may hold one) there is no width to
    // measure a against: an a that does not fit sends the user to b without a message and is
    // not stored.
    a->setLostFocusHandler([this, a, b] {
        const Model& m = this->session().model();
        if (m.dims.BoxB < 5) {
            std::string text = a->text().toStdString();
            try {
                const float v = velkonabas::ParseNumber(m, text);
                if (v >= 0 && v >= WebBound(m)) {
                    QTimer::singleShot(0, b, [b] { b->setFocus(); });
                    return LostFocusOutcome::Kept;
                }
            } catch (const vb::VbError&) {
                // unreadable: the shared handler says so
            }
        }
        const LostFocusOutcome outcome = fields().commit(*fields().find(a));
        if (outcome == LostFocusOutcome::Accepted) showAfterChecks();
        return outcome;
    });

    // The weld option, above the OK button: thick welds give curve c for a stocky box.
    auto* weld = new platform::Frame("Weldsize (buckling curves)");
    weld->setObjectName("Frame1");
    auto* grid = new QGridLayout(weld);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setVerticalSpacing(2);
    grid->addWidget(new QLabel("a>tw/2"), 0, 0, 1, 2);
    weldYes_ = new platform::OptionButton("Yes");
    weldYes_->setObjectName("oweld0");
    weldYes_->setToolTip("Based on Cold rolling");
    weldNo_ = new platform::OptionButton("No");
    weldNo_->setObjectName("oweld1");
    grid->addWidget(weldYes_, 1, 0);
    grid->addWidget(weldNo_, 2, 0);
    auto* small = new platform::PictureBox;
    small->setObjectName("picweld");
    small->setFixedSize(48, 40);
    small->setFitPicture(true);
    small->SetPicture("pic_weld");
    grid->addWidget(small, 1, 1, 2, 1, Qt::AlignCenter);
    auto* picture = new platform::CommandButton("Picture");
    picture->setObjectName("Picture");
    grid->addWidget(picture, 3, 0, 1, 2);
    weld->setMinimumWidth(weld->fontMetrics().horizontalAdvance(weld->title()) + 24);
    panelColumn()->insertWidget(0, weld);
    weldYes_->setClickHandler([this] { chooseWeld(0); });
    weldNo_->setClickHandler([this] { chooseWeld(1); });

    // The mass and surface values reach into the unit column, so that "2.600 m2/m" shows whole.
    for (const char* name : {"ostg", "ostf"}) {
        QLabel* v = value(name);
        const int row = name[3] == 'g' ? 41 : 42;
        dimensionRows()->removeWidget(v);
        dimensionRows()->addWidget(v, row, 1, 1, 2);
    }

    // The explanation of the weld option, over the dialog until it is clicked.
    picbox_ = new platform::PictureBox(this);
    picbox_->setObjectName("picbox");
    picbox_->setAutoSize(true);
    picbox_->SetPicture("pic_weld_info");
    picbox_->hide();
    picbox_->setClickHandler([this] { picbox_->hide(); });
    picture->setClickHandler([this] { showExplanation(); });
    showRecord();
}

void WeldedBoxDialog::chooseWeld(int16_t option) {
    if (!showing_) calculate([option](Model& m) { m.profile.BoxWeldOption = option; });
}

void WeldedBoxDialog::showExplanation() {
    picbox_->move(width() / 2 - picbox_->width() / 2, int(1.1 * (height() / 2 - picbox_->height() / 2)));
    picbox_->raise();
    picbox_->show();
}

void WeldedBoxDialog::showRecord() {
    const BoxDialogDisplay& d = session().model().display->P23;
    // The option as the record marks it; neither when it marks none.
    showing_ = true;
    if (d.WeldOption == 0) weldYes_->setValue(true);
    if (d.WeldOption == 1) weldNo_->setValue(true);
    showing_ = false;
    showProperties(d.section);
}

}  // namespace velkona::ui
