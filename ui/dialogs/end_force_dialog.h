#pragma once
// The end-force dialog ("Endforce"): the member checked from given internal forces at its two
// ends instead of from loads. Looking at it changes nothing; its OK, or an end force changed
// in it, puts the member into end-force mode (UseInputMode), and every accepted box
// recalculates at once.
#include <QWidget>
#include <array>

#include "platform/controls.h"
#include "platform/input_box.h"
#include "ui/field_table.h"

namespace velkona::ui {

class EndForceDialog : public QWidget {
    Q_OBJECT
public:
    EndForceDialog(Session& session, QWidget* owner);

    // The window's refresh: the nine end values as the model holds them, and the groups the
    // section type takes.
    void fillEndForces();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void activated();
    void okClicked();
    QWidget* enterTarget(int box) const;

    Session& session_;
    FieldTable fields_;
    // In the order of the arrow keys' ring: N, My1, My2, Vz1, Vz2, Mz1, Mz2, Vy1, Vy2.
    std::array<platform::InputBox*, 9> boxes_{};
    QWidget* fr310_ = nullptr;  // My and Vz
    QWidget* fr311_ = nullptr;  // Mz and Vy
    platform::CommandButton* ok_ = nullptr;
};

}  // namespace velkona::ui
