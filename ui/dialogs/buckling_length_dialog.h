#pragma once
// The buckling-length windows, one per axis ("bucklingy", "bucklingz"): five picture buttons
// choose the flexural buckling length factor of that axis (2.0, 1.0, 0.7, 0.5, or none), the
// chosen one shown pressed; the window stays open after a choice.
#include <QWidget>
#include <array>

#include "ui/session.h"

namespace velkona::platform {
class CommandButton;
}

namespace velkona::ui {

class BucklingLengthDialog : public QWidget {
    Q_OBJECT
public:
    // `axis` 'y' or 'z'.
    BucklingLengthDialog(Session& session, char axis, QWidget* owner = nullptr);

    // The factor an option (1..5) stores; 0.001 means no flexural buckling about the axis.
    static float factorOf(int option);

protected:
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void choose(int option);
    void refresh();
    void focusStoredOption();
    int storedOption() const;

    Session& session_;
    char axis_;
    std::array<platform::CommandButton*, 6> option_{};  // 1..5 (and the hidden 6 about y)
};

}  // namespace velkona::ui
