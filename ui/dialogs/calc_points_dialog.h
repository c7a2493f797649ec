#pragma once
// The calculation-points window ("chpoints"): the section check either at the analysis's
// automatic stations or at one to three points typed as positions in m or as fractions x/L.
#include <QWidget>
#include <array>

#include "ui/field_table.h"
#include "ui/session.h"

namespace velkona::platform {
class CommandButton;
class Frame;
class InputBox;
class OptionButton;
}  // namespace velkona::platform

namespace velkona::ui {

class CalcPointsDialog : public QWidget {
    Q_OBJECT
public:
    explicit CalcPointsDialog(Session& session, QWidget* owner = nullptr);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The box of point i (1..3) as a field of the current coordinate mode.
    NumberField pointField(int i) const;
    void refresh();

    Session& session_;
    FieldTable fields_;
    platform::OptionButton *cp0_ = nullptr, *cp1_ = nullptr;
    platform::Frame* frCp_ = nullptr;
    std::array<platform::OptionButton*, 4> count_{};  // 1..3
    std::array<platform::InputBox*, 4> icp_{};        // 1..3
    platform::OptionButton *absolute_ = nullptr, *relative_ = nullptr;
    QWidget* pic1_ = nullptr;
    platform::CommandButton* ok_ = nullptr;
};

}  // namespace velkona::ui
