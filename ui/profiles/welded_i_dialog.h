#pragma once
// The dimension dialogs of the welded I sections on the shared profile dialog frame: with
// equal flanges ("p21", the four plate dimensions h, b, tw and tf typed in boxes) and with
// unequal flanges ("p22", six boxes, classes and resistances for each flange in compression).
#include "ui/profiles/profile_dialog_frame.h"

namespace velkona::ui {

class WeldedIDialog : public ProfileDialogFrame {
    Q_OBJECT
public:
    WeldedIDialog(Session& session, QWidget* owner);

protected:
    void showRecord() override;
};

class MonoIDialog : public ProfileDialogFrame {
    Q_OBJECT
public:
    MonoIDialog(Session& session, QWidget* owner);

protected:
    void showRecord() override;
};

}  // namespace velkona::ui
