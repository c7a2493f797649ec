#pragma once
// The dimension dialog of the welded I with equal flanges ("p21"): the shared profile dialog
// frame with the four plate dimensions h, b, tw and tf typed in boxes.
#include "ui/profiles/profile_dialog_frame.h"

namespace velkona::ui {

class WeldedIDialog : public ProfileDialogFrame {
    Q_OBJECT
public:
    WeldedIDialog(Session& session, QWidget* owner);

protected:
    void showRecord() override;
};

}  // namespace velkona::ui
