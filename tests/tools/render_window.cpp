// Test tool, not part of the product: renders one window of the program to a PNG file on
// Qt's offscreen platform, so that a window can be looked at without a display.
//
//   render_window <window> <out.png> [width height]
//   render_window --list
//
// Windows are made by the factories below; add one line per new window.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>

#include "model/model.h"
#include "platform/controls.h"
#include "platform/grid.h"
#include "platform/help_viewer.h"
#include "platform/input_box.h"
#include "platform/picture_box.h"
#include "ui/dialogs/end_force_dialog.h"
#include "ui/dialogs/loads_dialog.h"
#include "ui/dialogs/detailed_result_window.h"
#include "ui/main/info_windows.h"
#include "ui/main/startup.h"
#include "ui/dialogs/setup_dialog.h"
#include "ui/main/velkona_window.h"
#include "ui/profiles/hsq_profile_dialog.h"
#include "ui/profiles/dimension_dialogs.h"
#include "ui/profiles/plate_dialogs.h"
#include "ui/profiles/table_profile_dialog.h"
#include "ui/profiles/welded_i_dialog.h"
#include "ui/profiles/welded_unequal_box_dialog.h"
#include "ui/profiles/bar_dialogs.h"
#include "ui/profiles/welded_box_dialog.h"
#include "model/profile_type.h"
#include "ui/session.h"
#include "model/settings_store.h"

using namespace velkona;
using namespace velkona::platform;

namespace {

Model& TheModel() {
    static Model m;
    static const bool started = [] {
        ui::StartUp(m, QApplication::applicationDirPath());
        return true;
    }();
    (void)started;
    return m;
}

// A window with one of each control of the platform layer.
std::unique_ptr<QWidget> ControlsSampler() {
    auto w = std::make_unique<QWidget>();
    w->setWindowTitle("Platform controls");
    auto* grid = new QGridLayout(w.get());

    auto* frame = new Frame("Input");
    auto* fl = new QGridLayout(frame);
    auto* a = new InputBox;
    a->setText("235");
    auto* b = new InputBox;
    b->setText("5.000");
    fl->addWidget(new QLabel("fy ="), 0, 0);
    fl->addWidget(a, 0, 1);
    fl->addWidget(new QLabel("Length (m):"), 1, 0);
    fl->addWidget(b, 1, 1);
    auto* combo = new ComboBox;
    for (const char* s : {"Auto", "a0", "a", "b", "c", "d"}) combo->addEntry(s);
    combo->setListIndex(0);
    fl->addWidget(combo, 2, 1);
    auto* check = new CheckBox("Lateral Torsional Buckling");
    check->setValue(1);
    fl->addWidget(check, 3, 0, 1, 2);
    grid->addWidget(frame, 0, 0);

    auto* support = new Frame("Support");
    auto* sl = new QVBoxLayout(support);
    auto* o1 = new OptionButton("Pinned - pinned");
    auto* o2 = new OptionButton("Fixed - pinned");
    o1->setValue(true);
    sl->addWidget(o1);
    sl->addWidget(o2);
    auto* po = new PictureOptionButton;
    po->setPicture("velkona");
    sl->addWidget(po);
    auto* cmd = new CommandButton("More Results");
    cmd->setPicture("velkona");
    sl->addWidget(cmd);
    auto* list = new ListBox;
    for (const char* s : {"HEA 100", "HEA 120", "HEA 140"}) list->addEntry(s);
    list->setListIndex(1);
    sl->addWidget(list);
    grid->addWidget(support, 0, 1);

    auto* pic = new PictureBox;
    pic->setMinimumSize(300, 150);
    grid->addWidget(pic, 1, 0);
    auto* g = new Grid;
    g->setRows(12);
    g->setCols(4);
    const char* head[] = {" Parameter", "Value", "unit", " Reference"};
    for (int c = 0; c < 4; ++c) g->setText(0, c, head[c]);
    for (int r = 1; r < 12; ++r) {
        g->setText(r, 0, QString(" row %1").arg(r));
        g->setText(r, 1, QString::number(r * 1.5, 'f', 3));
    }
    g->setCellBold(1, 0, true);
    grid->addWidget(g, 1, 1);

    w->resize(700, 480);
    // Draw once the layout has given the picture box its size.
    w->ensurePolished();
    grid->activate();
    pic->resize(pic->minimumSize());
    pic->Scale(0, 200, 100, 0);
    pic->SetFillStyle(kFillSolid);
    pic->SetFillColor(kColorGrey);
    pic->Line(10, 150, 40, 50, true);
    pic->SetFillColor(kColorBlack);
    pic->Circle(70, 100, 8);
    pic->Arc(70, 100, 20, 0.15, 3.1415927, kColorBlue);
    pic->SetCurrentX(5);
    pic->SetCurrentY(195);
    pic->SetFontSize(9);
    pic->SetFontUnderline(true);
    pic->SetForeColor(kColorBlue);
    pic->Print("Lateral Load");
    return w;
}

std::unique_ptr<QWidget> MainWindow() {
    static MemorySettingsStore store;
    static ui::Session session(TheModel(), store);
    return std::make_unique<ui::VelkonaWindow>(session);
}

// The dialogs of the main window, made standalone (the registry that normally owns them
// stays with the main window, which is not shown).
ui::Session& TheSession() {
    static MemorySettingsStore store;
    static ui::Session session(TheModel(), store);
    return session;
}
std::unique_ptr<QWidget> LoadsWindow() {
    static ui::WindowRegistry windows(nullptr);
    return std::make_unique<ui::LoadsDialog>(TheSession(), windows, nullptr);
}
std::unique_ptr<QWidget> EndForceWindow() { return std::make_unique<ui::EndForceDialog>(TheSession(), nullptr); }
// The setup window filled from the start-up model (its main window stays hidden).
std::unique_ptr<QWidget> Setup() {
    static MemorySettingsStore store;
    static ui::Session session(TheModel(), store);
    static auto* main = new ui::VelkonaWindow(session);
    auto d = std::make_unique<ui::SetupDialog>(session, main->windows(), nullptr);
    d->fill();
    return d;
}
// The HEA dialog after a calculation of the new project's section.
std::unique_ptr<QWidget> HeaDialog() {
    static MemorySettingsStore store;
    static ui::Session session(TheModel(), store);
    session.recalculate();
    auto d = std::make_unique<ui::TableProfileDialog>(session, ui::TableDialogKinds().front(), nullptr);
    session.refreshWindows();
    return d;
}

// A table dialog of the hollow sections or angles (p06 .. p11) after a calculation of its
// family's stored size.
std::unique_ptr<QWidget> HollowDialog(int16_t code) {
    static MemorySettingsStore store;
    static ui::Session session(TheModel(), store);
    session.model().profile.ProfileType = code;
    session.recalculate();
    for (const ui::TableDialogKind& kind : ui::TableDialogKinds())
        if (kind.code == code) {
            auto d = std::make_unique<ui::TableProfileDialog>(session, kind, nullptr);
            session.refreshWindows();
            return d;
        }
    return nullptr;
}

// An HSQ dialog after a calculation of the new project's section of that type.
std::unique_ptr<QWidget> HsqDialog(int16_t code) {
    static MemorySettingsStore store;
    static ui::Session session(TheModel(), store);
    TheModel().profile.ProfileType = code;
    session.recalculate();
    auto d = std::make_unique<ui::HsqProfileDialog>(session, code, nullptr);
    session.refreshWindows();
    return d;
}

// A dimension dialog after a calculation of its own profile type.
template <class Dialog>
std::unique_ptr<QWidget> DimensionDialog(int16_t code) {
    static MemorySettingsStore store;
    static ui::Session session(TheModel(), store);
    TheModel().profile.ProfileType = code;
    session.recalculate();
    auto d = std::make_unique<Dialog>(session, nullptr);
    session.refreshWindows();
    return d;
}

// The welded I dialog after a calculation of the new project's welded I.
std::unique_ptr<QWidget> WeldedIDialog() {
    static MemorySettingsStore store;
    static ui::Session session(TheModel(), store);
    session.change([](Model& m) { m.profile.ProfileType = kWeldedI; }, ui::After::Calculate);
    auto d = std::make_unique<ui::WeldedIDialog>(session, nullptr);
    session.refreshWindows();
    return d;
}

// The dialog of the plate family `code` after a calculation of the new project's section.
std::unique_ptr<QWidget> PlateDialog(int16_t code) {
    static MemorySettingsStore store;
    static ui::Session session(TheModel(), store);
    TheModel().profile.ProfileType = code;
    session.recalculate();
    std::unique_ptr<QWidget> d(ui::MakePlateDialog(session, code, nullptr));
    session.refreshWindows();
    return d;
}

std::unique_ptr<QWidget> MoreResults() {
    TheSession().recalculate();
    auto w = std::make_unique<ui::DetailedResultWindow>(TheSession());
    w->fill();
    return w;
}

// A window of `kind` as the main window opens it through its registry (the main window is
// kept hidden for the rest of the run, as the window's owner).
std::unique_ptr<QWidget> Opened(const char* kind) {
    static MemorySettingsStore store;
    static ui::Session session(TheModel(), store);
    static auto* owner = new ui::VelkonaWindow(session);
    return std::unique_ptr<QWidget>(owner->windows().show(kind));
}

std::unique_ptr<QWidget> Help() {
    auto v = std::make_unique<HelpViewer>(QDir(QApplication::applicationDirPath()).filePath("help"));
    v->showContents();
    return v;
}

const std::map<std::string, std::function<std::unique_ptr<QWidget>()>>& Factories() {
    static const std::map<std::string, std::function<std::unique_ptr<QWidget>()>> f = {
        {"controls", ControlsSampler},
        {"velkona", MainWindow},
        {"help", Help},
        {"Loading", LoadsWindow},
        {"endforce", EndForceWindow},
        {"setup", Setup},
        {"p01", HeaDialog},
        {"p06", [] { return HollowDialog(6); }},
        {"p07", [] { return HollowDialog(7); }},
        {"p08", [] { return HollowDialog(8); }},
        {"p09", [] { return HollowDialog(9); }},
        {"p24", [] { return HsqDialog(24); }},
        {"p25", [] { return HsqDialog(25); }},
        {"p26", [] { return DimensionDialog<ui::TeeDialog>(26); }},
        {"p41", [] { return DimensionDialog<ui::GeneralProfileDialog>(41); }},
        {"p21", WeldedIDialog},
        {"p51", [] { return PlateDialog(51); }},
        {"p52", [] { return PlateDialog(52); }},
        {"p53", [] { return PlateDialog(53); }},
        {"p54", [] { return PlateDialog(54); }},
        {"p56", [] { return PlateDialog(56); }},
        {"p10", [] { return HollowDialog(10); }},
        {"p11", [] { return HollowDialog(11); }},
        {"detailedresult", MoreResults},
        {"about", [] { return std::make_unique<ui::AboutWindow>(TheModel()); }},
        {"InfoVELKONA", [] { return std::make_unique<ui::InfoVelkonaWindow>(); }},
        {"InfoPsi", [] { return std::make_unique<ui::InfoPsiWindow>(TheSession()); }},
        {"InfoULS", [] { return std::make_unique<ui::InfoUlsWindow>(); }},
        {"InfoVipping", [] { return std::make_unique<ui::InfoVippingWindow>(); }},
        {"vipping", [] { return Opened("vipping"); }},
        {"bucklingy", [] { return Opened("bucklingy"); }},
        {"bucklingz", [] { return Opened("bucklingz"); }},
        {"endstiff", [] { return Opened("endstiff"); }},
        {"chpoints", [] { return Opened("chpoints"); }},
        {"Modal_ns", [] { return Opened("Modal_ns"); }},
        {"p27", [] { return DimensionDialog<ui::WeldedUnequalBoxDialog>(27); }},
        {"p28", [] { return DimensionDialog<ui::FlatbarDialog>(28); }},
        {"p31", [] { return DimensionDialog<ui::TubeDialog>(31); }},
        {"p23", [] { return DimensionDialog<ui::WeldedBoxDialog>(23); }},
        {"p22", [] { return DimensionDialog<ui::MonoIDialog>(kWeldedISingleSym); }},
    };
    return f;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Pictures drawn afresh in a cache folder of this run's own, as the window tests draw
    // them, never kept in the user's.
    const QTemporaryDir pictureCache;
    if (pictureCache.isValid()) qputenv("XDG_CACHE_HOME", QFile::encodeName(pictureCache.path()));
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 2 && args[1] == "--list") {
        for (const auto& [name, make] : Factories()) std::printf("%s\n", name.c_str());
        return 0;
    }
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: render_window <window> <out.png> [width height]\n"
                             "       render_window --list\n");
        return 2;
    }
    const auto it = Factories().find(args[1].toStdString());
    if (it == Factories().end()) {
        std::fprintf(stderr, "unknown window: %s (see --list)\n", qPrintable(args[1]));
        return 2;
    }
    std::unique_ptr<QWidget> w = it->second();
    if (args.size() >= 5) w->resize(args[3].toInt(), args[4].toInt());
    w->show();
    // Let the window lay itself out and paint before it is grabbed.
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    const bool saved = w->grab().save(args[2], "PNG");
    if (!saved) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args[2]));
        return 1;
    }
    return 0;
}
