#pragma once
// The dimension dialogs of the HSQ beams, p24 (symmetric flanges) and p25 (non-symmetric):
// the dimensions, the flange-loading and class-3-web-upgrade options, the explanation picture
// of the flange loading, and the properties, classes and resistances for both directions of
// bending.
#include "ui/profiles/profile_dialog_frame.h"

namespace velkona::platform {
class OptionButton;
}

namespace velkona::ui {

class HsqProfileDialog : public ProfileDialogFrame {
    Q_OBJECT
public:
    // `code` 24 or 25.
    HsqProfileDialog(Session& session, int16_t code, QWidget* owner);

protected:
    void showRecord() override;

private:
    void choose(const std::function<void(Model&)>& store);

    FieldTable loadField_;
    platform::OptionButton *loadYes_ = nullptr, *loadNo_ = nullptr, *upgradeYes_ = nullptr, *upgradeNo_ = nullptr;
    QWidget* loadFrame_ = nullptr;
    platform::PictureBox* pichsq_ = nullptr;
    bool showing_ = false;  // the options are being set from the model, not chosen
};

}  // namespace velkona::ui
