#pragma once
// The lateral-torsional buckling window ("vipping"): LTB length factor, lateral restraints,
// load level with za, curve method, hand-typed moment factors and the alternative C1; it
// shows the factors used and the buckling resistance moment of the last calculation. Two help
// pictures widen it to the right; closing a picture returns it to its base width.
#include <QWidget>
#include <array>

#include "ui/field_table.h"
#include "ui/session.h"
#include "ui/window_registry.h"

class QLabel;

namespace velkona::platform {
class CheckBox;
class ComboBox;
class CommandButton;
class Frame;
class InputBox;
class OptionButton;
class PictureOptionButton;
}  // namespace velkona::platform

namespace velkona::ui {

class VippingDialog : public QWidget {
    Q_OBJECT
public:
    VippingDialog(Session& session, WindowRegistry& windows, QWidget* owner = nullptr);

    // The dialog width fixed at the last activation, in pixels.
    int baseWidth() const { return baseWidth_; }

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void build();
    void addFields();
    void activate();
    void refresh();
    // Shows and enables what the restraint count and the manual factors allow.
    void restraintFrames();
    void fitHeight();
    bool event(QEvent* e) override;
    void manualFactorsClicked();
    void showHelp(QLabel* picture);
    void hideHelp();
    void placeHelp();
    bool singleSymmetric() const;

    Session& session_;
    WindowRegistry& windows_;
    FieldTable fields_;
    int baseWidth_ = 0;
    bool fitting_ = false;

    platform::Frame *frame2_ = nullptr, *frameLoadlevel_ = nullptr, *frmbd_ = nullptr;
    QWidget* framec_ = nullptr;
    std::array<platform::PictureOptionButton*, 5> latbuckl_{};  // 1..4
    std::array<platform::PictureOptionButton*, 5> loadl_{};     // 1..4
    platform::ComboBox* cbo_ = nullptr;
    QWidget* picZa_ = nullptr;
    platform::InputBox *iza_ = nullptr, *ic1_ = nullptr, *ic2_ = nullptr, *ic3_ = nullptr;
    QLabel *label0_ = nullptr, *label1_ = nullptr, *ombrd_ = nullptr, *beampart_ = nullptr, *mcrbasis_ = nullptr,
           *loadeffect_ = nullptr;
    platform::CheckBox *cfactor_ = nullptr, *c1factor_ = nullptr;
    platform::OptionButton *curve2_ = nullptr, *curve3_ = nullptr;
    QLabel *picvipping_ = nullptr, *piclateralrestraint_ = nullptr;
    QWidget* content_ = nullptr;
};

}  // namespace velkona::ui
