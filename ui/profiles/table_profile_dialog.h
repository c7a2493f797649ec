#pragma once
// The profile dialogs of the rolled table families (HEA, HEB, HEM, IPE, INP, UPE, UNP, the
// British I sections, joists and channels): one dialog class, the families differing only by
// their row of the table of dialogs. The user picks a size from the drop-down list (and, for
// the British I sections and channels, a series); each choice is stored in the project and
// the member is recalculated at once. There is no Cancel: OK only closes the dialog.
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "model/display/display.h"
#include "ui/profiles/profile_dialog_frame.h"

namespace velkona::platform {
class ComboBox;
class CommandButton;
class OptionButton;
}  // namespace velkona::platform

namespace velkona::ui {

// One row of the table of dialogs.
struct TableDialogKind {
    int16_t code = 0;
    QString caption;
    QString button;  // its picture button on the main window
    FrameDesign design;
    // The dimension rows (caption, value label) before "g =" and "S =".
    std::vector<std::pair<QString, const char*>> rows;
    // The selected row of the current series, or nullptr when the series is outside its list.
    std::function<int16_t*(Model&)> row;
    // The series options (caption) and the series global; none for a single series.
    std::vector<QString> series;
    std::function<int16_t&(Model&)> seriesOf;
    ProfileDialogDisplay DisplayRecords::*record = nullptr;
    // Hollow sections: the orientation button that turns a rectangular section (its
    // picture), the plain tool tip of the corner radius, the three-line corner-radius tip of
    // the cold-formed sections, and the moduli captioned without the comma ("Wely =").
    QString turnPicture;
    QString radiusToolTip;
    bool radiusRuleTip = false;
    bool compactModuli = false;
    // Angles: their record (instead of `record`), with the principal-axis labels and the
    // end-connection options.
    AngleDialogDisplay DisplayRecords::*angleRecord = nullptr;
    // The two end-connection options (one setting for both angle families): the unequal
    // angle names them by the legs connected.
    std::array<QString, 2> connectionCaptions{"One bolt", "Two bolts"};
};

// The table dialogs, by profile type code.
const std::vector<TableDialogKind>& TableDialogKinds();

class TableProfileDialog : public ProfileDialogFrame {
    Q_OBJECT
public:
    TableProfileDialog(Session& session, const TableDialogKind& kind, QWidget* owner);

protected:
    void showRecord() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void sizeChosen();
    void seriesChosen(int series);
    // The angles' labels of the principal axes and the end-connection options.
    void addAngleControls(int& at);
    void showAngle(const AngleDialogDisplay& d);
    void boltsChosen(int16_t bolts);

    const TableDialogKind& kind_;
    platform::ComboBox* cbo_ = nullptr;
    std::vector<platform::OptionButton*> prof_;
    std::vector<platform::OptionButton*> bolts_;  // angles: one bolt, two bolts
    QLabel* lr1_ = nullptr;
    QLabel* lr2_ = nullptr;
    QLabel* tooltip_ = nullptr;
    platform::CommandButton* turn_ = nullptr;  // turns a rectangular hollow section  // the corner-radius tip of the cold-formed sections
};

}  // namespace velkona::ui
