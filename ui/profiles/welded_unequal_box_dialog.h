#pragma once
// The dimension dialog of the welded box with unequal flanges ("p27"): the shared profile
// dialog frame with the seven dimensions h, b1, b2, c, tw, tf1, tf2, the section properties,
// and the classes and resistances for each flange in compression. Centred on the screen when
// it is created.
#include "ui/profiles/profile_dialog_frame.h"

namespace velkona::ui {

class WeldedUnequalBoxDialog : public ProfileDialogFrame {
    Q_OBJECT
public:
    WeldedUnequalBoxDialog(Session& session, QWidget* owner);

protected:
    void showRecord() override;
};

}  // namespace velkona::ui
