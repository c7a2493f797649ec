#pragma once
// The natural-frequency window ("Modal_ns"): the mode-shape strip of the support case, the
// first three frequencies with their periods and the vibrating mass, as the last
// calculation left them. Each calculation clears them first and computes them only when it
// gets through the checks with modal analysis on and supports that are not springs; after a
// failed calculation the window says there are none, never showing an earlier member's. A
// click anywhere closes it.
#include <QWidget>

#include "analysis/modal.h"
#include "ui/session.h"

class QLabel;

namespace velkona::ui {

class ModalWindow : public QWidget {
    Q_OBJECT
public:
    explicit ModalWindow(Session& session, QWidget* owner = nullptr);

    static constexpr const char* kNoFrequencies = Modal::kNoFrequencies;

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    void refresh();
    void fitTexts();

    Session& session_;
    QLabel* picture_ = nullptr;
    QLabel *mod1_ = nullptr, *mod2_ = nullptr, *mod3_ = nullptr, *massa_ = nullptr;
    int shownStrip_ = -2;
};

}  // namespace velkona::ui
