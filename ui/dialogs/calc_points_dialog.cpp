/*
 * Builds the calculation-points window: option buttons choose automatic or characteristic points,
 * the count 1..3 and an absolute or relative display, and three input boxes edit CalcPointX[1..3].
 * Each click writes one member setting through session_.change. refresh, registered as a
 * refresher, rereads the model and sets the buttons, the box texts and which boxes show, with the
 * buttons' signals blocked. A box commits through FieldTable with a NumberField that pointField
 * builds for the current mode, so the stored positions stay in metres whichever mode shows them.
 */
#include "ui/dialogs/calc_points_dialog.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "model/vbformat.h"
#include "platform/controls.h"
#include "platform/input_box.h"

namespace velkona::ui {

namespace {

// Sets the object name and returns the same widget, so it can be named where it is created.
template <class T>
T* Named(T* w, const QString& name) {
    w->setObjectName(name);
    return w;
}

// A cell of the small table of points, drawn with lines.
QLabel* Cell(const QString& text, bool head = false) {
    auto* l = new QLabel(text);
    l->setFrameShape(QFrame::Box);
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumWidth(44);
    if (head) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

}  // namespace

CalcPointsDialog::CalcPointsDialog(Session& session, QWidget* owner)
    : QWidget(owner, Qt::Window), session_(session), fields_(session) {
    setWindowTitle("Section Control - calculation points");
    auto* column = new QVBoxLayout(this);

    // The doubled ampersand shows as one.
    cp0_ = Named(new platform::OptionButton("11 even distributed points && Max/Min My/Mz "), "cp_0");
    cp1_ = Named(new platform::OptionButton("Characteristic points"), "cp_1");
    auto* choice = new QWidget;
    auto* choiceLayout = new QVBoxLayout(choice);
    choiceLayout->setContentsMargins(0, 0, 0, 0);
    choiceLayout->addWidget(cp0_);
    choiceLayout->addWidget(cp1_);
    column->addWidget(choice);

    frCp_ = Named(new platform::Frame("Characteristic points (CP)"), "fr_cp");
    // The frame's own mouse presses go through eventFilter below.
    frCp_->installEventFilter(this);
    auto* frame = new QGridLayout(frCp_);
    auto* number = new QWidget;
    auto* numberLayout = new QHBoxLayout(number);
    numberLayout->setContentsMargins(0, 0, 0, 0);
    numberLayout->addWidget(new QLabel("Number of Points:"));
    for (int n = 1; n <= 3; ++n) {
        // count_ and icp_ are indexed 1..3, and slot 0 stays null.
        count_[n] = Named(new platform::OptionButton(QString::number(n)), QString("no_cp%1").arg(n));
        numberLayout->addWidget(count_[n]);
    }
    numberLayout->addStretch();
    frame->addWidget(number, 0, 0, 1, 2);

    auto* table = new QGridLayout;
    table->setSpacing(0);
    table->addWidget(Cell("Point", true), 0, 0);
    table->addWidget(Cell("X", true), 0, 1);
    for (int i = 1; i <= 3; ++i) {
        table->addWidget(Cell(QString("CP%1").arg(i)), i, 0);
        icp_[i] = Named(new platform::InputBox, QString("icp%1").arg(i));
        icp_[i]->setFixedWidth(70);
        icp_[i]->setAlignment(Qt::AlignRight);
        table->addWidget(icp_[i], i, 1);
        // Keeps the place of a hidden box, so that the labels stay where they are.
        QSizePolicy keep = icp_[i]->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        icp_[i]->setSizePolicy(keep);
    }
    frame->addLayout(table, 1, 0, Qt::AlignTop);

    auto* coordinate = Named(new platform::Frame("Coordinate"), "Frame2");
    auto* coordinateLayout = new QVBoxLayout(coordinate);
    absolute_ = Named(new platform::OptionButton("Absolute (m)"), "cpabsolute");
    relative_ = Named(new platform::OptionButton("Relative (x/L)"), "cprelative");
    coordinateLayout->addWidget(absolute_);
    coordinateLayout->addWidget(relative_);
    frame->addWidget(coordinate, 1, 1, Qt::AlignTop);
    column->addWidget(frCp_);

    auto* bottom = new QHBoxLayout;
    pic1_ = Named(new QWidget, "pic1");
    pic1_->setFixedSize(40, 24);
    // StrongFocus lets this small widget take the focus away from a box being edited.
    pic1_->setFocusPolicy(Qt::StrongFocus);
    ok_ = Named(new platform::CommandButton("OK"), "ok");
    bottom->addWidget(pic1_);
    bottom->addStretch();
    bottom->addWidget(ok_);
    bottom->addStretch();
    column->addLayout(bottom);
    column->addStretch();

    cp0_->setClickHandler([this] { session_.change([](Model& m) { m.member.CalcPointsOn = 0; }); });
    cp1_->setClickHandler([this] { session_.change([](Model& m) { m.member.CalcPointsOn = 1; }); });
    for (int n = 1; n <= 3; ++n)
        count_[n]->setClickHandler(
            [this, n] { session_.change([n](Model& m) { m.member.CalcPointsCount = static_cast<int16_t>(n); }); });
    // Only the display changes: the positions are stored in m either way.
    absolute_->setClickHandler(
        [this] { session_.change([](Model& m) { m.member.CalcPointsRelative = 0; }, After::Nothing); });
    relative_->setClickHandler(
        [this] { session_.change([](Model& m) { m.member.CalcPointsRelative = 1; }, After::Nothing); });
    for (int i = 1; i <= 3; ++i) {
        icp_[i]->setSelectOnFocus(true);
        // The field is built when the box loses focus, so the limits and the conversion of the
        // mode in force at that moment apply.
        icp_[i]->setLostFocusHandler([this, i] { return fields_.commit(pointField(i)); });
        // Enter walks 1 to 2 to 3 and back to 1, and goes to OK when the next box is hidden: with
        // a count of 2, Enter in box 2 goes to OK.
        icp_[i]->setEnterTarget([this, i]() -> QWidget* {
            if (i == 3) return icp_[1];
            return icp_[i + 1]->isVisible() ? static_cast<QWidget*>(icp_[i + 1]) : ok_;
        });
    }
    ok_->setClickHandler([this] { close(); });

    session_.addRefresher(this, [this] { refresh(); });
    refresh();
}

NumberField CalcPointsDialog::pointField(int i) const {
    const bool relative = session_.model().member.CalcPointsRelative != 0;
    const size_t k = static_cast<size_t>(i);
    NumberField f;
    f.box = icp_[k];
    f.format = "#0.000";
    if (relative) {
        f.min = 0;
        f.max = 1;
        f.limitText = " 0 <= x <= 1 ";
        // Relative shows x over the member length: 1.5 m on a 6 m member shows 0.250, and typing
        // 0.5 stores 3.0 m.
        f.get = [k](const Model& m) { return double(m.member.CalcPointX[k]) / double(m.member.MemberLength); };
        f.set = [k](Model& m, double v) {
            m.member.CalcPointX[k] = static_cast<float>(double(m.member.MemberLength) * v);
        };
    } else {
        f.min = 0;
        // The absolute upper limit is the member length as it is when the field is built.
        f.max = session_.model().member.MemberLength;
        f.limitText = " 0 < x <= l ";
        f.get = [k](const Model& m) { return double(m.member.CalcPointX[k]); };
        f.set = [k](Model& m, double v) { m.member.CalcPointX[k] = static_cast<float>(v); };
    }
    return f;
}

void CalcPointsDialog::refresh() {
    const MemberSettings& s = session_.model().member;
    // The buttons' signals are blocked while their states are made to follow the model.
    const QSignalBlocker b0(cp0_), b1(cp1_), ba(absolute_), br(relative_);
    // A CalcPointsOn other than 0 or 1 leaves the frame and both buttons as they were.
    if (s.CalcPointsOn == 0) {
        frCp_->hide();
        cp0_->setValue(true);
    } else if (s.CalcPointsOn == 1) {
        frCp_->show();
        cp1_->setValue(true);
    }
    (s.CalcPointsRelative != 0 ? relative_ : absolute_)->setValue(true);
    for (int i = 1; i <= 3; ++i) {
        if (icp_[i]->hasFocus()) continue;  // may hold a refused text being corrected
        // Each box is formatted in its current mode, with three decimals.
        const NumberField f = pointField(i);
        icp_[i]->setText(QString::fromStdString(vb::Format(f.get(session_.model()), f.format)));
    }
    // A count of 1 or 2 is kept, and any other stored value shows as 3.
    const int count = s.CalcPointsCount == 1 || s.CalcPointsCount == 2 ? s.CalcPointsCount : 3;
    {
        const QSignalBlocker c1(count_[1]), c2(count_[2]), c3(count_[3]);
        count_[count]->setValue(true);
    }
    // Box 1 always shows, and hidden boxes keep their place because of the size policy set above.
    icp_[2]->setVisible(count >= 2);
    icp_[3]->setVisible(count >= 3);
    icp_[1]->show();
    // The window shrinks or grows to fit as the frame or the boxes are hidden or shown.
    adjustSize();
}

bool CalcPointsDialog::eventFilter(QObject* o, QEvent* e) {
    // A click on the frame's background takes in a box being edited.
    if (o == frCp_ && e->type() == QEvent::MouseButtonPress) pic1_->setFocus(Qt::MouseFocusReason);
    // The press is still passed on, so the frame handles it as usual.
    return QWidget::eventFilter(o, e);
}

}  // namespace velkona::ui
