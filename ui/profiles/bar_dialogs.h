#pragma once
// The dimension dialogs of the flat bar ("p28", "Flatbar") and the tube ("p31", "Tube") on
// the shared profile dialog frame: two boxes that Enter alternates, the tube's manufacture.
#include "ui/profiles/profile_dialog_frame.h"

namespace velkona::platform {
class OptionButton;
}

namespace velkona::ui {

class FlatbarDialog final : public ProfileDialogFrame {
    Q_OBJECT
public:
    FlatbarDialog(Session& session, QWidget* owner);

protected:
    void showRecord() override;
};

class TubeDialog final : public ProfileDialogFrame {
    Q_OBJECT
public:
    TubeDialog(Session& session, QWidget* owner);

protected:
    void showRecord() override;

private:
    platform::OptionButton* hot_ = nullptr;
    platform::OptionButton* cold_ = nullptr;
};

}  // namespace velkona::ui
