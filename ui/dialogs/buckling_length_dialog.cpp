/*
 * Builds one window per axis whose picture buttons write a buckling option and its factor into the
 * member settings through Session::change. refresh is registered with the session as a refresher
 * and presses the button whose number matches the stored option. Whenever the window is shown or
 * becomes active, focus moves to that button. The y window also makes a sixth, hidden button that
 * is never clicked or checked.
 */
#include "ui/dialogs/buckling_length_dialog.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "model/input_limits.h"
#include "platform/controls.h"

namespace velkona::ui {

float BucklingLengthDialog::factorOf(int option) {
    // Slot 0 is a filler, so an option indexes the table directly: option 3 gives 0.7f and option
    // 5 gives kNoBucklingFactor. Option 0, option 6 and any negative value give 0.
    static constexpr float kFactor[] = {0, 2.0f, 1.0f, 0.7f, 0.5f, input_limits::kNoBucklingFactor};
    return option >= 1 && option <= 5 ? kFactor[option] : 0.0f;
}

BucklingLengthDialog::BucklingLengthDialog(Session& session, char axis, QWidget* owner)
    : QWidget(owner, Qt::Window), session_(session), axis_(axis) {
    setWindowTitle(axis == 'y' ? "Buckling length factors - Y-axis" : "Buckling length factors - Z-axis");
    auto* column = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    column->addLayout(row);
    // The y window makes six buttons and the z window five, so option_[5] stays null for z.
    const int last = axis == 'y' ? 6 : 5;
    for (int n = 1; n <= last; ++n) {
        auto* b = new platform::CommandButton(QString(), this);
        // Names join the axis letter and the number, so the third z button is "buckling" followed
        // by "z3".
        b->setObjectName(QString("buckling%1%2").arg(axis).arg(n));
        // Every window draws the y pictures: the two axes' pictures are the same.
        b->setPicture(QString("bucklingy%1").arg(n));
        b->setCheckable(true);
        b->setMinimumSize(52, 72);
        if (n == 6) {
            b->hide();  // holds the picture of a factor typed by hand; no action
        } else {
            b->setClickHandler([this, n] { choose(n); });
            row->addWidget(b);
        }
        // Buttons are kept by option number minus one, and slot 5 is the hidden y button.
        option_[static_cast<size_t>(n - 1)] = b;
    }
    auto* ok = new platform::CommandButton("OK");
    ok->setObjectName("Command3");
    ok->setClickHandler([this] { close(); });
    column->addWidget(ok, 0, Qt::AlignHCenter);

    // The refresher is registered before the first refresh, so later model changes reach the
    // buttons too.
    session_.addRefresher(this, [this] { refresh(); });
    refresh();
}

void BucklingLengthDialog::changeEvent(QEvent* e) {
    // The current choice is shown by the focus whenever the window becomes active.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) focusStoredOption();
    QWidget::changeEvent(e);
}

void BucklingLengthDialog::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    focusStoredOption();
}

int BucklingLengthDialog::storedOption() const {
    const auto& s = session_.model().member;
    return axis_ == 'y' ? s.BucklingOptionY : s.BucklingOptionZ;
}

void BucklingLengthDialog::choose(int option) {
    const char axis = axis_;
    // The axis is copied into the change so that the stored lambda does not reach back through
    // this.
    session_.change([axis, option](Model& m) {
        auto& s = m.member;
        (axis == 'y' ? s.BucklingOptionY : s.BucklingOptionZ) = static_cast<int16_t>(option);
        (axis == 'y' ? s.BucklingFactorY : s.BucklingFactorZ) = factorOf(option);
    });
}

void BucklingLengthDialog::refresh() {
    const int stored = storedOption();
    // Only buttons 1 to 5 follow the model; a stored 0 or 6 leaves all of them unchecked.
    for (int n = 1; n <= 5; ++n) option_[static_cast<size_t>(n - 1)]->setChecked(n == stored);
}

void BucklingLengthDialog::focusStoredOption() {
    const int stored = storedOption();
    // A stored option outside 1..5 leaves the focus where it is.
    if (stored >= 1 && stored <= 5) platform::MoveFocusTo(option_[static_cast<size_t>(stored - 1)]);
}

}  // namespace velkona::ui
