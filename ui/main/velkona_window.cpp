#include "ui/main/velkona_window.h"
#include "ui/limited_field.h"
#include "ui/window_kinds.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QSet>
#include <QFontMetrics>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>
#include <span>
#include <stdexcept>
#include <string_view>
#include <tuple>
#include <utility>

#include "design/input_panel.h"
#include "design/profile_family.h"
#include "graphics/diagrams/grafik.h"
#include "graphics/diagrams/readout.h"
#include "graphics/text/results_text.h"
#include "model/display/display.h"
#include "model/loadtables.h"
#include "model/profile_type.h"
#include "model/material.h"
#include "model/projectfile.h"
#include "model/recentfiles.h"
#include "model/setupbas.h"
#include "model/vbformat.h"
#include "model/velkonabas.h"
#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/file_dialog.h"
#include "platform/help_viewer.h"
#include "platform/image_names.h"
#include "platform/images.h"
#include "platform/input_box.h"
#include "platform/messages.h"
#include "platform/picture_box.h"

namespace velkona::ui {

using namespace platform;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

constexpr const char* kSaveQuestion = "Do you want to save the actual project?";
constexpr const char* kModalSpringMessage = " Modal analysis not possible for spring supports ";

// The profile families of the Profiles menu and the picture buttons, top to bottom; a
// code of 0 is a separator.
struct ProfileEntry {
    const char* menu;     // menu entry's name
    const char* caption;  // menu caption
    const char* button;   // picture button's name
    int page;             // tab page of the button
    int code;
};
constexpr ProfileEntry kProfiles[] = {
    {"mnup01", "HEA", "p01i", 0, 1},
    {"mnup02", "HEB", "p02i", 0, 2},
    {"mnup03", "HEM", "p03i", 0, 3},
    {"mnup04", "IPE", "p04i", 0, 4},
    {"mnup15", "INP", "p15i", 0, 15},
    {"mnup05", "UPE", "p05i", 0, 5},
    {"mnup16", "UNP", "p16i", 0, 16},
    {"mnup06", "RHS - Square (Hotformed)", "p06i", 0, 6},
    {"mnup07", "RHS - Rect (Hotformed)", "p07i", 0, 7},
    {"mnup08", "CFRHS - Square (Coldformed)", "p08i", 0, 8},
    {"mnup09", "CFRHS - Rect (Coldformed)", "p09i", 0, 9},
    {"mnup10", "L-equal", "p10i", 0, 10},
    {"mnup11", "L-unequal", "p11i", 0, 11},
    {"mnuwelded", "-", nullptr, 0, 0},
    {"mnup21", "I - double symmetric", "p21i", 1, 21},
    {"mnup22", "I - single symmetric", "p22i", 1, 22},
    {"mnu26", "T", "p26i", 1, 26},
    {"mnup23", "Box ", "p23i", 1, 23},
    {"mnup27", "Box - Non symmetric flanges", "p27i", 1, 27},
    {"mnup24", "HSQ - Symmetric flange ", "p24i", 1, 24},
    {"mnup25", "HSQ - Non symmetric flange ", "p25i", 1, 25},
    {"mnuplate", "-", nullptr, 0, 0},
    {"mnuplateTg", "Plate + T-girder", "p56i", 2, 56},
    {"mnuplateLr", "Plate + Lroll", "p52i", 2, 52},
    {"mnuplateLweld", "Plate +  L weld", "p53i", 2, 53},
    {"mnuplateBf", "Plate + Bf", "Command2", 2, 54},
    {"mnuplateFb", "Plates + Fb", "p51i", 2, 51},
    {"mnuOther", "-", nullptr, 0, 0},
    {"mnup31", "&Tube", "p31i", 3, 31},
    {"mnup28", "Flatbar", "p28i", 3, 28},
    {"mnup41", "&General Profile ", "p41i", 3, 41},
    {"mnubrtish", "-", nullptr, 0, 0},
};
constexpr ProfileEntry kBritish[] = {
    {"mnuu", "U", "p101i", 4, 101},
    {"mnuj", "J", "p102i", 4, 102},
    {"mnuc", "C", "p103i", 4, 103},
};
// The button's stock picture: its own name, but for the bulb flat's button.
QString ButtonPicture(const ProfileEntry& p) {
    return p.code == kPlateBulbFlat ? QStringLiteral("p54i") : QString(p.button);
}
// The entry whose button shows `picture`.
const ProfileEntry& EntryOfPicture(std::string_view picture) {
    for (const auto& list : {std::span<const ProfileEntry>(kProfiles), std::span<const ProfileEntry>(kBritish)})
        for (const ProfileEntry& p : list)
            if (p.code && ButtonPicture(p) == QLatin1StringView(picture.data(), picture.size())) return p;
    throw std::logic_error("no profile button shows " + std::string(picture));
}
// The rolled page holds its buttons in two rows: the I and channel profiles, then the
// hollow sections and angles.
constexpr int kRolledFirstRow = 7;
constexpr QSize kProfileButtonSize(38, 38);

const char* const kLoadCombinations[] = {"EN 1990 Eq 6.10",    "EN 1990 Eq 6.10a", "EN 1990 Eq 6.10b",
                                         "EN 1990 Eq 6.10a/b", "ULS/SLS",          "Basic loads"};
const char* const kCurves[] = {"Auto", "a0", "a", "b", "c", "d"};

template <class W>
W* Named(W* w, const char* name) {
    w->setObjectName(name);
    return w;
}

QLabel* Label(const char* name, const QString& text) { return Named(new QLabel(text), name); }

InputBox* Box(const char* name, int width = 0) {
    auto* b = Named(new InputBox, name);
    if (width) b->setFixedWidth(width);
    return b;
}

void Tight(QLayout* l, int margin = 4, int spacing = 3) {
    l->setContentsMargins(margin, margin, margin, margin);
    l->setSpacing(spacing);
}

// A button's stock picture, drawn to fill the button inside its frame; its name stays in
// the button's "picture" property.
void SetPicture(QAbstractButton* b, const QString& name) {
    if (name.isEmpty()) return;
    const QSize size = b->size() - QSize(6, 6);
    // The picture it shows already, at its size: nothing to repaint.
    if (b->property("picture").toString() == name && b->iconSize() == size && !b->icon().isNull()) return;
    b->setProperty("picture", name);
    b->setIcon(PictureIcon(name, size));
    b->setIconSize(size);
}
void SetPicture(QAbstractButton* b, const std::string& name) { SetPicture(b, Q(name)); }

}  // namespace

QSize VelkonaWindow::designSize(int dpiX, int dpiY) {
    return {static_cast<int>(std::lround(dpiX / 96.0 * 1024.0)),
            static_cast<int>(std::lround(dpiY / 96.0 * 0.965 * 768.0))};
}

VelkonaWindow::VelkonaWindow(Session& session, QWidget* parent)
    : QMainWindow(parent), session_(session), fields_(session), windows_(new WindowRegistry(this)) {
    setObjectName("velkona");
    SetMessageCaption("Velkona EC3");
    central_ = new QWidget;
    central_->setObjectName("velkonaSurface");
    // The frames keep a readable size (minimumSurfaceSize): a window made smaller than that,
    // or a screen lower than it, scrolls the surface instead of pressing the frames together.
    auto* scroller = Named(new QScrollArea, "velkonaScroll");
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setFocusPolicy(Qt::NoFocus);  // the Tab key goes through the panel's own controls
    scroller->setWidget(central_);
    setCentralWidget(scroller);
    buildMenus();
    buildInputFrame();
    buildFields();
    attachPopups();
    central_->setMinimumSize(minimumSurfaceSize());
    central_->installEventFilter(this);

    // The design size, in pixels of the screen's resolution.
    if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))) resize(designWidgetSize());

    DefineWindows(*windows_, session_);
    // The dialogs open where the input panel stays in sight.
    windows_->keepSeen(fr1_);
    enableProfileChoices();
    session_.addRefresher(this, [this] { refresh(); });
    velkonabas::LoadRecentFiles(session_.model(), session_.store());
    showMainData();
    test_->hide();
    session_.markUnchanged();
    OnActivatedWithinProgram(this, [this] { showMainData(); });
}

// ---- menus ----------------------------------------------------------------------------

void VelkonaWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    auto act = [this](QMenu* menu, const char* name, const QString& text, std::function<void()> f) {
        QAction* a = menu->addAction(text);
        a->setObjectName(name);
        if (f) connect(a, &QAction::triggered, this, std::move(f));
        return a;
    };
    auto top = [&](const char* name, const QString& text, std::function<void()> f) {
        QAction* a = bar->addAction(text);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, std::move(f));
    };

    QMenu* file = bar->addMenu("&File");
    file->setObjectName("mnufile");
    act(file, "mnunew", "&New", [this] { fileNew(); });
    act(file, "mnuopen", "&Open", [this] { fileOpen(); });
    act(file, "mnusave", "&Save", [this] { fileSave(); });
    act(file, "mnusaveas", "Save &As", [this] { fileSaveAs(); });
    file->addSeparator();
    act(file, "mnufileprint1", "Print - Section &Property and Capacity", [this] { print(Printout::SectionCapacity); });
    act(file, "mnufileprint2", "Print  - Section and Stability Control", [this] { print(Printout::SectionStability); });
    for (int k = 0; k < 5; ++k) {
        QAction* a = k == 0 ? file->addSeparator() : file->addAction(QString("oldfile%1").arg(k));
        a->setObjectName(QString("mnurecentfile%1").arg(k));
        a->setVisible(false);
        if (k > 0) connect(a, &QAction::triggered, this, [this, k] { fileRecent(k); });
        recent_[k] = a;
    }
    file->addSeparator();
    act(file, "mnuexit", "&Exit", [this] { close(); });

    top("mnusetup", "&Setup", [this] { command("setup"); });

    profilesMenu_ = bar->addMenu("&Profiles");
    profilesMenu_->setObjectName("mnustiff");
    for (const ProfileEntry& p : kProfiles) {
        if (p.code == 0) {
            profilesMenu_->addSeparator()->setObjectName(p.menu);
            continue;
        }
        const int code = p.code;
        profileChoices_[code].menu = act(profilesMenu_, p.menu, p.caption, [this, code] { openProfile(code); });
    }
    QMenu* british = profilesMenu_->addMenu("British profiles");
    british->setObjectName("mnup100");
    for (const ProfileEntry& p : kBritish) {
        const int code = p.code;
        profileChoices_[code].menu = act(british, p.menu, p.caption, [this, code] { openProfile(code); });
    }

    // Opening a load dialog changes no mode: the dialog's OK or a value changed in it does.
    top("mnuload1", "&Loading", [this] { command("Loading"); });
    top("mnuendforces", "&Endforces", [this] { command("endforce"); });

    QMenu* print = bar->addMenu("P&rint");
    print->setObjectName("mnuprint");
    act(print, "mnuprint1", "Section &Property and Capacity", [this] { this->print(Printout::SectionCapacity); });
    act(print, "mnuprint2", "&Section and Stability Control", [this] { this->print(Printout::SectionStability); });

    QMenu* help = bar->addMenu("&Help");
    help->setObjectName("mnuhelp");
    const auto appPath = [this] { return QString::fromStdString(session_.model().state.AppPath); };
    act(help, "mnuhelpcont", "&Contents", [appPath] { ShowHelpContents(appPath()); });
    act(help, "mnuhelpsearch", "&Search for Help On . . . ", [appPath] { ShowHelpSearch(appPath()); });
    act(help, "mnutheory", "Theory Manual", [appPath] { ShowHelpContents(appPath())->openPage("theory.html"); });
    help->addSeparator();
    act(help, "mnuabout", "&About Velkona - EC3", [this] { command("about"); });
}

// ---- layout -----------------------------------------------------------------------------

QWidget* VelkonaWindow::buildInputFrame() {
    fr1_ = Named(new Frame("Input", central_), "fr1");
    // The input panel holds the most rows in its fixed height: a slightly smaller face lets
    // every row keep its height and every caption its width.
    QFont panelFont = fr1_->font();
    panelFont.setPointSizeF(panelFont.pointSizeF() * 0.9);
    fr1_->setFont(panelFont);
    auto* v = new QVBoxLayout(fr1_);
    Tight(v, 5, 2);

    // Project name and identification.
    auto* names = new QGridLayout;
    names->setSpacing(2);
    iproj_ = Box("iproj");
    iident_ = Box("iident");
    names->addWidget(Label("Label2", "Project name:"), 0, 0);
    names->addWidget(iproj_, 0, 1);
    names->addWidget(Label("Label1", "Identification:"), 1, 0);
    names->addWidget(iident_, 1, 1);
    v->addLayout(names);

    // Material, and the current profile's picture and designation.
    auto* row = new QHBoxLayout;
    auto* frame4 = Named(new Frame("Material"), "Frame4");
    auto* mat = new QHBoxLayout(frame4);
    Tight(mat);
    cbofyk_ = Named(new ComboBox, "cbofyk");
    cbofyk_->keepEntriesWhole();  // as wide as the grades need: the designation takes the rest
    ifyk_ = Box("ifyk", 50);
    mat->addWidget(cbofyk_);
    mat->addWidget(Label("Label55", "fy ="));
    mat->addWidget(ifyk_);
    mat->addWidget(new QLabel("N/mm²"));
    row->addWidget(frame4);
    cmdpic_ = Named(new CommandButton, "cmdpic");
    cmdpic_->setFixedSize(50, 50);
    cmdpic_->setClickHandler([this] { openProfile(session_.model().profile.ProfileType); });
    row->addWidget(cmdpic_);
    // Made inside the panel, so that it is measured in the panel's face only (a face it
    // never shows costs a font engine).
    obeam_ = Named(new WholeTextLabel(fr1_), "obeam");
    obeam_->setMinimumWidth(80);
    QFont bold;  // bold only: the rest comes from the panel
    bold.setBold(true);
    obeam_->setFont(bold);
    row->addWidget(obeam_, 1);
    v->addLayout(row);

    // Profile picture buttons. Like the lists below, made inside the panel: a widget that
    // joins the panel later changes its face then, and is measured (a list builds its
    // drop-down) once more for it.
    profTab_ = Named(new QTabWidget(fr1_), "ProfTab");
    QWidget* pages[5];
    QGridLayout* grids[5];
    int columns[5] = {};
    const char* pageNames[] = {"Rolled", "Welded", "Stiff Plate", "Other", "British"};
    for (int i = 0; i < 5; ++i) {
        pages[i] = new QWidget;
        grids[i] = new QGridLayout(pages[i]);
        Tight(grids[i], 3, 2);
        profTab_->addTab(pages[i], pageNames[i]);
    }
    auto addButton = [&](const ProfileEntry& p) {
        auto* b = Named(new CommandButton(QString(), pages[p.page]), p.button);
        b->setToolTip(QString(p.caption).remove('&').trimmed());
        b->setFixedSize(kProfileButtonSize);
        SetPicture(b, ButtonPicture(p));
        const int code = p.code;
        profileChoices_[code].button = b;
        b->setClickHandler([this, code] { openProfile(code); });
        const int n = columns[p.page]++;
        const bool secondRow = p.page == 0 && n >= kRolledFirstRow;
        grids[p.page]->addWidget(b, secondRow ? 1 : 0, secondRow ? n - kRolledFirstRow : n);
    };
    // The pages hold the buttons in the order of their pictures' list, which differs from
    // the menu's on the welded page.
    for (std::string_view picture : pictures::kProfileButtons) addButton(EntryOfPicture(picture));
    for (int i = 0; i < 5; ++i) {
        grids[i]->setColumnStretch(7, 1);
        grids[i]->setRowStretch(2, 1);
    }
    profTab_->setFixedHeight(26 + 2 * kProfileButtonSize.height() + 8);
    v->addWidget(profTab_);

    // Supports, and the member data.
    auto* middle = new QHBoxLayout;
    auto* fr14 = Named(new Frame("Support"), "fr14");
    auto* sup = new QVBoxLayout(fr14);
    Tight(sup);
    auto* picture1 = Named(new QWidget, "Picture1");
    auto* sg = new QGridLayout(picture1);
    Tight(sg, 0, 2);
    for (int n = 0; n < 6; ++n) {
        auto* b = new PictureOptionButton;
        b->setObjectName(QString("cbutt%1").arg(n));
        b->setToolTip(kSupportCaseNames[size_t(n)]);
        b->setFixedSize(44, 30);
        b->setFocusPolicy(Qt::StrongFocus);  // a click takes the focus, as Enter on it needs
        b->setClickHandler([this, n] { supportClicked(n); });
        cbutt_[n] = b;
        sg->addWidget(b, n / 3, n % 3);
    }
    sup->addWidget(picture1);
    auto* spring = new QGridLayout;
    spring->setSpacing(2);
    spring->addWidget(Label("Label62", "Spring restraint (%):"), 0, 0, 1, 2);
    ispring_ = Box("ispring", 40);
    spring->addWidget(ispring_, 1, 0);
    spring->addWidget(Label("Label63", "0% Free, 100% Fix "), 1, 1);
    picture_ = Named(new CommandButton("?"), "Picture");
    picture_->setToolTip("M-V-Deformation & Mode shapes ");
    picture_->setFixedSize(22, 20);
    spring->addWidget(picture_, 2, 1, Qt::AlignRight);
    sup->addLayout(spring);
    sup->addStretch();
    middle->addWidget(fr14);

    auto* fr11 = Named(new Frame("Member data (m)"), "fr11");
    auto* mem = new QVBoxLayout(fr11);
    Tight(mem);
    pic11_ = Named(new PictureBox, "pic11");
    pic11_->setFixedHeight(56);
    il_ = Box("il", 52);
    il_->setFixedHeight(16);
    il_->setParent(pic11_);  // placed by the schematic's drawing
    pic11_->installEventFilter(this);  // the schematic is drawn again for a new width
    mem->addWidget(pic11_);
    auto* lower = new QHBoxLayout;
    lower->setSpacing(3);
    // A frame is never narrower than its caption, so the two captions side by side stay apart.
    auto captionWide = [](Frame* f) {
        f->setMinimumWidth(f->fontMetrics().horizontalAdvance(f->title()) + 10);
    };
    auto* frame1 = Named(new Frame("Lateral Torsional Buckling"), "Frame1");
    auto* ltb = new QVBoxLayout(frame1);
    Tight(ltb, 3, 2);
    chVipp_ = Named(new CheckBox("Lat tors buckl"), "ch_vipp");
    ltb->addWidget(chVipp_);
    // pic_vipp holds the input button above the length factor and za, and the load-level
    // picture beside them; the check box hides all of it.
    picVipp_ = Named(new QWidget, "pic_vipp");
    auto* pv = new QGridLayout(picVipp_);
    Tight(pv, 0, 2);
    cbuttlateral_ = Named(new CommandButton("Input"), "cbuttlateral");
    ik_ = Label("ik", "");
    zaa_ = Label("zaa", "");
    picLoadlevel_ = Named(new PictureBox, "pic_loadlevel");
    // Sized first: a box without a parent starts at Qt's 640 x 480, and fitting the picture
    // to that would draw (and keep) the sketch at that size for nothing.
    picLoadlevel_->setFixedSize(36, 40);  // the 56 x 60 sketches, scaled
    picLoadlevel_->setFitPicture(true);
    pv->addWidget(cbuttlateral_, 0, 0, 1, 2, Qt::AlignLeft);
    pv->addWidget(ik_, 1, 0);
    pv->addWidget(zaa_, 1, 1);
    pv->addWidget(picLoadlevel_, 0, 2, 2, 1);
    pv->setColumnStretch(1, 1);
    ltb->addWidget(picVipp_);
    ltb->addStretch();
    captionWide(frame1);
    lower->addWidget(frame1, 1);
    auto* frame2 = Named(new Frame("End supports"), "Frame2");
    auto* es = new QVBoxLayout(frame2);
    Tight(es, 3, 2);
    cbuttsupport_ = Named(new CommandButton("Input"), "cbuttsupport");
    for (CommandButton* b : {cbuttlateral_, cbuttsupport_}) b->setFixedWidth(64);
    aText_ = Label("a_text", "Web stiffener:");
    ia_ = Label("ia", "");
    es->addWidget(cbuttsupport_);
    es->addWidget(aText_);
    es->addWidget(ia_);
    es->addStretch();
    captionWide(frame2);
    lower->addWidget(frame2);
    mem->addLayout(lower);
    middle->addWidget(fr11, 1);
    v->addLayout(middle);

    // Buckling data of a compressed member.
    columnframe_ = Named(new Frame("Column data", fr1_), "columnframe");
    auto* cf = new QVBoxLayout(columnframe_);
    Tight(cf, 3, 0);
    auto* picture4 = Named(new QWidget(columnframe_), "Picture4");
    auto* g = new QGridLayout(picture4);
    Tight(g, 0, 2);
    ibly_ = Box("ibly", 46);
    iblz_ = Box("iblz", 46);
    cbuttbucklingy_ = Named(new CommandButton, "cbuttbucklingy");
    cbuttbucklingz_ = Named(new CommandButton, "cbuttbucklingz");
    for (auto* b : {cbuttbucklingy_, cbuttbucklingz_}) b->setFixedSize(34, 50);
    obcy_ = Label("obcy", "");
    obcz_ = Label("obcz", "");
    g->addWidget(Label("Label33", "Y-axis"), 0, 1, 1, 3, Qt::AlignCenter);
    g->addWidget(Label("Label34", "Z-axis"), 0, 4, 1, 3, Qt::AlignCenter);
    // Each axis: the factor above the curve list, the curve letter after the list, and the
    // buckling-length button beside both.
    g->addWidget(Label("Label31", "Buckling length factor:"), 1, 0);
    g->addWidget(Label("Label5", "Buckling curve:"), 2, 0);
    int column = 1;
    for (auto [box, list, name, letter, button] :
         {std::tuple{ibly_, &cbobcy_, "cbobcy", obcy_, cbuttbucklingy_},
          std::tuple{iblz_, &cbobcz_, "cbobcz", obcz_, cbuttbucklingz_}}) {
        g->addWidget(box, 1, column);
        *list = Named(new ComboBox(picture4), name);  // in the panel's face from the start
        g->addWidget(*list, 2, column);
        g->addWidget(letter, 2, column + 1);
        g->addWidget(button, 1, column + 2, 2, 1);
        column += 3;
    }
    g->setColumnMinimumWidth(2, 14);
    g->setColumnMinimumWidth(5, 14);
    g->setColumnStretch(7, 1);
    cf->addWidget(picture4);
    v->addWidget(columnframe_);
    v->addStretch();

    // Diagram frames.
    fr2_ = Named(new Frame("Loading/Moment/Shear/Deflection - Z-axis  ", central_), "fr2");
    picLoadZ_ = Named(new PictureBox(fr2_), "PicLoadZ");
    picMy_ = Named(new PictureBox(fr2_), "PicMy");
    fr3_ = Named(new Frame("Loading/Moment/Shear/Deflection - Y-axis  ", central_), "fr3");
    picLoadY_ = Named(new PictureBox(fr3_), "PicLoadY");
    picMz_ = Named(new PictureBox(fr3_), "PicMz");
    for (PictureBox* p : {picLoadZ_, picMy_, picLoadY_, picMz_}) {
        p->Scale(0, 200, 100, 0);
        p->setClickHandler([this] {
            command(session_.model().loads.LoadInputMode == 1 ? "Loading" : "endforce");
        });
    }
    for (PictureBox* p : {picMy_, picMz_}) {
        p->setMouseTracking(true);
        p->installEventFilter(this);
    }

    // Results.
    fr4_ = Named(new Frame("Results ", central_), "fr4");
    picResult_ = Named(new PictureBox(fr4_), "pic_result");
    velkonabas::ScaleResultsBox(*picResult_);
    cmdResult_ = Named(new CommandButton("More Results", picResult_), "CmdResult");
    cmdResult_->setFixedSize(TwipsToPixelsX(1185), TwipsToPixelsY(285) + 4);
    txtError_ = Named(new QLabel(picResult_), "txtError");
    txtError_->setStyleSheet("QLabel { color: red; background: white; font-weight: bold; }");
    // A cause names field, value and limit: a long one breaks into lines inside the box.
    txtError_->setWordWrap(true);
    txtError_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    txtError_->hide();

    // Calculation data.
    fr5_ = Named(new Frame("Calculation data", central_), "fr5");
    // The narrow frame takes a slightly smaller face so that its captions fit.
    QFont small = fr5_->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    fr5_->setFont(small);
    auto* c = new QVBoxLayout(fr5_);
    Tight(c, 4, 3);
    frLc_ = Named(new Frame("Load Combinations (LC)", fr5_), "frLc");
    auto* lc = new QVBoxLayout(frLc_);
    Tight(lc, 3, 2);
    cboLoadComb_ = Named(new ComboBox(frLc_), "CboLoadComb");  // in the frame's face from the start
    lc->addWidget(cboLoadComb_);
    auto* sls = new QHBoxLayout;
    checkSls_ = Named(new CheckBox("Incl Deflection control L/"), "CheckSLS");
    idefLimit_ = Box("idef_limit", 36);
    sls->addWidget(checkSls_);
    sls->addWidget(idefLimit_);
    sls->addStretch();
    lc->addLayout(sls);
    c->addWidget(frLc_);
    auto* frame5 = Named(new Frame("Modal Analysis"), "Frame5");
    auto* ma = new QHBoxLayout(frame5);
    Tight(ma, 3, 2);
    chModal_ = Named(new CheckBox("Modal Analysis "), "ch_modal");
    chModal_->setToolTip("If checked then modal analysis results are included in printout ");
    cmdModresult_ = Named(new CommandButton("Modeshape 1-3"), "cmd_modresult");
    ma->addWidget(chModal_);
    ma->addWidget(cmdModresult_);
    c->addWidget(frame5);
    cp_ = Named(new CommandButton("Calculation points"), "cp");
    c->addWidget(cp_);
    c->addStretch();

    // Scratch label of the decimal-separator test; hidden once the program has started.
    test_ = Named(new QLabel("1.1", central_), "test");

    // Handlers of the lists, check boxes and buttons (user's actions only: the refresh sets
    // these controls with their handlers blocked).
    cbofyk_->setClickHandler([this] { gradeChosen(); });
    SetEnterTarget(cbofyk_, [] { return static_cast<QWidget*>(nullptr); });
    cboLoadComb_->setClickHandler([this] {
        const int i = cboLoadComb_->listIndex();
        if (i >= 0) session_.change([i](Model& m) { m.comb.LoadCombination = static_cast<int16_t>(i); },
                                    After::LoadFactors);
    });
    cbobcy_->setClickHandler([this] {
        const int i = cbobcy_->listIndex();
        if (i >= 0) session_.change([i](Model& m) { m.member.BucklingCurveY = static_cast<int16_t>(i); });
    });
    cbobcz_->setClickHandler([this] {
        const int i = cbobcz_->listIndex();
        if (i >= 0) session_.change([i](Model& m) { m.member.BucklingCurveZ = static_cast<int16_t>(i); });
    });
    chVipp_->setClickHandler([this] { ltbClicked(); });
    chModal_->setClickHandler([this] { modalClicked(); });
    checkSls_->setClickHandler([this] {
        const bool on = checkSls_->value() == 1;
        session_.change([on](Model& m) { m.member.DeflectionCheckOn = on; });
    });
    cbutt_[5]->installEventFilter(this);

    cbuttbucklingy_->setClickHandler([this] { command("bucklingy"); });
    cbuttbucklingz_->setClickHandler([this] { command("bucklingz"); });
    cbuttsupport_->setClickHandler([this] { command("endstiff"); });
    cbuttlateral_->setClickHandler([this] { command("vipping"); });
    cp_->setClickHandler([this] { command("chpoints"); });
    cmdResult_->setClickHandler([this] { command("detailedresult"); });
    picture_->setClickHandler([this] { command("InfoVELKONA"); });
    cmdModresult_->setClickHandler([this] {
        if (!windows_->defined("Modal_ns")) return;
        windows_->show("Modal_ns");
    });
    return fr1_;
}

void VelkonaWindow::buildFields() {
    auto single = [](float MemberSettings::*field) {
        return [field](const Model& m) { return double(m.member.*field); };
    };
    fields_.add(TextField{iproj_, [](Model& m) -> std::string& { return m.project.ProjectName; },
                          [this] { return static_cast<QWidget*>(iident_); }});
    fields_.add(TextField{iident_, [](Model& m) -> std::string& { return m.project.Identification; },
                          [this] { return static_cast<QWidget*>(cbofyk_); }});

    NumberField fyk = LimitedField(ifyk_, "#00", FieldType::Single, input_limits::kYieldStrength);
    fyk.get = [](const Model& m) { return double(m.material.Fy); };
    fyk.set = [](Model& m, double v) { m.material.Fy = static_cast<float>(v); };
    fyk.after = After::YieldStrength;
    fyk.enter = [this] { return static_cast<QWidget*>(il_); };
    fields_.add(fyk);

    NumberField length = LimitedField(il_, "#0.000", FieldType::Single, input_limits::kMemberLength);
    length.get = single(&MemberSettings::MemberLength);
    length.set = [](Model& m, double v) { m.member.MemberLength = static_cast<float>(v); };
    length.enter = [this] {
        return static_cast<QWidget*>(columnframe_->isHidden() ? static_cast<QWidget*>(iproj_) : ibly_);
    };
    fields_.add(length);

    NumberField by = LimitedField(ibly_, "#0.00", FieldType::Single, input_limits::kBucklingFactorY);
    by.get = single(&MemberSettings::BucklingFactorY);
    by.set = [](Model& m, double v) {
        m.member.BucklingFactorY = static_cast<float>(v);
        m.member.BucklingOptionY = 6;
    };
    by.enter = [this] { return static_cast<QWidget*>(iblz_); };
    fields_.add(by);

    NumberField bz = LimitedField(iblz_, "#0.00", FieldType::Single, input_limits::kBucklingFactorZ);
    bz.get = single(&MemberSettings::BucklingFactorZ);
    bz.set = [](Model& m, double v) {
        m.member.BucklingFactorZ = static_cast<float>(v);
        m.member.BucklingOptionZ = 6;
    };
    bz.enter = [this] { return static_cast<QWidget*>(iproj_); };
    fields_.add(bz);

    NumberField spring = LimitedField(ispring_, "#0", FieldType::Int16, input_limits::kSpringRestraint);
    spring.get = [](const Model& m) { return double(m.member.SpringRestraintPct); };
    spring.set = [](Model& m, double v) { m.member.SpringRestraintPct = static_cast<int16_t>(v); };
    spring.enter = [this] { return static_cast<QWidget*>(il_); };
    fields_.add(spring);

    NumberField deflection = LimitedField(idefLimit_, "#0", FieldType::Int16, input_limits::kDeflectionLimit);
    deflection.get = [](const Model& m) { return double(m.comb.DeflectionLimit); };
    deflection.set = [](Model& m, double v) { m.comb.DeflectionLimit = static_cast<int16_t>(v); };
    deflection.enter = [this] { return static_cast<QWidget*>(chModal_); };
    fields_.add(deflection);
}

void VelkonaWindow::attachPopups() {
    const char* names[] = {"fr1",          "fr2",         "fr3",           "fr5",           "fr11",
                           "fr14",         "Frame1",      "Frame2",        "Frame4",        "Frame5",
                           "frLc",         "columnframe", "Picture1",      "Picture4",      "pic11",
                           "pic_loadlevel", "PicLoadZ",   "PicLoadY",      "PicMy",         "PicMz",
                           "iproj",        "iident",      "ifyk",          "il",            "ibly",
                           "iblz",         "ispring",     "cbuttbucklingy", "cbuttbucklingz", "cbuttlateral",
                           "cbuttsupport", "cmd_modresult", "CmdResult",   "cp",            "cmdpic",
                           "Picture",      "ch_vipp",     "CheckSLS",      "ProfTab",       "Label1",
                           "Label2",       "Label5",      "Label31",       "Label33",       "Label34",
                           "Label55",      "Label62",     "Label63",       "obcy",          "obcz",
                           "obeam",        "a_text",      "ia",            "ik",            "zaa"};
    AttachPopupMenu(central_, profilesMenu_);
    // One walk through the panel's widgets (the names are unique in it).
    QSet<QString> wanted;
    for (const char* n : names) wanted.insert(QString::fromLatin1(n));
    for (QWidget* w : central_->findChildren<QWidget*>())
        if (wanted.remove(w->objectName())) AttachPopupMenu(w, profilesMenu_);
    for (auto* b : cbutt_) AttachPopupMenu(b, profilesMenu_);
}

QSize VelkonaWindow::designWidgetSize() const {
    // Qt's own scaling of a high-resolution screen is taken out so that the size is not
    // scaled twice.
    const QSize pixels = designSize(LogicalDpiX(), LogicalDpiY());
    const double ratio = devicePixelRatioF() > 0 ? devicePixelRatioF() : 1.0;
    return {static_cast<int>(std::lround(pixels.width() / ratio)), static_cast<int>(std::lround(pixels.height() / ratio))};
}

QSize VelkonaWindow::minimumSurfaceSize() const {
    // Much below the design width the diagrams would narrow under their axis texts; below this
    // height the rows of the results text (12 rows of the box's scale, see ScaleResultsBox)
    // would print over each other, or the calculation data would press its frames together.
    const double W = designWidgetSize().width();
    const double unitsPerPixel = std::fabs(picResult_->UnitsPerPixelY());
    // A row of whole pixels as high as the text (drawn on whole pixels).
    const double textRow = std::round(unitsPerPixel > 0 ? picResult_->TextHeight("Xg") / unitsPerPixel : 14);
    // The box takes 88 % of the frame's height less 4, and its border.
    const int resultsFrame =
        static_cast<int>(std::ceil((12 * textRow + 4 + 2 * picResult_->frameWidth()) / 0.88));
    const int h4 = std::max(resultsFrame, fr5_->minimumSizeHint().height());
    // A screen lower than the design size scrolls the window's height: the frames then give
    // the scroll bar its width (the diagrams narrow a little) rather than scroll sideways too.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return {static_cast<int>(W) - bar, TwipsToPixelsY(7800) + 2 + h4};
}

void VelkonaWindow::layoutFrames() {
    // The frames stand where they were designed for the design width; the width that the
    // surface has more (or less) goes to the two diagram frames and the results frame, the
    // height to the results and the calculation data. The input frame keeps its size.
    const double W = designWidgetSize().width();
    const int extra = central_->width() - static_cast<int>(W);
    const int ch = central_->height();
    const int w1 = TwipsToPixelsX(6555), h1 = TwipsToPixelsY(7800);
    fr1_->setGeometry(int(0.01 * W), 0, w1, h1);
    const int w2 = int((W - w1 - 0.03 * W) / 2), h2 = h1;
    const int w2z = std::max(40, w2 + extra / 2), w2y = std::max(40, w2 + extra - extra / 2);
    const int x2 = int(0.445 * W), gap23 = int((0.57 / 2 + 0.435) * W) - (x2 + w2);
    fr2_->setGeometry(x2, 0, w2z, h2);
    fr3_->setGeometry(x2 + w2z + gap23, 0, w2y, h2);
    for (auto [load, moment] : {std::pair{picLoadZ_, picMy_}, std::pair{picLoadY_, picMz_}}) {
        const int wf = load->parentWidget()->width();
        load->setGeometry(int(0.02 * wf), int(0.03 * h2) + 6, int(0.95 * wf), int(0.55 * h2) - 6);
        moment->setGeometry(int(0.02 * wf), int(0.59 * h2), int(0.95 * wf), int(0.4 * h2));
    }
    const int w4 = std::max(100, int(W - 0.85 * w2) + extra);
    const int h4 = std::max(60, ch - h1 - 2);
    fr4_->setGeometry(int(0.01 * W), h1, w4, h4);
    fr5_->setGeometry(int(0.01 * W) + w4 + int(0.005 * W), h1, int(0.85 * w2 - 0.025 * W), h4);
    picResult_->setGeometry(int(0.01 * w4), int(0.08 * h4) + 4, int(0.98 * w4), int(0.88 * h4) - 4);
    const QSize b = cmdResult_->size();
    cmdResult_->move(picResult_->width() - int(1.03 * b.width()), picResult_->height() - int(1.12 * b.height()));
    placeErrorLabel();
    drawResults();  // the pictures are drawn for their boxes' sizes
}

void VelkonaWindow::placeErrorLabel() {
    // Across the top of the results box, as many lines high as its text needs there.
    const int width = std::max(20, picResult_->width() - 8);
    const int lines = std::max(20, txtError_->heightForWidth(width));
    txtError_->setGeometry(4, 2, width, std::min(lines, std::max(20, picResult_->height() - 4)));
}

void VelkonaWindow::setVisible(bool visible) {
    if (!visible || isVisible()) return QMainWindow::setVisible(visible);
    {
        const QScopedValueRollback hold(showing_, true);
        QMainWindow::setVisible(true);
    }
    if (std::exchange(resultsPending_, false)) drawResults();
}

void VelkonaWindow::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // A screen lower than the design size (a laptop's) keeps the whole window on it.
    if (!std::exchange(placed_, true)) KeepOnScreen(this);
}

bool VelkonaWindow::eventFilter(QObject* o, QEvent* e) {
    if (o == central_ && e->type() == QEvent::Resize) layoutFrames();
    if (o == pic11_ && e->type() == QEvent::Resize) drawResults();
    if ((o == picMy_ || o == picMz_) && e->type() == QEvent::MouseMove)
        readOut(static_cast<PictureBox*>(o), static_cast<QMouseEvent*>(e));
    if (o == cbutt_[5] && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            springEnter();
            return true;
        }
    }
    return QMainWindow::eventFilter(o, e);
}

// ---- the panel's handlers -------------------------------------------------------------

namespace {

// Choosing a support sets the LTB length factor as it sets the buckling factors: the cantilever
// takes its free tip's k = 2.0 (the user picks 1.0 for a held tip in the LTB window), and
// another support keeps a factor its window offers and takes k = 1.0 for any other (the
// cantilever's 2.0, a factor no option gives). With the check off only the option is kept.
void LtbLengthFollowsSupport(MemberSettings& s) {
    // Option 5 of older files is k = 1.0, as option 2.
    int option = s.LtbLengthOption == 5 ? 2 : s.LtbLengthOption;
    const bool given = option >= 1 && option <= 4 &&
                       (s.LtbCheckOn == 0 || s.LtbLengthFactor == input_limits::kLtbOptionFactors[size_t(option)]);
    option = s.SupportCase == 4 ? 1 : given ? input_limits::OfferedLtbOption(s.SupportCase, option) : 2;
    s.LtbLengthOption = static_cast<int16_t>(option);
    if (s.LtbCheckOn != 0) s.LtbLengthFactor = input_limits::kLtbOptionFactors[size_t(option)];
}

}  // namespace

void VelkonaWindow::supportClicked(int n) {
    // Choosing the support the member has changes none of its factors: a cantilever keeps the
    // k = 1.0 of a held tip chosen in the LTB window, any member the buckling factors it has.
    if (n == session_.model().member.SupportCase) {
        if (IsSpringSupport(n)) ispring_->setFocus(Qt::OtherFocusReason);
        return;
    }
    velkonabas::CheckLoadsResult checked;
    session_.change([n, &checked](Model& m) {
        auto& s = m.member;
        s.SupportCase = static_cast<int16_t>(n);
        m.display->velkona.ispringVisible = IsSpringSupport(n);
        // Spring supports have no natural frequencies: choosing one unticks the option.
        if (IsSpringSupport(n)) s.ModalAnalysisOn = 0;
        if (s.BucklingOptionY < 5) {
            s.BucklingOptionY = kSupportBucklingOption[size_t(n)];
            s.BucklingFactorY = kSupportBucklingFactor[size_t(n)];
        }
        if (s.BucklingOptionZ < 5) {
            s.BucklingOptionZ = kSupportBucklingOption[size_t(n)];
            s.BucklingFactorZ = kSupportBucklingFactor[size_t(n)];
        }
        m.display->velkona.cbuttbucklingyPicture = velkonabas::BucklingPicture(s.BucklingFactorY, s.BucklingOptionY);
        m.display->velkona.cbuttbucklingzPicture = velkonabas::BucklingPicture(s.BucklingFactorZ, s.BucklingOptionZ);
        LtbLengthFollowsSupport(s);
        // The cantilever has no span whose loads could need repairing.
        if (n != 4) checked = velkonabas::CheckLoads(m);
    });
    if (const std::string cut = velkonabas::ChangedLoadsMessage(checked, session_.model().member.MemberLength); !cut.empty())
        MsgBox(Q(cut), platform::MsgStyle::Information);
    if (IsSpringSupport(n)) {
        windows_->close("Modal_ns");
        ispring_->setFocus(Qt::OtherFocusReason);
    }
}

void VelkonaWindow::springEnter() {
    const NumberField* f = fields_.find(ispring_);
    const std::optional<double> v = fields_.read(*f);
    if (!v) {
        ispring_->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Takes effect with the next calculation.
    session_.change([&](Model& m) { f->set(m, *v); }, After::Nothing);
}

void VelkonaWindow::ltbClicked() {
    const bool on = chVipp_->value() == 1;
    session_.change([on](Model& m) {
        auto& s = m.member;
        if (!on) {
            s.LtbCheckOn = 0;
            s.LateralRestraintCount = 0;
            s.LtbLengthFactor = 0.001f;
        } else {
            // With the box off the stored option may be one the support does not offer (a
            // cantilever's k 0.5 from a file), or none: the check takes the one the window marks.
            s.LtbCheckOn = 1;
            s.LtbLengthOption = static_cast<int16_t>(input_limits::OfferedLtbOption(s.SupportCase, s.LtbLengthOption));
            s.LtbLengthFactor = input_limits::kLtbOptionFactors[static_cast<size_t>(s.LtbLengthOption)];
        }
        m.display->velkona.ch_vipp = on ? 1 : 0;
        m.display->velkona.pic_vippVisible = on;
    });
}

void VelkonaWindow::modalClicked() {
    bool on = chModal_->value() == 1;
    if (on && IsSpringSupport(session_.model().member.SupportCase)) {
        MsgBox(kModalSpringMessage);
        const QSignalBlocker quiet(chModal_);
        chModal_->setValue(0);
        on = false;
    }
    // The calculation computes the frequencies while the option is on: the results, the
    // printout and the mode-shape window have them at once, whatever window was opened.
    session_.change([on](Model& m) { m.member.ModalAnalysisOn = on ? 1 : 0; });
}

void VelkonaWindow::gradeChosen() {
    const int i = cbofyk_->listIndex();
    if (i < 0) return;
    session_.change(
        [i](Model& m) {
            m.material.SteelGrade = static_cast<int16_t>(i);
            if (i != m.material.MaterialCount) velkonabas::ApplySteelGrade(m, static_cast<int16_t>(i));
        },
        After::YieldStrength);
}

void VelkonaWindow::enableProfileChoices() {
    // A family can be chosen once the calculation serves its code and its dialog exists.
    for (const auto& [code, choice] : profileChoices_) {
        const bool available = Families().Find(static_cast<int16_t>(code)) &&
                               windows_->defined(WindowRegistry::profileDialogName(code));
        if (choice.menu) choice.menu->setEnabled(available);
        if (choice.button) choice.button->setEnabled(available);
    }
}

void VelkonaWindow::openProfile(int code) {
    const QString kind = WindowRegistry::profileDialogName(code);
    if (!windows_->defined(kind)) return;  // the family's dialog is not available yet
    session_.change(
        [code](Model& m) {
            m.profile.ProfileType = static_cast<int16_t>(code);
            if (code == kGeneral) m.state.FigureScaleMode = 1;
        },
        After::Nothing);
    windows_->show(kind);
}

void VelkonaWindow::command(const QString& kind, const std::function<void(Model&)>& before) {
    if (!windows_->defined(kind)) return;
    if (before) session_.change(before, After::Nothing);
    windows_->show(kind);
}

void VelkonaWindow::print(Printout which) {
    fields_.commitTexts();
    PrintResults(session_.model(), which, this);
}

void VelkonaWindow::readOut(PictureBox* box, QMouseEvent* e) {
    const QPointF at = e->position() - QPointF(box->contentsRect().topLeft());
    const std::optional<std::string> text =
        grafik::DiagramReadout(session_.model(), box == picMy_, box->UserX(at.x()));
    if (text) box->setToolTip(QString::fromStdString(*text));
    box->update();
}

// ---- display ----------------------------------------------------------------------------

void VelkonaWindow::showMainData() {
    session_.change(
        [](Model& m) {
            if (m.material.SteelGrade != m.material.MaterialCount)
                velkonabas::ApplySteelGrade(m, m.material.SteelGrade);
            SetupBas::ComputeLoadFactors(m, m.comb.AnnexIndex);
            SetupBas::RefreshAnnexTitle(m);
        },
        After::YieldStrength);
    const Model& m = session_.model();
    writeCaption(m.state.TitleText + ": " + m.project.ProjectFileName);
}

void VelkonaWindow::refresh() {
    const Model& m = session_.model();
    const VelkonaDisplay& d = m.display->velkona;
    const auto& s = m.member;

    {
        const QSignalBlocker q1(cbofyk_), q2(cboLoadComb_), q3(cbobcy_), q4(cbobcz_);
        QStringList grades;
        for (int i = 0; i <= m.material.MaterialCount && i < int(m.material.MaterialName.size()); ++i)
            grades << Q(m.material.MaterialName[i]);
        cbofyk_->setEntries(grades);
        const int grade = m.material.SteelGrade;
        cbofyk_->setCurrentIndex(grade >= 0 && grade < cbofyk_->count() ? grade : -1);
        auto fill = [](ComboBox* c, const auto& entries, int index) {
            if (c->count() == 0) {
                QStringList texts;
                for (const char* e : entries) texts << e;
                c->setEntries(texts);
            }
            c->setCurrentIndex(index >= 0 && index < c->count() ? index : -1);
        };
        fill(cboLoadComb_, kLoadCombinations, m.comb.LoadCombination);
        fill(cbobcy_, kCurves, s.BucklingCurveY);
        fill(cbobcz_, kCurves, s.BucklingCurveZ);
    }
    const bool typedFy = m.material.SteelGrade == m.material.MaterialCount;
    ifyk_->setEnabled(typedFy);
    fields_.show();
    if (!typedFy) ifyk_->setText(Q(vb::SingleText(m.material.Fy)));

    for (int n = 0; n < 6; ++n) {
        const QSignalBlocker quiet(cbutt_[n]);
        if (n == s.SupportCase) cbutt_[n]->setChecked(true);
        SetPicture(cbutt_[n], d.cbuttPicture[n]);
    }
    if (s.SupportCase < 0 || s.SupportCase > 5) {
        for (auto* b : cbutt_) {
            const QSignalBlocker quiet(b);
            b->setAutoExclusive(false);
            b->setChecked(false);
            b->setAutoExclusive(true);
        }
    }
    {
        const QSignalBlocker q1(chVipp_), q2(chModal_), q3(checkSls_);
        chVipp_->setValue(d.ch_vipp);
        chModal_->setValue(s.ModalAnalysisOn != 0 ? 1 : 0);
        checkSls_->setValue(s.DeflectionCheckOn ? 1 : 0);
    }
    chVipp_->setVisible(d.ch_vippVisible);
    chVipp_->setEnabled(d.ch_vippEnabled);
    chVipp_->setToolTip(d.ch_vippEnabled ? QString()
                                         : "The moment at mid-span hogs: the stiffener's free edge is compressed, "
                                           "lateral-torsional buckling is always checked");
    picVipp_->setVisible(d.pic_vippVisible);
    cmdModresult_->setVisible(s.ModalAnalysisOn != 0);
    frLc_->setVisible(m.loads.LoadInputMode == 1);
    ispring_->setVisible(d.ispringVisible);
    // A failed calculation hides no buckling data: they may be what the user must change.
    if (d.columnframeVisible || !m.state.LastCalc.failed) columnframe_->setVisible(d.columnframeVisible);
    cbuttsupport_->setEnabled(d.cbuttsupportEnabled);

    obcy_->setText(Q(m.display->velkona.obcy));
    obcz_->setText(Q(m.display->velkona.obcz));
    obeam_->setWholeText(Q(m.display->velkona.obeam));
    ia_->setText(Q(d.ia));
    aText_->setText(Q(d.a_text));
    ik_->setText(Q(d.ik));
    zaa_->setText(Q(d.zaa));
    zaa_->setVisible(d.zaaVisible);
    picLoadlevel_->setVisible(d.pic_loadlevelVisible);
    if (!d.pic_loadlevelPicture.empty())
        picLoadlevel_->SetPicture(d.pic_loadlevelPicture);
    // The factor in use: a factor being typed, or refused, shows no picture of its own.
    SetPicture(cbuttbucklingy_, d.cbuttbucklingyPicture);
    SetPicture(cbuttbucklingz_, d.cbuttbucklingzPicture);
    SetPicture(cmdpic_, d.cmdpicPicture);
    profTab_->setCurrentIndex(d.ProfTabPage);

    txtError_->setText(Q(m.display->velkona.ErrorText));
    txtError_->setVisible(m.display->velkona.ErrorVisible);
    placeErrorLabel();
    refreshRecentFiles();
    drawResults();
}

void VelkonaWindow::drawResults() {
    // A hidden window draws nothing, nor one being shown: its boxes are laid out and resized
    // several times until it stands on its screen, and the results are drawn once then.
    if (!isVisible() || showing_) {
        resultsPending_ = true;
        return;
    }
    const Model& m = session_.model();
    const CalcReport& report = m.state.LastCalc;
    const grafik::DiagramBoxes boxes{*picLoadZ_, *picMy_, *picLoadY_, *picMz_};
    // No picture or verdict of earlier input stays beside input that did not calculate; the
    // member schematic, like the rest of the panel, keeps its last state.
    if (report.failed || report.reached != CalcStage::Checks) {
        grafik::ClearDiagrams(boxes);
        velkonabas::ClearResultsText(*picResult_);
        return;
    }
    if (m.loads.LoadInputMode == 1)
        grafik::DrawLoadDiagrams(m, boxes);
    else
        grafik::DrawEndForceDiagrams(m, boxes);
    velkonabas::ShowResultsText(m, *picResult_);
    const grafik::LengthBoxPlace place = grafik::DrawMemberSchematic(m, *pic11_);
    const QPoint corner = pic11_->contentsRect().topLeft();
    il_->move(corner.x() + int(std::lround(pic11_->PixelX(place.centreX))) - il_->width() / 2,
              corner.y() + int(std::lround(pic11_->PixelY(place.top))));
}

void VelkonaWindow::refreshRecentFiles() {
    const VelkonaDisplay& d = session_.model().display->velkona;
    for (int k = 0; k < 5; ++k) {
        recent_[k]->setVisible(d.RecentFileVisible[k]);
        // "&" in a path is shown as itself, not as a mnemonic.
        if (k > 0) recent_[k]->setText(Q(d.RecentFileCaption[k]).replace("&", "&&"));
    }
}

void VelkonaWindow::writeCaption(const std::string& caption) { setWindowTitle(Q(caption)); }

// ---- file commands ----------------------------------------------------------------------

bool VelkonaWindow::saveChangesFirst() {
    fields_.commitTexts();
    if (!session_.isModified()) return true;
    switch (MsgBox(kSaveQuestion, MsgStyle::YesNoCancelQuestion)) {
    case MsgResult::Yes: return fileSave();
    case MsgResult::No: return true;
    default: return false;
    }
}

namespace {

// A project opened in end-force mode says so in its results from the start: the loads its
// Loading dialog shows are not what it is checked for. One in load mode needs no note.
void NameTheOpenedMode(Model& m) { m.display->velkona.InputModeChangedTo = m.loads.LoadInputMode == 1 ? -1 : 0; }

}  // namespace

void VelkonaWindow::fileNew() {
    if (!saveChangesFirst()) return;
    session_.change(
        [](Model& m) {
            velkonabas::NewProject(m);
            m.display->velkona.InputModeChangedTo = -1;  // the new project's mode is its own
        },
        After::Nothing);
    showMainData();
    session_.markUnchanged();
}

void VelkonaWindow::fileOpen() {
    if (!saveChangesFirst()) return;
    FileDialogSpec spec;
    spec.kind = FileDialogKind::Open;
    spec.title = "Open";
    spec.folder = Q(session_.model().state.CurrentFolder);
    spec.fileName = "*.qdx";
    const std::optional<QString> path = ChooseFile(spec);
    if (!path) return;
    velkonabas::ProjectFileResult r;
    session_.change(
        [&](Model& m) {
            r = velkonabas::OpenProject(m, session_.store(), path->toStdString());
            if (r.ok()) NameTheOpenedMode(m);
        },
        After::Nothing);
    if (!r.ok()) {
        MsgBox(Q(r.message));
        return;
    }
    afterOpen();
}

void VelkonaWindow::fileRecent(int k) {
    if (!saveChangesFirst()) return;
    velkonabas::ProjectFileResult r;
    session_.change(
        [&](Model& m) {
            r = velkonabas::OpenRecentProject(m, session_.store(), static_cast<int16_t>(k));
            if (r.ok()) NameTheOpenedMode(m);
        },
        After::Nothing);
    if (!r.ok()) {
        MsgBox(Q(r.message));
        return;
    }
    afterOpen();
}

void VelkonaWindow::afterOpen() {
    windows_->closeProfileDialogs();
    showMainData();
    session_.markUnchanged();
}

bool VelkonaWindow::fileSave() {
    fields_.commitTexts();
    Model& m = session_.model();
    if (m.project.ProjectFileName == velkonabas::kNewFileName) return fileSaveAs();
    const velkonabas::ProjectFileResult r = velkonabas::WriteProject(m, m.project.ProjectFileName);
    if (!r.ok()) {
        MsgBox(Q(r.message));
        return false;
    }
    session_.markUnchanged();
    return true;
}

bool VelkonaWindow::fileSaveAs() {
    fields_.commitTexts();
    Model& m = session_.model();
    FileDialogSpec spec;
    spec.kind = FileDialogKind::Save;
    spec.title = "Save As";
    spec.folder = Q(m.state.CurrentFolder);
    spec.fileName = Q(m.project.ProjectFileName);
    spec.confirmOverwrite = true;
    const std::optional<QString> path = ChooseFile(spec);
    if (!path) return false;
    const velkonabas::ProjectFileResult r = velkonabas::SaveProjectAs(m, session_.store(), path->toStdString());
    if (!r.ok()) {
        MsgBox(Q(r.message));
        return false;
    }
    writeCaption("Velkona EC3 - " + m.comb.AnnexName[static_cast<size_t>(m.comb.AnnexIndex)] + ": " +
                 m.project.ProjectFileName);
    refreshRecentFiles();
    session_.markUnchanged();
    return true;
}

void VelkonaWindow::closeEvent(QCloseEvent* e) {
    if (!saveChangesFirst()) {
        e->ignore();
        return;
    }
    e->accept();
}

}  // namespace velkona::ui
