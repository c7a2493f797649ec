#pragma once
// The loads dialog ("Loading"): the member's axial, uniform, trapezoidal and point loads by
// load case and plane, in four fixed tables, with the choice of the EN 1990 combination
// method and the psi factors above them. Looking at it changes nothing; its OK, or a load or
// combination changed in it, puts the member into loads mode (UseInputMode), and every
// accepted entry recalculates at once.
#include <QWidget>
#include <array>
#include <vector>

#include "platform/controls.h"
#include "platform/input_box.h"
#include "ui/field_table.h"
#include "ui/window_registry.h"

class QLabel;

namespace velkona::ui {

class LoadsDialog : public QWidget {
    Q_OBJECT
public:
    LoadsDialog(Session& session, WindowRegistry& windows, QWidget* owner);

    // The window's refresh: every table, mode and mark from the model, the frames the
    // section type and the method take, then the lists (their choice handling runs once
    // each, in order) and the formulas.
    void fillLoadTables();
    // The combination formulas of the chosen method.
    void showLoadFactors();

    // The columns of input boxes, in the reading order of the tables.
    enum Column { kInn, kIq, kIpm, kIpmx, kIqt1, kIqt2, kIqtx1, kIqtx2, kColumns };

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    struct Cell {
        Column column;
        int row;  // from 1
    };
    void build();
    void bindBoxes();
    void activated();
    void okClicked();
    bool runCheckLoads();
    void psiChosen(int q);
    void methodChosen();
    void showMethodFrames(int method);
    // Stores a change made by a control: inside a fill only the value (it is the one the
    // model holds already), otherwise through the session with what follows it; a change that
    // is calculated also puts the member into loads mode.
    void store(const std::function<void(Model&)>& change, After after);

    platform::InputBox* box(Cell c) const { return boxes_[c.column][c.row]; }
    std::optional<Cell> cellOf(const QObject* w) const;
    QWidget* enterTarget(Cell c) const;
    QWidget* arrowTarget(Cell c, int key) const;

    Session& session_;
    WindowRegistry& windows_;
    FieldTable fields_;
    bool filling_ = false;
    bool checked_ = false;  // the load check ran for this closing already
    int listHandlers_ = 0;  // list choices being handled (the lists are not rebuilt meanwhile)

    std::array<std::vector<platform::InputBox*>, kColumns> boxes_;  // [column][row], row 0 unused
    std::vector<platform::CommandButton*> innGq_, iqGq_, iqYz_, iqtGq_, iqtYz_, ipmPm_, ipmGq_, ipmYz_;
    std::vector<platform::CheckBox*> chNn_, chQ_, chQt_, chPm_;
    QWidget *frN_ = nullptr, *frq_ = nullptr, *frPM_ = nullptr, *frqt_ = nullptr;
    platform::Frame* frAxial_ = nullptr;  // fr_n
    platform::Frame* frPsi_ = nullptr;
    platform::CheckBox* selfWeight_ = nullptr;
    platform::OptionButton *pmxAbsolute_ = nullptr, *pmxRelative_ = nullptr;
    platform::OptionButton *qtxAbsolute_ = nullptr, *qtxRelative_ = nullptr;
    QLabel *px_ = nullptr, *q1x_ = nullptr, *q2x_ = nullptr;
    platform::ComboBox *psi1_ = nullptr, *psi2_ = nullptr, *method_ = nullptr;
    platform::ListBox* formulas_ = nullptr;
    platform::CommandButton *ok_ = nullptr, *remove_ = nullptr, *psiInfo_ = nullptr;
};

}  // namespace velkona::ui
