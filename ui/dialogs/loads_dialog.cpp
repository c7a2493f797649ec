/*
 * The loading window edits four load tables (axial, uniform, point or moment, trapezoidal), the
 * psi factors, the combination method and its formula list. build creates and wires the widgets,
 * and bindBoxes registers each numeric box as a field in fields_ that reads and writes one element
 * of the Loads arrays. Every edit goes through store, which also switches the member to load input
 * unless the change only affects display. fillLoadTables repaints from the model after each
 * session change and on activation. The filling_ and listHandlers_ flags keep the lists and
 * handlers from feeding back into themselves. OK and closing run the load check.
 */
#include "ui/dialogs/loads_dialog.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <cmath>
#include <functional>

#include "model/loadtables.h"
#include "model/profile_type_table.h"
#include "model/setupbas.h"
#include "model/vbformat.h"
#include "model/velkonabas.h"
#include "platform/desktop.h"
#include "platform/messages.h"
#include "ui/dialogs/loads_dialog_common.h"

namespace velkona::ui {

using platform::CheckBox;
using platform::CommandButton;
using platform::InputBox;
using platform::LostFocusOutcome;

namespace {

// Reads and writes row i of one array of the load tables, whatever its element type.
struct Access {
    // get widens the element to double; set narrows the double back to the array's element type.
    std::function<double(const Loads&, int)> get;
    std::function<void(Loads&, int, double)> set;
};

template <class A>
Access Of(A Loads::*array) {
    return {[array](const Loads& l, int i) { return static_cast<double>((l.*array)[i]); },
            [array](Loads& l, int i, double v) { (l.*array)[i] = static_cast<typename A::value_type>(v); }};
}

// The columns of input boxes: the value and position boxes of the four tables.
struct BoxColumn {
    const char* name;
    // Rows are numbered from 1, as in the Loads arrays: a column with 3 rows uses indices 1 to 3.
    int rows;
    Access value;
    // Non-null only for position columns; it selects metres or x/L and marks the column for the
    // range check in bindBoxes.
    int16_t Loads::*relative = nullptr;  // position boxes: the table's display mode
    const char* symbol = "";             // position boxes: the name in the limit messages
};

// The index of each entry is used as a Column value through static_cast in bindBoxes and cellOf,
// so this order must match kInn through kIqtx2.
const std::array<BoxColumn, LoadsDialog::kColumns>& Columns() {
    static const std::array<BoxColumn, LoadsDialog::kColumns> columns{{
        {"inn", 3, Of(&Loads::AxialLoad)},
        {"iq", 4, Of(&Loads::UniformLoad)},
        {"ipm", 8, Of(&Loads::PointLoad)},
        {"ipmx", 8, Of(&Loads::PointLoadX), &Loads::PointLoadXRelative, "x"},
        {"iqt1", 3, Of(&Loads::PartialLoadQ1)},
        {"iqt2", 3, Of(&Loads::PartialLoadQ2)},
        {"iqtx1", 3, Of(&Loads::PartialLoadX1), &Loads::PartialLoadXRelative, "x1"},
        {"iqtx2", 3, Of(&Loads::PartialLoadX2), &Loads::PartialLoadXRelative, "x2"},
    }};
    return columns;
}

// Load case 0 is G, 1 is Q1, and any other value shows Q2. NextCase cycles 0 to 1 to 2 to 0, and
// any unexpected value goes back to 0.
QString CaseCaption(double c) { return c == 0 ? "G" : c == 1 ? "Q1" : "Q2"; }
double NextCase(double c) { return c == 0 ? 1 : c == 1 ? 2 : 0; }
// For a moment, direction 1 shows My and anything else Mz; for a force, any non-zero direction
// shows Z and zero shows Y.
QString PlaneCaption(bool moment, double dir) {
    if (moment) return dir == 1 ? "My" : "Mz";
    return dir != 0 ? "Z" : "Y";
}

// "inn" and row 2 give "inn_2".
QString RowName(const char* name, int row) { return QString("%1_%2").arg(name).arg(row); }

QLabel* Head(const QString& text) {
    auto* l = new QLabel(text);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// Boxes, buttons and check boxes all take this height, so the rows of a table line up.
constexpr int kRowHeight = 22;

template <class W>
W* Sized(W* w, int width) {
    w->setFixedSize(width, kRowHeight);
    return w;
}

// The list index is comb.LoadCombination. The six entries match the cases 0 to 5 in
// showLoadFactors and the range check in fillLoadTables.
const char* const kMethods[] = {"EN 1990 Eq 6.10", "EN 1990 Eq 6.10a", "EN 1990 Eq 6.10b",
                                "EN 1990 Eq 6.10a/b", "ULS/SLS", "Basic loads"};
// Index i stands for psi (i + 1) * 0.1, as psiChosen computes it. The ten entries match the "< 10"
// checks in fillLoadTables.
const char* const kPsi[] = {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0"};

}  // namespace

LoadsDialog::LoadsDialog(Session& session, WindowRegistry& windows, QWidget* owner)
    : QWidget(owner, Qt::Window), session_(session), windows_(windows), fields_(session) {
    setWindowTitle("Loading");
    build();
    bindBoxes();
    platform::ScrollBody(this);  // a screen lower than the dialog scrolls it
    // Filled once before the refresher is added; activation refills too, so the window shows the
    // model whenever it is brought forward.
    fillLoadTables();
    session_.addRefresher(this, [this] { fillLoadTables(); });
    OnActivatedWithinProgram(this, [this] { activated(); });
}

// ---- layout -----------------------------------------------------------------------------

void LoadsDialog::build() {
    auto* top = new QVBoxLayout(this);
    top->setSpacing(4);
    auto* beam = new MemberSketch(MemberSketch::Kind::Beam);
    beam->setObjectName("pic21beam");
    beam->setFixedHeight(60);
    top->addWidget(beam);

    // The psi frame and the combination frame side by side, the formulas under them.
    auto* combRow = new QHBoxLayout;
    frPsi_ = new platform::Frame("EN 1990 - Psi factors for Q-loads");
    frPsi_->setObjectName("frPsi");
    auto* pg = new QGridLayout(frPsi_);
    psi1_ = new platform::ComboBox;
    psi1_->setObjectName("Cbo_Q1_Psi1");
    psi2_ = new platform::ComboBox;
    psi2_->setObjectName("Cbo_Q2_Psi2");
    pg->addWidget(new QLabel("Q1 ="), 0, 0);
    pg->addWidget(psi1_, 0, 1);
    pg->addWidget(new QLabel("Main "), 0, 2);
    pg->addWidget(new QLabel("Q2 ="), 1, 0);
    pg->addWidget(psi2_, 1, 1);
    pg->addWidget(new QLabel("Secondary "), 1, 2);
    psiInfo_ = new CommandButton;
    psiInfo_->setObjectName("Command3");
    psiInfo_->setText("?");
    psiInfo_->setToolTip("Psi factors");
    psiInfo_->setFixedSize(28, 28);
    pg->addWidget(psiInfo_, 0, 3, 2, 1);
    combRow->addWidget(frPsi_);
    auto* frame1 = new platform::Frame("Load Combinations (LC)");
    frame1->setObjectName("Frame1");
    auto* fl = new QVBoxLayout(frame1);
    method_ = new platform::ComboBox;
    method_->setObjectName("CboLoadComb");
    fl->addWidget(method_);
    combRow->addWidget(frame1, 1);
    top->addLayout(combRow);
    formulas_ = new platform::ListBox;
    formulas_->setObjectName("lstCombination");
    formulas_->setLinesWrapped();
    formulas_->setFixedHeight(62);
    top->addWidget(formulas_);

    for (int c = 0; c < kColumns; ++c) {
        const BoxColumn& column = Columns()[c];
        // Slot 0 stays null so row numbers index directly. Each box gets this window as event
        // filter for the arrow keys.
        boxes_[c].assign(column.rows + 1, nullptr);
        for (int r = 1; r <= column.rows; ++r) {
            auto* b = Sized(new InputBox, 58);
            b->setObjectName(RowName(column.name, r));
            b->setAlignment(Qt::AlignRight);
            b->installEventFilter(this);
            boxes_[c][r] = b;
        }
    }
    auto buttons = [](std::vector<CommandButton*>& list, const char* name, int rows) {
        list.assign(rows + 1, nullptr);
        for (int r = 1; r <= rows; ++r) {
            list[r] = Sized(new CommandButton, 30);
            list[r]->setObjectName(RowName(name, r));
        }
    };
    // Each check-box column lives in its own widget, so showMethodFrames can hide the whole column
    // at once.
    auto marks = [](std::vector<CheckBox*>& list, const char* name, int rows, const char* frame) {
        list.assign(rows + 1, nullptr);
        auto* f = new QWidget;
        f->setObjectName(frame);
        auto* l = new QVBoxLayout(f);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(2);
        for (int r = 1; r <= rows; ++r) {
            list[r] = Sized(new CheckBox, 16);
            list[r]->setObjectName(RowName(name, r));
            l->addWidget(list[r]);
        }
        l->addStretch();
        return f;
    };
    buttons(innGq_, "inn_gq", 3);
    buttons(iqGq_, "iq_gq", 4);
    buttons(iqYz_, "iq_yz", 4);
    buttons(iqtGq_, "iqt_gq", 3);
    buttons(iqtYz_, "iqt_yz", 3);
    buttons(ipmPm_, "ipm_pm", 8);
    buttons(ipmGq_, "ipm_gq", 8);
    buttons(ipmYz_, "ipm_yz", 8);
    frN_ = marks(chNn_, "ch_nn", 3, "frN");
    frq_ = marks(chQ_, "ch_q", 4, "frq");
    frqt_ = marks(chQt_, "ch_qt", 3, "frqt");
    frPM_ = marks(chPm_, "ch_pm", 8, "frPM");

    // A table: heads, then one row of controls per load, the marks in their own column.
    auto table = [](QGridLayout* g, const QList<QWidget*>& heads, int rows,
                    const std::function<QList<QWidget*>(int)>& row, QWidget* markFrame) {
        // Heads go in row 0, and a null head leaves its cell empty. The mark column goes just
        // after the last cell of a row, spanning all rows: the point table has 5 cells, so its
        // marks sit in column 5.
        g->setVerticalSpacing(2);
        g->setHorizontalSpacing(3);
        for (int i = 0; i < heads.size(); ++i)
            if (heads[i]) g->addWidget(heads[i], 0, i);
        int cols = 0;
        for (int r = 1; r <= rows; ++r) {
            const QList<QWidget*> cells = row(r);
            cols = cells.size();
            for (int i = 0; i < cells.size(); ++i) g->addWidget(cells[i], r, i);
        }
        g->addWidget(markFrame, 1, cols, rows, 1, Qt::AlignTop);
    };
    auto option = [](const char* name, const char* caption) {
        auto* o = new platform::OptionButton(caption);
        o->setObjectName(name);
        return o;
    };
    auto coordinate = [](platform::OptionButton* a, platform::OptionButton* b) {
        auto* f = new platform::Frame("Coordinate");
        auto* l = new QVBoxLayout(f);
        l->addWidget(a);
        l->addWidget(b);
        return f;
    };
    auto sketch = [](MemberSketch::Kind kind, const char* name) {
        auto* s = new MemberSketch(kind);
        s->setObjectName(name);
        s->setFixedSize(150, 60);
        return s;
    };

    // The axial frame beside the uniform-load frame.
    auto* loadsRow = new QHBoxLayout;
    frAxial_ = new platform::Frame("Axial Force ");
    frAxial_->setObjectName("fr_n");
    auto* an = new QVBoxLayout(frAxial_);
    auto* ag = new QGridLayout;
    table(ag, {Head("kN"), Head("G/Q")}, 3,
          [this](int r) { return QList<QWidget*>{boxes_[kInn][r], innGq_[r]}; }, frN_);
    an->addLayout(ag);
    an->addWidget(sketch(MemberSketch::Kind::Axial, "Picture4"));
    an->addStretch();
    loadsRow->addWidget(frAxial_);
    auto* frame7 = new platform::Frame("q-load");
    frame7->setObjectName("Frame7");
    auto* qh = new QHBoxLayout(frame7);
    auto* qg = new QGridLayout;
    table(qg, {Head("kN/m"), Head("G/Q"), Head("Dir")}, 4,
          [this](int r) { return QList<QWidget*>{boxes_[kIq][r], iqGq_[r], iqYz_[r]}; }, frq_);
    auto* qcol = new QVBoxLayout;
    qcol->addLayout(qg);
    qcol->addStretch();
    qh->addLayout(qcol);
    auto* qside = new QVBoxLayout;
    selfWeight_ = new CheckBox("Include Selfweight - z-dir");
    selfWeight_->setObjectName("check_selfweight");
    qside->addWidget(selfWeight_);
    qside->addWidget(sketch(MemberSketch::Kind::Uniform, "Picture3"));
    qside->addStretch();
    qh->addLayout(qside);
    loadsRow->addWidget(frame7, 1);
    top->addLayout(loadsRow);

    // The point-load frame with the two buttons to its right.
    auto* pointRow = new QHBoxLayout;
    auto* frame4 = new platform::Frame("P/M-load");
    frame4->setObjectName("Frame4");
    auto* ph = new QHBoxLayout(frame4);
    auto* pgrid = new QGridLayout;
    px_ = Head("x(m)");
    px_->setObjectName("px");
    table(pgrid, {Head("P/M"), Head("kN/kNm"), px_, Head("G/Q"), Head("Dir")}, 8,
          [this](int r) {
              return QList<QWidget*>{ipmPm_[r], boxes_[kIpm][r], boxes_[kIpmx][r], ipmGq_[r], ipmYz_[r]};
          },
          frPM_);
    auto* pcol = new QVBoxLayout;
    pcol->addLayout(pgrid);
    pcol->addStretch();
    ph->addLayout(pcol);
    auto* pside = new QVBoxLayout;
    pmxAbsolute_ = option("pmxabsolute", "Absolute (m)");
    pmxRelative_ = option("pmxrelative", "Relative (x/L)");
    pside->addWidget(coordinate(pmxAbsolute_, pmxRelative_));
    pside->addWidget(sketch(MemberSketch::Kind::Point, "Picture2"));
    pside->addStretch();
    ph->addLayout(pside);
    pointRow->addWidget(frame4, 1);
    auto* buttonsCol = new QVBoxLayout;
    ok_ = new CommandButton("OK");
    ok_->setObjectName("ok");
    ok_->setMinimumWidth(120);
    remove_ = new CommandButton("Remove all checked loads");
    remove_->setObjectName("CmdRemove");
    buttonsCol->addWidget(ok_);
    buttonsCol->addWidget(remove_);
    buttonsCol->addStretch();
    pointRow->addLayout(buttonsCol);
    top->addLayout(pointRow);

    // The trapezoidal frame across the bottom.
    auto* frame10 = new platform::Frame("Trapezoidal load");
    frame10->setObjectName("Frame10");
    auto* th = new QHBoxLayout(frame10);
    auto* units = new platform::Frame(" (kN/m, m)");
    units->setObjectName("frTrapezoidalGrid");
    auto* tgrid = new QGridLayout(units);
    q1x_ = Head("x(m)");
    q1x_->setObjectName("q1x");
    q2x_ = Head("x(m)");
    q2x_->setObjectName("q2x");
    table(tgrid, {Head("q1"), Head("q2"), q1x_, q2x_, Head("G/Q"), Head("Dir")}, 3,
          [this](int r) {
              return QList<QWidget*>{boxes_[kIqt1][r], boxes_[kIqt2][r], boxes_[kIqtx1][r], boxes_[kIqtx2][r],
                                     iqtGq_[r],        iqtYz_[r]};
          },
          frqt_);
    th->addWidget(units);
    qtxAbsolute_ = option("qtxabsolute", "Absolute (m)");
    qtxRelative_ = option("qtxrelative", "Relative (x/L)");
    th->addWidget(coordinate(qtxAbsolute_, qtxRelative_));
    th->addWidget(sketch(MemberSketch::Kind::Trapezoidal, "Picture5"));
    th->addStretch();
    top->addWidget(frame10);

    // Handlers of the buttons, marks, options and lists.
    auto cycle = [this](std::vector<CommandButton*>& list, Access access,
                        std::function<double(const Loads&, int, double)> next) {
        // Each click reads the row's current value, applies next to it and writes the result back,
        // then recalculates. For example, case G (0) becomes Q1 (1). The row is captured by value,
        // so each button keeps its own row.
        for (size_t r = 1; r < list.size(); ++r) {
            const int row = static_cast<int>(r);
            list[r]->setClickHandler([this, access, next, row] {
                store([&](Model& m) { access.set(m.loads, row, next(m.loads, row, access.get(m.loads, row))); },
                      After::Calculate);
            });
        }
    };
    const auto nextCase = [](const Loads&, int, double c) { return NextCase(c); };
    // Any non-zero direction becomes 0 and zero becomes 1, so "Z" and "Y" alternate.
    const auto nextPlane = [](const Loads&, int, double d) { return d != 0 ? 0.0 : 1.0; };
    cycle(innGq_, Of(&Loads::AxialLoadCase), nextCase);
    cycle(iqGq_, Of(&Loads::UniformLoadCase), nextCase);
    cycle(iqtGq_, Of(&Loads::PartialLoadCase), nextCase);
    cycle(ipmGq_, Of(&Loads::PointLoadCase), nextCase);
    cycle(iqYz_, Of(&Loads::UniformLoadDir), nextPlane);
    cycle(iqtYz_, Of(&Loads::PartialLoadDir), nextPlane);
    cycle(ipmYz_, Of(&Loads::PointLoadDir), nextPlane);
    cycle(ipmPm_, Of(&Loads::PointLoadIsMoment), [](const Loads&, int, double k) { return k != 0 ? 0.0 : 1.0; });

    auto tick = [this](std::vector<CheckBox*>& list, Access access) {
        for (size_t r = 1; r < list.size(); ++r) {
            CheckBox* box = list[r];
            const int row = static_cast<int>(r);
            // The box's state is read at the time of the click and stored as 1 or 0.
            box->setClickHandler([this, access, box, row] {
                const bool on = box->value() == 1;
                store([&](Model& m) { access.set(m.loads, row, on); }, After::Calculate);
            });
        }
    };
    tick(chNn_, Of(&Loads::AxialLoadChecked));
    tick(chQ_, Of(&Loads::UniformLoadChecked));
    tick(chQt_, Of(&Loads::PartialLoadChecked));
    tick(chPm_, Of(&Loads::PointLoadChecked));
    selfWeight_->setClickHandler([this] {
        const int16_t on = selfWeight_->value() != 0 ? 1 : 0;
        store([on](Model& m) { m.loads.SelfWeightOn = on; }, After::Calculate);
    });
    // The position modes change only how the same positions are shown: nothing is calculated.
    auto mode = [this](platform::OptionButton* o, int16_t Loads::*flag, int16_t value) {
        o->setClickHandler([this, flag, value] {
            store([flag, value](Model& m) { m.loads.*flag = value; }, After::Nothing);
        });
    };
    mode(pmxAbsolute_, &Loads::PointLoadXRelative, 0);
    mode(pmxRelative_, &Loads::PointLoadXRelative, 1);
    mode(qtxAbsolute_, &Loads::PartialLoadXRelative, 0);
    mode(qtxRelative_, &Loads::PartialLoadXRelative, 1);
    // Removes the checked rows through velkonabas and recalculates as a load change.
    remove_->setClickHandler([this] { store(&velkonabas::RemoveMarkedLoads, After::Calculate); });
    ok_->setClickHandler([this] { okClicked(); });
    psi1_->setClickHandler([this] { psiChosen(1); });
    psi2_->setClickHandler([this] { psiChosen(2); });
    method_->setClickHandler([this] { methodChosen(); });
    // The info window is given both psi lists.
    psiInfo_->setClickHandler([this] { windows_.show("InfoPsi", {psi1_, psi2_}); });
}

// ---- boxes ------------------------------------------------------------------------------

void LoadsDialog::bindBoxes() {
    for (int c = 0; c < kColumns; ++c) {
        const BoxColumn& column = Columns()[c];
        for (int r = 1; r <= column.rows; ++r) {
            const Cell cell{static_cast<Column>(c), r};
            // Load values show one decimal and positions three, which suits x/L values between 0
            // and 1.
            NumberField f{.box = boxes_[c][r],
                          .format = column.relative ? "#0.000" : "#0.0",
                          .limitText = velkonabas::kInputMismatch,
                          .after = After::Calculate,
                          .enter = [this, cell] { return enterTarget(cell); }};
            const Access value = column.value;
            if (!column.relative) {
                // A load value: any number of either sign.
                f.get = [value, r](const Model& m) { return value.get(m.loads, r); };
                f.set = [value, r](Model& m, double v) { value.set(m.loads, r, v); };
                fields_.add(SwitchingTo(InputMode::Loads, std::move(f)));
                continue;
            }
            // A position, stored in metres, shown and typed in metres or as x/L.
            auto relative = column.relative;
            // In relative mode the position is shown as x/L, computed in float. For x = 1.5 and
            // length 6, the box shows 0.250. A zero length shows 0 instead of dividing.
            f.get = [value, r, relative](const Model& m) {
                const double x = value.get(m.loads, r);
                if (m.loads.*relative == 0) return x;
                const float length = m.member.MemberLength;
                return length == 0 ? 0.0 : static_cast<double>(static_cast<float>(x) / length);
            };
            // The reverse: in relative mode the typed value is multiplied by the length, so 0.25
            // with length 6 stores 1.5 m.
            f.set = [value, r, relative](Model& m, double v) {
                const float x = static_cast<float>(v);
                value.set(m.loads, r, m.loads.*relative == 0 ? x : x * m.member.MemberLength);
            };
            fields_.add(SwitchingTo(InputMode::Loads, std::move(f)));
            // The range follows the table's mode and the member length at the time of typing.
            InputBox* b = boxes_[c][r];
            const std::string symbol = column.symbol;
            // This handler replaces the plain commit. It copies the registered field and sets the
            // range from the mode and the length at this moment: max is 1 for x/L or the member
            // length in metres. The limit text names the column's symbol, for example " 0 < x <= l
            // ".
            b->setLostFocusHandler([this, b, relative, symbol] {
                NumberField now = *fields_.find(b);
                const Model& m = session_.model();
                const bool rel = m.loads.*relative != 0;
                now.min = 0;
                now.max = rel ? 1.0 : static_cast<double>(m.member.MemberLength);
                now.limitText = " 0 < " + symbol + " <= " + (rel ? "1" : "l") + " ";
                return fields_.commit(now);
            });
        }
    }
}

std::optional<LoadsDialog::Cell> LoadsDialog::cellOf(const QObject* w) const {
    // Compares against each box; a widget that is not a box, including one of the null slots,
    // yields nullopt.
    for (int c = 0; c < kColumns; ++c)
        for (size_t r = 1; r < boxes_[c].size(); ++r)
            if (boxes_[c][r] == w) return Cell{static_cast<Column>(c), static_cast<int>(r)};
    return std::nullopt;
}

// Enter follows the reading order of the tables: the axial rows, the uniform rows, each
// point row's value and position, each trapezoidal row's q1, q2, x1, x2, then round again.
QWidget* LoadsDialog::enterTarget(Cell from) const {
    // For example, {kIpm, 3} goes to {kIpmx, 3} and then to {kIpm, 4}. The last trapezoidal cell,
    // {kIqtx2, 3}, goes back to {kInn, 1}.
    auto next = [](Cell c) -> Cell {
        switch (c.column) {
        case kInn: return c.row < 3 ? Cell{kInn, c.row + 1} : Cell{kIq, 1};
        case kIq: return c.row < 4 ? Cell{kIq, c.row + 1} : Cell{kIpm, 1};
        case kIpm: return {kIpmx, c.row};
        case kIpmx: return c.row < 8 ? Cell{kIpm, c.row + 1} : Cell{kIqt1, 1};
        case kIqt1: return {kIqt2, c.row};
        case kIqt2: return {kIqtx1, c.row};
        case kIqtx1: return {kIqtx2, c.row};
        default: return c.row < 3 ? Cell{kIqt1, c.row + 1} : Cell{kInn, 1};
        }
    };
    // Starts from the current box. The step returns null for any widget that is not one of the
    // boxes.
    return NextFocusable(box(from), [&](QWidget* w) -> QWidget* {
        const auto c = cellOf(w);
        return c ? box(next(*c)) : nullptr;
    });
}

// The arrow keys move between the boxes: down and up along a column, into the next or the
// previous table at its ends; left and right along a row.
QWidget* LoadsDialog::arrowTarget(Cell from, int key) const {
    // For example, Down at {kIpmx, 8} goes to {kIqt1, 1}. Left at {kIpm, 1} goes to {kIq, 4}, the
    // end of the table before it. Left at {kIpm, 3} goes to {kIpmx, 2}, the end of the previous
    // row.
    auto step = [key](Cell c) -> Cell {
        const int i = c.row;
        const bool first = i == 1;
        const int last = Columns()[c.column].rows;
        const bool lastRow = i == last;
        switch (key) {
        case Qt::Key_Down:
            if (!lastRow) return {c.column, i + 1};
            switch (c.column) {
            case kInn: return {kIq, 1};
            case kIq: return {kIpm, 1};
            case kIpm:
            case kIpmx: return {kIqt1, 1};
            default: return {kInn, 1};
            }
        case Qt::Key_Up:
            if (!first) return {c.column, i - 1};
            switch (c.column) {
            case kInn: return {kIqt1, 3};
            case kIq: return {kInn, 3};
            case kIpm:
            case kIpmx: return {kIq, 4};
            default: return {kIpm, 8};
            }
        case Qt::Key_Left:
            switch (c.column) {
            case kInn: return {kIqt1, 3};
            case kIq: return {kInn, 3};
            case kIpm: return first ? Cell{kIq, 4} : Cell{kIpmx, i - 1};
            case kIpmx: return {kIpm, i};
            case kIqt1: return first ? Cell{kIpmx, 8} : Cell{kIqtx2, i - 1};
            case kIqt2: return {kIqt1, i};
            case kIqtx1: return {kIqt2, i};
            default: return {kIqtx1, i};
            }
        default:  // Right
            switch (c.column) {
            case kInn: return {kIq, 1};
            case kIq: return {kIpm, 1};
            case kIpm: return {kIpmx, i};
            case kIpmx: return lastRow ? Cell{kIqt1, 1} : Cell{kIpm, i + 1};
            case kIqt1: return {kIqt2, i};
            case kIqt2: return {kIqtx1, i};
            case kIqtx1: return {kIqtx2, i};
            default: return lastRow ? Cell{kInn, 1} : Cell{kIqt1, i + 1};
            }
        }
    };
    return NextFocusable(box(from), [&](QWidget* w) -> QWidget* {
        const auto c = cellOf(w);
        return c ? box(step(*c)) : nullptr;
    });
}

bool LoadsDialog::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        // Only the four arrow keys pressed in a load box are consumed; every other event goes to
        // the default handling.
        if (key == Qt::Key_Down || key == Qt::Key_Up || key == Qt::Key_Left || key == Qt::Key_Right) {
            if (const auto c = cellOf(o)) {
                platform::MoveFocusTo(arrowTarget(*c, key));
                return true;
            }
        }
    }
    return QWidget::eventFilter(o, e);
}

// ---- activation, fill and lists -----------------------------------------------------------

void LoadsDialog::activated() {
    // Looked at, the dialog shows the loads as they stand and changes nothing.
    fillLoadTables();
}

void LoadsDialog::store(const std::function<void(Model&)>& change, After after) {
    // During fillLoadTables, a change is written straight to the model: no session change, no
    // recalculation and no switch of input mode.
    if (filling_) {
        change(session_.model());
        return;
    }
    // A change that is calculated is one of the loads or their combination: the member is
    // checked for the loads from now on. The rest only changes how the tables are shown.
    if (after == After::Nothing) return session_.change(change, after);
    session_.change(
        [&change](Model& m) {
            change(m);
            UseInputMode(m, InputMode::Loads);
        },
        after);
}

void LoadsDialog::fillLoadTables() {
    // Guards against re-entry: a control set here can reach store, and store sees filling_ and
    // does not start a session change.
    if (filling_) return;
    filling_ = true;
    const Model& m = session_.model();
    const Loads& l = m.loads;  // the user's tables, never the analysis's restricted copy
    // Writes every registered box from the model before the captions and marks below are set.
    fields_.show();
    for (int r = 1; r <= 3; ++r) innGq_[r]->setText(CaseCaption(l.AxialLoadCase[r]));
    selfWeight_->setValue(l.SelfWeightOn != 0 ? 1 : 0);
    for (int r = 1; r <= 4; ++r) {
        iqYz_[r]->setText(PlaneCaption(false, l.UniformLoadDir[r]));
        iqGq_[r]->setText(CaseCaption(l.UniformLoadCase[r]));
    }
    const QString trapezoidalHead = l.PartialLoadXRelative != 0 ? "x/L" : "x(m)";
    (l.PartialLoadXRelative != 0 ? qtxRelative_ : qtxAbsolute_)->setValue(true);
    q1x_->setText(trapezoidalHead);
    q2x_->setText(trapezoidalHead);
    for (int r = 1; r <= 3; ++r) {
        iqtYz_[r]->setText(PlaneCaption(false, l.PartialLoadDir[r]));
        iqtGq_[r]->setText(CaseCaption(l.PartialLoadCase[r]));
    }
    (l.PointLoadXRelative != 0 ? pmxRelative_ : pmxAbsolute_)->setValue(true);
    px_->setText(l.PointLoadXRelative != 0 ? "x/L" : "x(m)");
    for (int r = 1; r <= 8; ++r) {
        const bool moment = l.PointLoadIsMoment[r] != 0;
        ipmPm_[r]->setText(moment ? "M" : "P");
        ipmYz_[r]->setText(PlaneCaption(moment, l.PointLoadDir[r]));
        ipmGq_[r]->setText(CaseCaption(l.PointLoadCase[r]));
    }
    // What the section type carries decides what is offered; the tables stay as typed.
    const LoadsCarried carried = TypeRules(m.profile.ProfileType).loads;
    frAxial_->setVisible(carried.axialLoads);
    for (int r = 1; r <= 3; ++r) chNn_[r]->setValue(l.AxialLoadChecked[r] ? 1 : 0);
    for (int r = 1; r <= 4; ++r) chQ_[r]->setValue(l.UniformLoadChecked[r] ? 1 : 0);
    for (int r = 1; r <= 3; ++r) chQt_[r]->setValue(l.PartialLoadChecked[r] ? 1 : 0);
    for (int r = 1; r <= 8; ++r) chPm_[r]->setValue(l.PointLoadChecked[r] ? 1 : 0);
    // The direction buttons work only for a section that takes y-plane loads and is not limited to
    // axial force.
    const bool planes = carried.yPlaneLoads && !carried.axialForceOnly;
    for (auto* list : {&iqYz_, &iqtYz_, &ipmYz_})
        for (size_t r = 1; r < list->size(); ++r) (*list)[r]->setEnabled(planes);

    // The lists: filled quietly, then set, so that each choice's handling runs once, in
    // order (psi Q1, psi Q2, the method), bringing the frames up to date.
    if (listHandlers_ == 0) {
        for (platform::ComboBox* psi : {psi1_, psi2_}) {
            psi->clearEntries();
            for (const char* e : kPsi) psi->addEntry(e);
        }
        // An index outside 0 to 9 leaves the list with no selection.
        psi1_->setListIndex(m.comb.PsiIndexQ1 >= 0 && m.comb.PsiIndexQ1 < 10 ? m.comb.PsiIndexQ1 : -1);
        psi2_->setListIndex(m.comb.PsiIndexQ2 >= 0 && m.comb.PsiIndexQ2 < 10 ? m.comb.PsiIndexQ2 : -1);
        method_->clearEntries();
        for (const char* e : kMethods) method_->addEntry(e);
        const int method = m.comb.LoadCombination;
        method_->setListIndex(method >= 0 && method < 6 ? method : -1);
        showMethodFrames(method);  // also for a method outside the list (a damaged file)
    } else {
        showMethodFrames(m.comb.LoadCombination);
    }
    showLoadFactors();
    filling_ = false;
}

// Picks the formula lines for the current method; a method outside 0 to 5 leaves the list empty.
// The list's signals are blocked while it is filled.
void LoadsDialog::showLoadFactors() {
    const LoadCombination& c = session_.model().comb;
    std::vector<std::string> lines;
    switch (c.LoadCombination) {
    case 0: lines = {c.LoadCombText610, c.LoadCombTextSls}; break;
    case 1: lines = {c.LoadCombText610a, c.LoadCombTextSls}; break;
    case 2: lines = {c.LoadCombText610b, c.LoadCombTextSls}; break;
    case 3: lines = {c.LoadCombText610a, c.LoadCombText610b, c.LoadCombTextSls}; break;
    case 4: lines = {c.UlsFactorText, c.SlsFactorText}; break;
    case 5: lines = {c.BasicLoadText}; break;
    default: break;
    }
    const QSignalBlocker quiet(formulas_);
    formulas_->clearEntries();
    for (const std::string& line : lines) formulas_->addEntry(QString::fromStdString(line));
}

void LoadsDialog::psiChosen(int q) {
    // A list with no selection gives index -1 and is ignored. Index 0 gives psi 0.1 and index 9
    // gives 1.0.
    const int index = (q == 1 ? psi1_ : psi2_)->listIndex();
    if (index < 0) return;
    // Raised around store so the refill it triggers leaves the lists alone.
    ++listHandlers_;
    store(
        [q, index](Model& m) {
            const float psi = static_cast<float>((index + 1) * 0.1);
            (q == 1 ? m.comb.PsiIndexQ1 : m.comb.PsiIndexQ2) = static_cast<int16_t>(index);
            (q == 1 ? m.comb.PsiQ1 : m.comb.PsiQ2) = psi;
            SetupBas::ComputeLoadFactors(m, m.comb.AnnexIndex);  // the formulas with the new psi
        },
        After::Calculate);
    --listHandlers_;
    showLoadFactors();
}

void LoadsDialog::methodChosen() {
    const int index = method_->listIndex();
    if (index < 0) return;
    ++listHandlers_;
    showMethodFrames(index);
    // The main window's list follows; its handling computes the factors of the method and
    // recalculates, which is what the choice here amounts to.
    store([index](Model& m) { m.comb.LoadCombination = static_cast<int16_t>(index); }, After::LoadFactors);
    --listHandlers_;
    showLoadFactors();
}

void LoadsDialog::showMethodFrames(int method) {
    // Methods 0 to 3 show the psi frame. Only method 5 (basic loads) shows the mark columns and
    // Remove. Method 4 shows neither.
    const bool equations = method >= 0 && method <= 3;
    const bool basic = method == 5;
    frPsi_->setVisible(equations);
    for (QWidget* f : {frN_, frq_, frPM_, frqt_}) f->setVisible(basic);
    remove_->setVisible(basic);
}

// ---- OK and closing ---------------------------------------------------------------------

bool LoadsDialog::runCheckLoads() {
    velkonabas::CheckLoadsResult result;
    // CheckLoads runs inside a change with After::Nothing, so any corrections it makes reach the
    // model without a calculation at this point.
    session_.change([&result](Model& m) { result = velkonabas::CheckLoads(m); }, After::Nothing);
    // Loads cut at the member end or removed beyond it act as they did, and calculation points
    // moved to it are checked where they were: the calculation runs again only so that the
    // results no longer name them as lying beyond.
    const std::string changed = velkonabas::ChangedLoadsMessage(result, session_.model().member.MemberLength);
    if (!changed.empty()) {
        session_.recalculate();
        platform::MsgBox(QString::fromStdString(changed), platform::MsgStyle::Information);
    }
    // Only a result of 0 passes. Otherwise the message is shown and, for a trapezoidal q1 or x1
    // fault in rows 1 to 3, the focus moves to that box.
    if (result.result == 0) return true;
    platform::MsgBox(QString::fromStdString(result.message));
    const int row = result.focusRow;
    if (row >= 1 && row <= 3) {
        if (result.focus == velkonabas::LoadsFocus::PartialQ1) platform::MoveFocusTo(box({kIqt1, row}));
        if (result.focus == velkonabas::LoadsFocus::PartialX1) platform::MoveFocusTo(box({kIqtx1, row}));
    }
    return false;
}

void LoadsDialog::okClicked() {
    // OK takes the loads shown: a member given by its end forces is checked for them from now on.
    if (session_.model().loads.LoadInputMode != 1)
        session_.change([](Model& m) { UseInputMode(m, InputMode::Loads); }, After::Calculate);
    // A failed check leaves the window open, with the focus possibly moved to the faulty box.
    if (!runCheckLoads()) return;
    checked_ = true;  // closing runs no second check
    close();
}

void LoadsDialog::closeEvent(QCloseEvent* e) {
    // The window closes whatever the check reports; loads that are not in use (a member given
    // by its end forces, the dialog only looked at) are not checked.
    if (!checked_ && session_.model().loads.LoadInputMode == 1) runCheckLoads();
    // Reset so the next closing checks again.
    checked_ = false;
    QWidget::closeEvent(e);
}

}  // namespace velkona::ui
