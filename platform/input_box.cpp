#include "platform/input_box.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

#include "platform/controls.h"

namespace velkona::platform {

namespace {

// The box whose lost-focus handler is running. While it is set, no other box runs its
// handler: the focus that the handler sends back must not trigger another one.
InputBox* g_handling = nullptr;

bool LeavesTheWindowOnly(Qt::FocusReason reason) {
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
           reason == Qt::MenuBarFocusReason;
}

}  // namespace

InputBox::InputBox(QWidget* parent) : QLineEdit(parent) { setHighlighted(false); }

QColor InputBox::focusColor() { return QColor(0, 255, 0); }
QColor InputBox::acceptedColor() { return QColor(255, 255, 255); }

void InputBox::setEnterTarget(QWidget* next) {
    QPointer<QWidget> target(next);
    setEnterTarget([target]() -> QWidget* { return target.data(); });
}

void InputBox::setEnterTarget(std::function<QWidget*()> next) {
    enterTarget_ = std::move(next);
    hasEnterTarget_ = true;
}

bool InputBox::isHighlighted() const { return palette().color(QPalette::Base) == focusColor(); }

void InputBox::setHighlighted(bool on) {
    QPalette p = palette();
    p.setColor(QPalette::Base, on ? focusColor() : acceptedColor());
    p.setColor(QPalette::Text, Qt::black);
    setPalette(p);
}

void InputBox::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    if (gotFocus_) gotFocus_();
    setHighlighted(true);
    if (selectOnFocus_) {
        // Deferred: the mouse press that gave the focus would clear a selection made now.
        QTimer::singleShot(0, this, [this] {
            if (hasFocus()) selectAll();
        });
    }
}

void InputBox::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    if (LeavesTheWindowOnly(e->reason())) return;
    if (!isVisible()) {
        // Hidden with the focus (a section change hid it): left, though its value is not read.
        setHighlighted(false);
        return;
    }
    if (g_handling) {
        // The focus is being sent back to the box whose handler runs: pass through quietly.
        setHighlighted(false);
        return;
    }
    if (!lostFocus_) {
        setHighlighted(false);
        return;
    }
    g_handling = this;
    QPointer<InputBox> self(this);
    const LostFocusOutcome outcome = lostFocus_();
    if (self) {
        switch (outcome) {
        case LostFocusOutcome::Accepted: setHighlighted(false); break;
        case LostFocusOutcome::Kept: break;
        case LostFocusOutcome::Rejected:
            setHighlighted(true);
            // A message box may have taken the activation: take it back with the focus.
            if (!isActiveWindow()) window()->activateWindow();
            setFocus(Qt::OtherFocusReason);
            break;
        }
    }
    g_handling = nullptr;
}

void InputBox::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        if (!hasEnterTarget_) {
            focusNextChild();
            return;
        }
        MoveFocusTo(enterTarget_ ? enterTarget_() : nullptr);
        return;
    }
    QLineEdit::keyPressEvent(e);
}

}  // namespace velkona::platform
