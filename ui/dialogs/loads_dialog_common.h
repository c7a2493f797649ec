#pragma once
// Pieces shared by the loads dialog and the end-force dialog: the switch of the member's
// input mode, focus moves that pass over hidden and disabled boxes, the fixed sketches of
// the member, and the dialogs' captions.
#include <QWidget>
#include <functional>

#include "model/model.h"
#include "ui/field_table.h"

namespace velkona::ui {

// The member's two input modes: the loads of the loads dialog, or the end forces of the
// end-force dialog.
enum class InputMode { Loads, EndForces };

// Puts the member into `mode` when it is in the other one, and notes the switch for the
// results text. Looking at a dialog never switches: its OK and a value changed in it do.
// The support stays as the user chose it: it is the project's, in either mode.
void UseInputMode(Model& m, InputMode mode);

// `f` whose store also puts the member into `mode`, when the value stored differs from the
// one the model held (a box left as it was switches nothing).
NumberField SwitchingTo(InputMode mode, NumberField f);

// Whether the focus may go to `w`: shown within its window and enabled.
bool CanTakeFocus(const QWidget* w);

// From `from`, follows `step` until a box that can take the focus; nullptr when the walk comes
// back to `from` or ends (the focus then stays where it is). A step of nullptr ends the walk.
QWidget* NextFocusable(QWidget* from, const std::function<QWidget*(QWidget*)>& step);

// A fixed sketch of the member, drawn to the size of the box.
class MemberSketch : public QWidget {
    Q_OBJECT
public:
    enum class Kind {
        Beam,         // simply supported member with a line load (loads dialog, top)
        EndForces,    // member with its end moments and shears (end-force dialog)
        Axial,        // member under an axial force
        Uniform,      // uniform line load over the whole length
        Point,        // a point force and a point moment at x
        Trapezoidal,  // a partial trapezoidal load from x1 to x2
    };
    explicit MemberSketch(Kind kind, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Kind kind_;
};

}  // namespace velkona::ui
