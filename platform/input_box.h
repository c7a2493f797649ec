#pragma once
// The input box of every window: a one-line text box that
//  - turns green (red 0, green 255, blue 0) when it gets the focus, selecting its whole text
//    when it is a numeric box, so that typing replaces it;
//  - moves the focus on when Enter is pressed (the key never reaches the box);
//  - on losing the focus to another control runs its lost-focus handler, which parses, stores
//    and checks the value: Accepted turns the box white; Rejected leaves it green and puts
//    the focus back into it, once (the control that the focus was leaving to runs no handler
//    of its own meanwhile, so two boxes with bad values cannot send the focus back and forth);
//    Kept leaves it green and lets the focus go on.
// Switching to another window or a menu, or a message box appearing, is not losing the focus.
#include <QLineEdit>
#include <functional>

namespace velkona::platform {

enum class LostFocusOutcome { Accepted, Rejected, Kept };

class InputBox : public QLineEdit {
    Q_OBJECT
public:
    explicit InputBox(QWidget* parent = nullptr);

    static QColor focusColor();     // green, &HFF00
    static QColor acceptedColor();  // white

    // Numeric boxes select their whole text on focus (the default); name boxes do not.
    void setSelectOnFocus(bool on) { selectOnFocus_ = on; }

    // Where Enter sends the focus. Without a target: the next control in the tab order. A
    // target function that returns nullptr keeps the focus in the box.
    void setEnterTarget(QWidget* next);
    void setEnterTarget(std::function<QWidget*()> next);

    // Runs on gaining the focus, before the box turns green.
    void setGotFocusHandler(std::function<void()> handler) { gotFocus_ = std::move(handler); }
    // Runs on losing the focus to another control of the program. Without a handler the box
    // simply turns white.
    void setLostFocusHandler(std::function<LostFocusOutcome()> handler) {
        lostFocus_ = std::move(handler);
    }

    // Whether the box shows the focus colour.
    bool isHighlighted() const;
    // Sets the background: the focus colour or white.
    void setHighlighted(bool on);

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool selectOnFocus_ = true;
    bool hasEnterTarget_ = false;
    std::function<QWidget*()> enterTarget_;
    std::function<void()> gotFocus_;
    std::function<LostFocusOutcome()> lostFocus_;
};

}  // namespace velkona::platform
