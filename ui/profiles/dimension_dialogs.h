#pragma once
// The profile dialogs of the families given by dimensions or typed properties: the general
// profile (p41) and the T section (p26), both on the shared profile dialog frame.
#include <array>

#include "ui/profiles/profile_dialog_frame.h"

namespace velkona::platform {
class OptionButton;
}

namespace velkona::ui {

// "General profile (welded)": the designation, the twelve typed properties and the three
// classes. It shows only its inputs, keeps its places on activation, always shows the
// stock picture and stays open when another window takes the focus.
class GeneralProfileDialog final : public ProfileDialogFrame {
    Q_OBJECT
public:
    GeneralProfileDialog(Session& session, QWidget* owner);

protected:
    void showRecord() override;
    void storeOnActivation(Model& m) override;

private:
    // One pair of class options: 1 stands for "1-2", 3 for "3".
    struct ClassPair {
        platform::OptionButton* one = nullptr;
        platform::OptionButton* three = nullptr;
    };
    std::array<ClassPair, 3> classes_{};
};

// "T": the four dimensions, the properties, the class in compression and the axial
// resistances.
class TeeDialog final : public ProfileDialogFrame {
    Q_OBJECT
public:
    TeeDialog(Session& session, QWidget* owner);

protected:
    void showRecord() override;
};

}  // namespace velkona::ui
