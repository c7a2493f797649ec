#include "ui/profiles/table_profile_dialog.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTransform>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "design/profile_family.h"
#include "platform/controls.h"
#include "platform/images.h"

namespace velkona::ui {

namespace {

using Rows = std::vector<std::pair<QString, const char*>>;

const Rows kIRows = {{"h =", "sth"}, {"b =", "stb"}, {"tw =", "sttw"}, {"tf =", "sttf"}, {"r =", "str"}};

FrameDesign Design(QSize fr2, QSize pic2, const QString& title = "Dimensions && Weight", bool fixedPanel = false) {
    FrameDesign d;
    d.fr2 = fr2;
    d.pic2 = pic2;
    d.fr2Title = title;
    d.fixedPanel = fixedPanel;
    return d;
}

// The selected row of a family with one series.
template <int16_t ProfileSelection::*Row>
std::function<int16_t*(Model&)> SingleRow() {
    return [](Model& m) { return &(m.profile.*Row); };
}

}  // namespace

const std::vector<TableDialogKind>& TableDialogKinds() {
    static const std::vector<TableDialogKind> kinds = [] {
        const QSize fr2I(4500, 3645), pic2I(4020, 3300);
        const QSize fr2Ipe(4230, 3645), pic2Ipe(4245, 3300);
        const QSize pic2U(4095, 3120);
        std::vector<TableDialogKind> k;
        k.push_back({1, "HEA", "p01i", Design(fr2I, pic2I), kIRows, SingleRow<&ProfileSelection::RowHEA>(), {}, {},
                     &DisplayRecords::P01});
        k.push_back({2, "HEB", "p02i", Design(fr2I, pic2I), kIRows, SingleRow<&ProfileSelection::RowHEB>(), {}, {},
                     &DisplayRecords::P02});
        k.push_back({3, "HEM", "p03i", Design(fr2I, QSize(4425, 2715)), kIRows,
                     SingleRow<&ProfileSelection::RowHEM>(), {}, {}, &DisplayRecords::P03});
        k.push_back({4, "IPE", "p04i", Design(fr2Ipe, pic2Ipe), kIRows, SingleRow<&ProfileSelection::RowIPE>(), {},
                     {}, &DisplayRecords::P04});
        k.push_back({15, "INP", "p15i", Design(fr2Ipe, pic2Ipe), kIRows, SingleRow<&ProfileSelection::RowINP>(),
                     {}, {}, &DisplayRecords::P15});
        k.push_back({5, "UPE", "p05i", Design(QSize(4755, 3405), pic2U, "Dimension"),
                     Rows{{"h =", "sth"}, {"b =", "stb"}, {"tw =", "sttw"}, {"tf =", "sttf"}, {"r =", "str"},
                          {"et =", "ste"}, {"es =", "stes"}},
                     SingleRow<&ProfileSelection::RowUPE>(), {}, {}, &DisplayRecords::P05});
        k.push_back({16, "UNP", "p16i", Design(QSize(4755, 3495), pic2U, "Dimension"),
                     Rows{{"h =", "sth"}, {"b =", "stb"}, {"tw =", "sttw"}, {"tf =", "sttf"}, {"r1 =", "str1"},
                          {"r2 =", "str2"}, {"et =", "ste"}, {"es =", "stes"}},
                     SingleRow<&ProfileSelection::RowUNP>(), {}, {}, &DisplayRecords::P16});
        k.push_back({101, "British profile UB/UC/UBP", "p101i", Design(fr2I, pic2I), kIRows,
                     [](Model& m) -> int16_t* {
                         switch (m.profile.BritishISeries) {
                         case 1: return &m.profile.RowUB;
                         case 2: return &m.profile.RowUC;
                         case 3: return &m.profile.RowUBP;
                         default: return nullptr;
                         }
                     },
                     {"UB", "UC", "UBP"}, [](Model& m) -> int16_t& { return m.profile.BritishISeries; },
                     &DisplayRecords::P101});
        k.push_back({102, "British profile J", "p102i", Design(fr2I, pic2I), kIRows,
                     SingleRow<&ProfileSelection::RowJ>(), {}, {}, &DisplayRecords::P102});
        k.push_back({103, "British profile PFC/CH", "p103i", Design(QSize(4755, 3540), pic2U, "Dimension", true),
                     Rows{{"h =", "sth"}, {"b =", "stb"}, {"tw =", "sttw"}, {"tf =", "sttf"}, {"et =", "ste"},
                          {"es =", "stes"}, {"r1 =", "str"}, {"r2 =", "str2"}},
                     [](Model& m) -> int16_t* {
                         switch (m.profile.BritishChannelSeries) {
                         case 1: return &m.profile.RowPFC;
                         case 2: return &m.profile.RowCH;
                         default: return nullptr;
                         }
                     },
                     {"PFC", "CH"}, [](Model& m) -> int16_t& { return m.profile.BritishChannelSeries; },
                     &DisplayRecords::P103});
        // The hollow sections: one thickness, and the corner radius.
        const Rows hollowRows{{"h =", "sth"}, {"b =", "stb"}, {"t =", "sttw"}, {"r =", "str"}};
        FrameDesign hollow = Design(QSize(4890, 3420), QSize(4792, 3078), "Dimensions && Weight");
        k.push_back({6, "RHS-square - Hot formed", "p06i", hollow, hollowRows, SingleRow<&ProfileSelection::RowSHS>(),
                     {}, {}, &DisplayRecords::P06, {}, " r = 1.5*t ", false, false});
        k.push_back({7, "RHS-rectangular - hot formed", "p07i", hollow, hollowRows,
                     SingleRow<&ProfileSelection::RowRHS>(), {}, {}, &DisplayRecords::P07, "p07i", " r = 1.5*t ",
                     false, true});
        k.push_back({8, "CFRHS-square - cold formed", "p08i", hollow, hollowRows,
                     SingleRow<&ProfileSelection::RowCFSHS>(), {}, {}, &DisplayRecords::P08, {}, {}, true, true});
        k.push_back({9, "CFRHS-rectangular - cold formed", "p09i", hollow, hollowRows,
                     SingleRow<&ProfileSelection::RowCFRHS>(), {}, {}, &DisplayRecords::P09, "p09i", {}, true,
                     true});
        // The angles: the principal axes' labels in the frames of their own, g and S among
        // the properties.
        auto angle = [](const QString& fr2Title) {
            FrameDesign d = Design(QSize(4755, 3420), QSize(4665, 3078), fr2Title);
            d.fr3 = QSize(8205, 1905);
            d.fr3Title = "Section property && Weight";
            d.standardProperties = false;
            d.massRows = false;
            d.classNote.clear();
            return d;
        };
        const Rows angleRows{{"h =", "sth"},   {"b =", "stb"},   {"t =", "sttw"}, {"r =", "str"},  {"ey =", "stey"},
                             {"ez =", "stez"}, {"u1 =", "stu1"}, {"u2 =", "stu2"}, {"v1 =", "stv1"}};
        Rows unequalRows = angleRows;
        unequalRows.push_back({"v3 =", "stv3"});
        TableDialogKind l10{10, "L-equal", "p10i", angle("Dimension"), angleRows,
                            SingleRow<&ProfileSelection::RowLEqual>()};
        l10.angleRecord = &DisplayRecords::P10;
        k.push_back(l10);
        TableDialogKind l11{11, "L-unequal", "p11i", angle("Dimensions && Weight"), unequalRows,
                            SingleRow<&ProfileSelection::RowLUnequal>()};
        l11.angleRecord = &DisplayRecords::P11;
        l11.connectionCaptions = {"One leg", "Two legs"};
        k.push_back(l11);
        return k;
    }();
    return kinds;
}

TableProfileDialog::TableProfileDialog(Session& session, const TableDialogKind& kind, QWidget* owner)
    : ProfileDialogFrame(session, kind.code, kind.caption, kind.button, kind.design, owner), kind_(kind) {
    cbo_ = new platform::ComboBox;
    cbo_->setObjectName("cbo");
    cbo_->setEditable(false);
    cbo_->setClickHandler([this] { sizeChosen(); });
    int at = 0;
    panelColumn()->insertWidget(at++, cbo_);
    if (!kind_.series.empty()) {
        auto* fr11 = new platform::Frame("Profile type");
        fr11->setObjectName("fr11");
        auto* v = new QVBoxLayout(fr11);
        for (std::size_t i = 0; i < kind_.series.size(); ++i) {
            auto* b = new platform::OptionButton(kind_.series[i]);
            b->setObjectName(QString("prof%1").arg(i + 1));
            const int series = static_cast<int>(i) + 1;
            b->setClickHandler([this, series] { seriesChosen(series); });
            v->addWidget(b);
            prof_.push_back(b);
        }
        panelColumn()->insertWidget(at++, fr11);
    }
    if (!kind_.turnPicture.isEmpty()) {
        // Turns the rectangular section a quarter turn: 1 as tabulated, any other value turned.
        auto* turn = turn_ = new platform::CommandButton;
        turn->setObjectName("cbuttbucklingy");
        turn->setFixedSize(38, 39);
        turn->setClickHandler([this] {
            calculate([](Model& m) { m.profile.RhsOrientation = m.profile.RhsOrientation == 1 ? 0 : 1; });
        });
        panelColumn()->insertWidget(at++, turn);
    }
    if (kind_.angleRecord) addAngleControls(at);
    for (const auto& [caption, name] : kind_.rows) {
        QLabel* c = addDimensionRow(caption, name);
        if (kind_.code == 103 && QString(name) == "str") lr1_ = c, c->setObjectName("lr1");
        if (kind_.code == 103 && QString(name) == "str2") lr2_ = c, c->setObjectName("lr2");
    }
    if (!kind_.radiusToolTip.isEmpty()) value("str")->setToolTip(kind_.radiusToolTip);
    if (kind_.radiusRuleTip) {
        tooltip_ = new QLabel(" r = 2*t ; t<=6 \n r = 2.5*t ; 6<t<=10 \n r = 3*t ; t>10 \n", panel());
        tooltip_->setObjectName("tooltip");
        tooltip_->setStyleSheet("background: #ffffe1; border: 1px solid black;");
        tooltip_->resize(109, 45);
        tooltip_->hide();
        QLabel* str = value("str");
        str->setMouseTracking(true);
        str->setCursor(Qt::UpArrowCursor);
        str->installEventFilter(this);
        panel()->setMouseTracking(true);
        panel()->installEventFilter(this);
    }
    if (kind_.compactModuli) {
        static const QRegularExpression modulus("^W(el|pl|eff),([yz]) =$");
        for (QLabel* l : propertyGrid()->parentWidget()->findChildren<QLabel*>())
            if (modulus.match(l->text()).hasMatch()) l->setText(QString(l->text()).remove(','));
    }
    showRecord();
}

void TableProfileDialog::addAngleControls(int& at) {
    // How the ends are connected: two bolts take the effective slendernesses of BB.1.2.
    auto* frame = new platform::Frame("Force transfer (buckling)");
    frame->setObjectName("Frame4");
    auto* v = new QVBoxLayout(frame);
    for (int16_t i = 1; i <= 2; ++i) {
        auto* b = new platform::OptionButton(kind_.connectionCaptions[size_t(i - 1)]);
        b->setObjectName(QString("opt_l10_%1").arg(i));
        b->setClickHandler([this, i] { boltsChosen(i); });
        v->addWidget(b);
        bolts_.push_back(b);
    }
    v->addWidget(new QLabel("(Ref EC3, BB.1.2)"));
    panelColumn()->insertWidget(at++, frame);

    // Properties: left A, Iy, Iu, Wy, Wu, alfa; right g, Iz, Iv, Wz, Wv, S.
    const char* left[][2] = {{"A =", "osta"}, {"Iy =", "ostiy"}, {"Iu =", "ostiu"},
                             {"Wy =", "ostwy"}, {"Wu =", "ostwu"}, {"alfa =", "ostalfa"}};
    const char* right[][2] = {{"g =", "ostg"}, {"Iz =", "ostiz"}, {"Iv =", "ostiv"},
                              {"Wz =", "ostwz"}, {"Wv =", "ostwv"}, {"S =", "ostf"}};
    for (int i = 0; i < 6; ++i) {
        addValueRow(propertyGrid(), i, 0, left[i][0], left[i][1]);
        addValueRow(propertyGrid(), i, 2, right[i][0], right[i][1]);
    }
    // Capacity beside the stock rows: Aeff, Mu,Rd and Mv,Rd.
    addValueRow(capacityGrid(), 1, 4, "Aeff =", "ostaeff");
    addValueRow(capacityGrid(), 3, 2, "Mu,Rd =", "omud");
    addValueRow(capacityGrid(), 4, 2, "Mv,Rd =", "omvd");
}

void TableProfileDialog::showAngle(const AngleDialogDisplay& d) {
    const std::pair<const char*, const std::string*> labels[] = {
        {"stey", &d.Stey},       {"stez", &d.Stez},   {"stu1", &d.Stu1},   {"stu2", &d.Stu2},
        {"stv1", &d.Stv1},       {"stv3", &d.Stv3},   {"ostalfa", &d.Ostalfa}, {"ostiu", &d.Ostiu},
        {"ostiv", &d.Ostiv},     {"ostwu", &d.Ostwu}, {"ostwv", &d.Ostwv}, {"ostwy", &d.Ostwy},
        {"ostwz", &d.Ostwz},     {"omud", &d.Omud},   {"omvd", &d.Omvd}};
    for (const auto& [name, text] : labels)
        if (QLabel* l = value(name)) l->setText(QString::fromStdString(*text));
    for (std::size_t i = 0; i < bolts_.size(); ++i) {
        const QSignalBlocker block(bolts_[i]);
        // An option group keeps one button marked: none marked needs the exclusivity off.
        bolts_[i]->setAutoExclusive(false);
        bolts_[i]->setValue(d.BoltOption == static_cast<int>(i) + 1);
        bolts_[i]->setAutoExclusive(true);
    }
}

void TableProfileDialog::boltsChosen(int16_t bolts) {
    if (!bolts_[static_cast<std::size_t>(bolts - 1)]->value()) return;  // the button that was unmarked
    calculate([bolts](Model& m) { m.profile.AngleBolts = bolts; });
}

void TableProfileDialog::showRecord() {
    Model& m = session().model();
    if (turn_) {
        // The section's picture inside the button's frame, a quarter turned for a turned section.
        QPixmap picture = platform::Image(kind_.turnPicture, turn_->size() - QSize(8, 8));
        if (m.profile.RhsOrientation != 1) picture = picture.transformed(QTransform().rotate(90));
        turn_->setIcon(QIcon(picture));
        turn_->setIconSize(picture.size());
    }
    const AngleDialogDisplay* angle = kind_.angleRecord ? &((*m.display).*(kind_.angleRecord)) : nullptr;
    const ProfileDialogDisplay& d = angle ? angle->common : (*m.display).*(kind_.record);
    // The list: the family's sizes of the current series, the stored row current; a row
    // outside the list selects nothing.
    {
        const QSignalBlocker block(cbo_);
        QStringList entries;
        if (const ProfileFamily* family = Families().Find(kind_.code))
            for (const std::string& s : family->FillList(m)) entries << QString::fromStdString(s);
        QStringList shown;
        for (int i = 0; i < cbo_->count(); ++i) shown << cbo_->itemText(i);
        if (shown != entries) {
            cbo_->clearEntries();
            for (const QString& e : entries) cbo_->addEntry(e);
        }
        const int16_t* row = kind_.row(m);
        cbo_->setListIndex(row && *row >= 0 && *row < cbo_->count() ? *row : -1);
    }
    for (std::size_t i = 0; i < prof_.size(); ++i) {
        const QSignalBlocker block(prof_[i]);
        prof_[i]->setValue(kind_.seriesOf(m) == static_cast<int>(i) + 1);
    }
    const std::pair<const char*, const std::string*> dims[] = {
        {"sth", &d.Sth},   {"stb", &d.Stb},   {"sttw", &d.Sttw}, {"sttf", &d.Sttf}, {"str", &d.Str},
        {"str1", &d.Str1}, {"str2", &d.Str2}, {"ste", &d.Ste},   {"stes", &d.Stes}};
    for (const auto& [name, text] : dims)
        if (QLabel* l = value(name)) l->setText(QString::fromStdString(*text));
    if (lr1_ && !d.Lr1.empty()) lr1_->setText(QString::fromStdString(d.Lr1));
    if (lr2_) {
        lr2_->setVisible(d.Lr2Visible);
        value("str2")->setVisible(d.Lr2Visible);
    }
    showProperties(d);
    if (angle) showAngle(*angle);
}

bool TableProfileDialog::eventFilter(QObject* watched, QEvent* event) {
    if (tooltip_ && event->type() == QEvent::MouseMove) {
        QLabel* str = value("str");
        if (watched == str) {
            // Centred 10 twips right of the pointer, 15 twips below the radius label's foot.
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            const QPoint origin = str->mapTo(panel(), QPoint(0, 0));
            tooltip_->move(origin.x() + at.x() + 1 - tooltip_->width() / 2, origin.y() + at.y() + str->height() + 1);
            tooltip_->raise();
            tooltip_->show();
            return true;  // not on to the panel, which would hide the tip again
        } else if (watched == panel()) {
            tooltip_->hide();
        }
    }
    return ProfileDialogFrame::eventFilter(watched, event);
}

void TableProfileDialog::sizeChosen() {
    const int index = cbo_->listIndex();
    if (index < 0) return;
    calculate([this, index](Model& m) {
        if (int16_t* row = kind_.row(m)) *row = static_cast<int16_t>(index);
    });
}

void TableProfileDialog::seriesChosen(int series) {
    if (!prof_[series - 1]->value()) return;  // the button that was unmarked
    calculate([this, series](Model& m) { kind_.seriesOf(m) = static_cast<int16_t>(series); });
}

}  // namespace velkona::ui
