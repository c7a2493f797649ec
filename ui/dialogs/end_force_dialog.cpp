/*
 * Edits the nine end forces of the loads (N, and My, Vz, Mz, Vy at ends 1 and 2) in a
 * picture-topped window. kRows gives each box its object name, its label and an accessor to its
 * float in the model. The constructor builds the boxes from it and registers one NumberField per
 * box, wrapped by SwitchingTo(InputMode::EndForces, ...), that recalculates after a commit.
 * fillEndForces shows the values and hides the boxes the profile type does not carry, and it runs
 * at construction, as a session refresher and on each activation. Enter follows enterTarget's
 * chain, and the arrow keys step round the ring in eventFilter, both through NextFocusable.
 */
#include "ui/dialogs/end_force_dialog.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "model/profile_type.h"
#include "model/velkonabas.h"
#include "platform/image_names.h"
#include "platform/images.h"
#include "model/profile_type_table.h"
#include "ui/dialogs/loads_dialog_common.h"
#include "ui/window_registry.h"

namespace velkona::ui {

namespace {

// The enum indexes both boxes_ and kRows, and kBoxes is their count, 9.
enum Box { kN, kMy1, kMy2, kVz1, kVz2, kMz1, kMz2, kVy1, kVy2, kBoxes };

struct BoxRow {
    const char* name;
    const char* label;
    // The accessor returns a reference, so one function serves both reading and writing a value.
    float& (*value)(Model&);
};

// The nine boxes, in the ring order of the arrow keys.
constexpr std::array<BoxRow, kBoxes> kRows{{
    {"ine", "N =", [](Model& m) -> float& { return m.loads.EndForceN; }},
    {"imy1", "My1 =", [](Model& m) -> float& { return m.loads.EndMy[1]; }},
    {"imy2", "My2 =", [](Model& m) -> float& { return m.loads.EndMy[2]; }},
    {"ivz1", "Vz1 =", [](Model& m) -> float& { return m.loads.EndVz[1]; }},
    {"ivz2", "Vz2 =", [](Model& m) -> float& { return m.loads.EndVz[2]; }},
    {"imz1", "Mz1 =", [](Model& m) -> float& { return m.loads.EndMz[1]; }},
    {"imz2", "Mz2 =", [](Model& m) -> float& { return m.loads.EndMz[2]; }},
    {"ivy1", "Vy1 =", [](Model& m) -> float& { return m.loads.EndVy[1]; }},
    {"ivy2", "Vy2 =", [](Model& m) -> float& { return m.loads.EndVy[2]; }},
}};

QLabel* Caption(const char* text, QWidget* parent = nullptr) { return new QLabel(text, parent); }

}  // namespace

EndForceDialog::EndForceDialog(Session& session, QWidget* owner)
    : QWidget(owner, Qt::Window), session_(session), fields_(session) {
    setWindowTitle("Endforce");
    auto* top = new QVBoxLayout(this);

    auto* picture = new QWidget;
    auto* pl = new QVBoxLayout(picture);
    pl->setContentsMargins(0, 0, 0, 0);
    auto* pictures = new QHBoxLayout;
    auto* support = new QLabel;
    support->setObjectName("pic31supp0");
    support->setPixmap(platform::Image(QString::fromUtf8(platform::pictures::kSupports[0].data(),
                                                         platform::pictures::kSupports[0].size())));
    pictures->addWidget(support);
    auto* beam = new MemberSketch(MemberSketch::Kind::EndForces);
    beam->setObjectName("pic31beam");
    pictures->addWidget(beam, 1);
    pl->addLayout(pictures);
    auto* note = Caption("Shall be used for members with only joint forces");
    note->setObjectName("note");
    pl->addWidget(note);
    top->addWidget(picture);

    auto* fr31 = new platform::Frame("Endforces (kN, kNm)");
    fr31->setObjectName("fr31");
    auto* grid = new QGridLayout(fr31);
    // Every box is filtered so that eventFilter sees its arrow keys.
    for (int i = 0; i < kBoxes; ++i) {
        boxes_[i] = new platform::InputBox;
        boxes_[i]->setObjectName(kRows[i].name);
        boxes_[i]->setFixedWidth(70);
        boxes_[i]->installEventFilter(this);
    }
    auto* nLabel = Caption("N =");
    nLabel->setObjectName("lblN");
    auto* compression = Caption(" (+=compression)");
    compression->setObjectName("lblCompression");
    grid->addWidget(nLabel, 0, 0);
    grid->addWidget(boxes_[kN], 0, 1);
    grid->addWidget(compression, 0, 2, 1, 3);

    // The two borderless groups: bending about y with its shear, about z with its shear.
    auto group = [this](const char* name, int first) {
        auto* g = new QWidget;
        g->setObjectName(name);
        auto* l = new QGridLayout(g);
        l->setContentsMargins(0, 0, 0, 0);
        for (int k = 0; k < 4; ++k) {
            l->addWidget(Caption(kRows[first + k].label), k % 2, (k / 2) * 2);
            l->addWidget(boxes_[first + k], k % 2, (k / 2) * 2 + 1);
        }
        return g;
    };
    fr310_ = group("fr310", kMy1);
    fr311_ = group("fr311", kMz1);
    grid->addWidget(fr310_, 1, 0, 1, 5);
    grid->addWidget(fr311_, 2, 0, 1, 5);
    top->addWidget(fr31);

    ok_ = new platform::CommandButton("OK");
    ok_->setObjectName("ok");
    ok_->setClickHandler([this] { okClicked(); });
    top->addWidget(ok_, 0, Qt::AlignHCenter);

    for (int i = 0; i < kBoxes; ++i) {
        // The plain function pointer is copied into each lambda, so nothing refers back to kRows.
        auto value = kRows[i].value;
        fields_.add(SwitchingTo(InputMode::EndForces, NumberField{
            .box = boxes_[i],
            .format = "#0.0",
            // Any number of either sign; a number beyond single precision is refused like text.
            .limitText = velkonabas::kInputMismatch,
            .get = [value](const Model& m) -> double { return value(const_cast<Model&>(m)); },
            .set = [value](Model& m, double v) { value(m) = static_cast<float>(v); },
            .after = After::Calculate,
            .enter = [this, i] { return enterTarget(i); },
        }));
    }

    fillEndForces();
    session_.addRefresher(this, [this] { fillEndForces(); });
    OnActivatedWithinProgram(this, [this] { activated(); });
}

void EndForceDialog::activated() {
    // Looked at, the dialog shows the end forces as they stand and changes nothing.
    fillEndForces();
}

void EndForceDialog::okClicked() {
    // OK takes the end forces shown: a member in loads mode is checked for them from now on.
    if (session_.model().loads.LoadInputMode == 1)
        session_.change([](Model& m) { UseInputMode(m, InputMode::EndForces); }, After::Calculate);
    close();
}

void EndForceDialog::fillEndForces() {
    fields_.show();
    const LoadsCarried carried = TypeRules(session_.model().profile.ProfileType).loads;
    const bool axialOnly = carried.axialForceOnly;
    // An axial-force-only type hides both groups; the z group also needs axialLoads, and so does
    // the N box.
    fr310_->setVisible(!axialOnly);
    fr311_->setVisible(!axialOnly && carried.axialLoads);
    boxes_[kN]->setVisible(carried.axialLoads);
}

QWidget* EndForceDialog::enterTarget(int box) const {
    // The Enter chain by box; nullptr keeps the focus where it is.
    auto next = [this](int i) -> QWidget* {
        switch (i) {
        // From N, Enter stays put for an axial-force-only type and otherwise goes to My1.
        case kN: return TypeRules(session_.model().profile.ProfileType).loads.axialForceOnly ? nullptr
                                                                                            : boxes_[kMy1];
        case kVz2: {
            const int16_t type = session_.model().profile.ProfileType;
            const LoadsCarried carried = TypeRules(type).loads;
            if (type == kWeldedISingleSym) return boxes_[kN];
            if (!carried.axialLoads) return boxes_[kMy1];
            if (carried.axialForceOnly || !carried.yPlaneEndForces) return nullptr;
            return boxes_[kMz1];
        }
        // Vy2 closes the chain back at N.
        case kVy2: return boxes_[kN];
        // Every other box passes to the next one in enum order.
        default: return boxes_[i + 1];
        }
    };
    // A widget that is not one of the boxes maps to -1, and so to nullptr in the step below.
    auto indexOf = [this](QWidget* w) {
        for (int i = 0; i < kBoxes; ++i)
            if (boxes_[i] == w) return i;
        return -1;
    };
    QWidget* from = boxes_[box];
    QWidget* target = NextFocusable(from, [&](QWidget* w) {
        const int i = indexOf(w);
        return i < 0 ? nullptr : next(i);
    });
    return target;
}

bool EndForceDialog::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Down || key == Qt::Key_Up) {
            for (int i = 0; i < kBoxes; ++i) {
                if (boxes_[i] != o) continue;
                // A step of kBoxes - 1 is one back round the ring: Up from N gives (0 + 8) % 9 =
                // 8, which is Vy2.
                const int step = key == Qt::Key_Down ? 1 : kBoxes - 1;
                QWidget* target = NextFocusable(boxes_[i], [&](QWidget* w) {
                    for (int k = 0; k < kBoxes; ++k)
                        if (boxes_[k] == w) return static_cast<QWidget*>(boxes_[(k + step) % kBoxes]);
                    return static_cast<QWidget*>(nullptr);
                });
                platform::MoveFocusTo(target);
                // The arrow key is consumed here, so the box itself never receives it.
                return true;
            }
        }
    }
    return QWidget::eventFilter(o, e);
}

}  // namespace velkona::ui
