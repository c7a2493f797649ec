#pragma once
// The dimension dialog of the welded box with equal flanges ("p23"): the shared profile
// dialog frame with the five dimensions h, b, a, tw and tf, the weld option that chooses the
// buckling curve, and the explanation of that option in a picture that a click hides.
#include "ui/profiles/profile_dialog_frame.h"

namespace velkona::platform {
class OptionButton;
}

namespace velkona::ui {

class WeldedBoxDialog : public ProfileDialogFrame {
    Q_OBJECT
public:
    WeldedBoxDialog(Session& session, QWidget* owner);

protected:
    void showRecord() override;

private:
    void chooseWeld(int16_t option);
    void showExplanation();

    platform::OptionButton *weldYes_ = nullptr, *weldNo_ = nullptr;
    platform::PictureBox* picbox_ = nullptr;
    bool showing_ = false;  // the options are being set from the record, not chosen
};

}  // namespace velkona::ui
