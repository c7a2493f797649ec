/*
 * Builds the program's information windows, which show tables and pictures and change nothing in
 * the project, and its about box. Each reference window is a separate window over its owner,
 * holding picture boxes that the info graphics routines draw once at the picture's design size; a
 * left click on a picture, or on the window where it handles the release, closes it. Only the psi
 * window keeps the session: it registers a refresher that redraws when the session's annex differs
 * from the one shown. The about box places its labels from the top left after measuring them, and
 * its event filter on those labels underlines the two link labels under the mouse, opens help or
 * mail on a click, and closes on a click on the upper three labels.
 */
#include "ui/main/info_windows.h"

#include <QEvent>
#include <QFrame>
#include <QMouseEvent>
#include <QUrl>
#include <QVBoxLayout>

#include "graphics/info/info_pictures.h"
#include "platform/colors.h"
#include "platform/desktop.h"
#include "platform/messages.h"
#include "platform/picture_box.h"

#ifndef VELKONA_VERSION
// Used when the build defines no version; versionLine puts it after "Version ".
#define VELKONA_VERSION "0.0"
#endif
#ifndef VELKONA_SUPPORT_MAIL
// Used when the build defines no address; the mail link is built from it with "mailto:".
#define VELKONA_SUPPORT_MAIL "support@velkona.example"
#endif

namespace velkona::ui {

using platform::PictureBox;
using platform::TwipsToPixelsX;
using platform::TwipsToPixelsY;

namespace {

// A picture box of exactly the picture's design size, with the picture drawn on it.
PictureBox* PictureOf(QWidget* parent, info::DesignSize size, const std::function<void(Canvas&)>& draw) {
    // Parented to the window, so Qt deletes it with the window.
    auto* pic = new PictureBox(parent);
    pic->SetBorderStyle(0);
    pic->setFixedSize(size.width, size.height);
    // Drawn after the size is fixed, so the routine draws on the box's final area.
    draw(*pic);
    return pic;
}

// Shown by openLink when the shell reports that it could not open the target.
const char* const kBrowserError = " There was an error when trying to open a default browser ";

}  // namespace

// ---- information windows ------------------------------------------------------------------

InfoVelkonaWindow::InfoVelkonaWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    setWindowTitle("M-V-Deformation & Mode shapes ");
    PictureBox* pic = PictureOf(this, info::kBeamChartSize, [](Canvas& c) { info::BeamChart(c); });
    pic->setObjectName("Picture1");
    pic->setClickHandler([this] { close(); });
    // The window takes exactly the picture's size, with no margin.
    setFixedSize(pic->size());
}

InfoPsiWindow::InfoPsiWindow(Session& session, QWidget* owner) : QWidget(owner, Qt::Window), session_(session) {
    pic_ = new PictureBox(this);
    pic_->setObjectName("pic1");
    pic_->SetBorderStyle(0);
    pic_->setClickHandler([this] { close(); });
    // Called before the refresher is registered, so annex_ already holds the shown annex at the
    // refresher's first comparison.
    showAnnex();
    // An annex chosen in Setup while the window is open: its table, not the one it opened with.
    session_.addRefresher(this, [this] {
        // The comparison keeps a refresh that leaves the annex unchanged from clearing and
        // redrawing the table.
        if (session_.model().comb.AnnexIndex != annex_) showAnnex();
    });
}

void InfoPsiWindow::showAnnex() {
    static const char* const kCaptions[] = {"Psi-factors - Eurocode", "Psi-factors - Norway",
                                            "Psi-factors - Sweden",   "Psi-factors - Denmark",
                                            "Psi-factors - UK",       "Psi-factors - Finland"};
    // Stored before the range check, so an unknown annex such as 7 is remembered too and is not
    // redrawn on every refresh.
    annex_ = session_.model().comb.AnnexIndex;
    // Clears the previous annex's table, so a switch to an unknown annex leaves the box empty.
    pic_->Cls();
    if (annex_ < 0 || annex_ > 5) {
        // No table of its own: the window as designed, its picture box empty.
        setWindowTitle("Psi Factors");
        pic_->setFixedSize(TwipsToPixelsX(1215), TwipsToPixelsY(1215));
        // A previous table's setFixedSize set the minimum and maximum to one size; both are
        // released here, or the resize below would be clamped to it.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(TwipsToPixelsX(4800), TwipsToPixelsY(3600));
        return;
    }
    // Indexing is valid only because annexes outside 0..5 returned above.
    setWindowTitle(kCaptions[annex_]);
    const info::DesignSize size = info::PsiTableSize(annex_);
    pic_->setFixedSize(size.width, size.height);
    info::PsiTable(*pic_, annex_);
    // Example: a 500 by 300 picture gives a 510 by 324 window, each side rounded to the nearest
    // pixel.
    setFixedSize(static_cast<int>(std::lround(1.02 * pic_->width())),
                 static_cast<int>(std::lround(1.08 * pic_->height())));
}

void InfoPsiWindow::mouseReleaseEvent(QMouseEvent* e) {
    // Also closes on a click in the margin around the picture.
    if (e->button() == Qt::LeftButton) close();
}

InfoUlsWindow::InfoUlsWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    setWindowTitle("Partial Factors - ULS load factors");
    PictureBox* pic = PictureOf(this, info::kUlsTableSize, [](Canvas& c) { info::UlsFactorTable(c); });
    pic->setObjectName("pic1");
    pic->setClickHandler([this] { close(); });
    // An 8 pixel total margin, 4 on each side, because the picture is moved to (4, 4).
    setFixedSize(pic->width() + 8, pic->height() + 8);
    pic->move(4, 4);
}

void InfoUlsWindow::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) close();
}

InfoVippingWindow::InfoVippingWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    setWindowTitle("Lateral Torsional buckling");
    auto* lateral = new QLabel("Lateral Load", this);
    auto* endMoment = new QLabel("End Moment", this);
    QFont f = lateral->font();
    f.setBold(true);
    lateral->setFont(f);
    endMoment->setFont(f);
    PictureBox* left = PictureOf(this, info::kCFactorTableSize, [](Canvas& c) { info::LateralLoadFactors(c); });
    left->setObjectName("piccfactor");
    PictureBox* right = PictureOf(this, info::kCFactorTableSize, [](Canvas& c) { info::EndMomentFactors(c); });
    right->setObjectName("Picture1");
    // The captions sit at y = 6; the pictures start at `top` to leave room for them.
    const int gap = 10, top = 28;
    lateral->move(gap, 6);
    left->move(gap, top);
    endMoment->move(2 * gap + left->width(), 6);
    right->move(2 * gap + left->width(), top);
    // Both pictures have the size kCFactorTableSize, so the left one's size stands for both: three
    // gaps and two widths across, and the caption band, one height and a gap down.
    setFixedSize(3 * gap + 2 * left->width(), top + left->height() + gap);
}

void InfoVippingWindow::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) close();
}

// ---- about -----------------------------------------------------------------------------------

namespace {

// The program's icon: an I section under a load arrow.
void DrawIcon(Canvas& c, uint32_t accent) {
    // A 100 by 100 scale, so the coordinates below are fractions of the box whatever its size in
    // pixels.
    c.Scale(0, 0, 100, 100);
    c.Cls();
    c.SetFillStyle(0);
    c.SetFillColor(accent);
    c.SetForeColor(accent);
    c.Line(20, 45, 80, 55, true);   // top flange
    c.Line(44, 55, 56, 82, true);   // web
    c.Line(20, 82, 80, 92, true);   // bottom flange
    c.SetForeColor(0x0000C0);
    c.SetDrawWidth(3);
    c.Line(50, 6, 50, 38);
    c.Line(40, 26, 50, 38);
    c.Line(60, 26, 50, 38);
    // Restored so that later drawing on this box uses the normal width.
    c.SetDrawWidth(1);
}

// The makers' mark: the program's initials in a frame.
void DrawLogo(Canvas& c, uint32_t accent) {
    c.Scale(0, 0, 100, 100);
    c.Cls();
    c.SetForeColor(accent);
    c.SetDrawWidth(2);
    c.Line(6, 6, 94, 94, true);
    c.Line(22, 22, 50, 80);
    c.Line(50, 80, 78, 22);
    c.SetDrawWidth(1);
}

}  // namespace

QString AboutWindow::versionLine() { return QStringLiteral("Version %1").arg(VELKONA_VERSION); }

QString AboutWindow::mailAddress() { return QStringLiteral(VELKONA_SUPPORT_MAIL); }

AboutWindow::AboutWindow(const Model& m, QWidget* owner) : QWidget(owner, Qt::Window) {
    setWindowTitle(QString("About ") + "Velkona EC3");
    setMouseTracking(true);
    // Opened as a local file URL when the help label is clicked.
    helpStart_ = QString::fromStdString(m.state.AppPath) + "/help/index.html";
    const QColor accent = platform::ToQColor(m.state.AccentColor);
    // One size in pixels for both the icon and the logo; the text column's x position is derived
    // from it.
    const int icon = TwipsToPixelsX(990);

    auto* pic5 = new PictureBox(this);
    pic5->setObjectName("Picture5");
    pic5->SetBorderStyle(0);
    pic5->setFixedSize(icon, icon);
    DrawIcon(*pic5, m.state.AccentColor);
    pic5->setClickHandler([this] { close(); });
    picture5_ = pic5;

    auto label = [this](const char* name, const QString& text, double points, bool bold) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        QFont f("Arial");
        f.setPointSizeF(points);
        f.setBold(bold);
        l->setFont(f);
        // The window filters each label's events, so eventFilter receives their moves and clicks;
        // mouse tracking delivers moves with no button held.
        l->installEventFilter(this);
        l->setMouseTracking(true);
        return l;
    };
    ab1_ = label("ab1", "Velkona EC3", 27.75, true);
    ab2_ = label("ab2", "Member Design Program to EN 1993-1-1", 9.75, false);
    ab3_ = label("ab3", versionLine(), 9.75, false);
    ab4_ = label("ab4", "Copyright \u00a9 2026 the Velkona EC3 developers. All rights reserved.", 9.75, false);
    ab5_ = label("ab5", "Velkona EC3 help", 9.75, false);
    ab6_ = label("ab6", mailAddress(), 9.75, false);
    for (QLabel* l : {ab1_, ab5_, ab6_}) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, accent);
        l->setPalette(p);
    }
    for (QLabel* l : {ab5_, ab6_}) l->setCursor(Qt::ArrowCursor);

    auto* line = new QFrame(this);
    line->setObjectName("Line1");
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    auto* logo = new PictureBox(this);
    logo->setObjectName("Picture1");
    logo->SetBorderStyle(0);
    logo->setFixedSize(icon, icon);
    DrawLogo(*logo, m.state.AccentColor);

    // The text column starts after a 16 pixel margin, the icon and another 16.
    const int x = 16 + icon + 16;
    pic5->move(16, 16);
    ab1_->adjustSize();
    ab1_->move(x, 10);
    ab2_->adjustSize();
    ab2_->move(x, ab1_->y() + ab1_->height() + 2);
    ab3_->adjustSize();
    ab3_->move(x, ab2_->y() + ab2_->height() + 2);
    // The rule goes 12 pixels below whichever is lower, the version line or the icon.
    const int lineY = std::max(ab3_->y() + ab3_->height(), 16 + icon) + 12;
    const int width = std::max({x + ab1_->width(), x + ab2_->width(), x + 300}) + 24;
    line->setGeometry(8, lineY, width - 16, 4);
    logo->move(16, lineY + 14);
    int y = lineY + 14;
    for (QLabel* l : {ab4_, ab5_, ab6_}) {
        l->adjustSize();
        l->move(x, y);
        y += l->height() + 6;
    }
    const int w = std::max(width, x + ab4_->width() + 16);
    line->setGeometry(8, lineY, w - 16, 4);
    // The height ends 16 pixels below the lower of the last label and the logo.
    setFixedSize(w, std::max(y, lineY + 14 + icon) + 16);
}

void AboutWindow::underline(QLabel* label, bool on) {
    QFont f = label->font();
    // Returning when nothing changes avoids setting the font again on every mouse move.
    if (f.underline() == on) return;
    f.setUnderline(on);
    label->setFont(f);
}

void AboutWindow::openLink(const QString& target) {
    if (!platform::ShellOpen(target)) platform::MsgBox(kBrowserError, platform::MsgStyle::Exclamation);
}

bool AboutWindow::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseMove) {
        // Taken here: passed on, the window's own handler would take the underline away.
        if (o == ab5_ || o == ab6_) {
            // Taken here so the event does not also reach the window's own move handler.
            underline(static_cast<QLabel*>(o), true);
            return true;
        }
    } else if (e->type() == QEvent::MouseButtonRelease &&
               static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        if (o == ab1_ || o == ab2_ || o == ab3_) {
            close();
            return true;
        }
        if (o == ab5_) {
            openLink(QUrl::fromLocalFile(helpStart_).toString());
            return true;
        }
        if (o == ab6_) {
            openLink("mailto:" + mailAddress());
            return true;
        }
    }
    // Other events and other objects go to the default handling.
    return QWidget::eventFilter(o, e);
}

void AboutWindow::mouseMoveEvent(QMouseEvent* e) {
    // The filter takes the moves over the link labels, so moves seen here are off them; the
    // underline comes off both.
    underline(ab5_, false);
    underline(ab6_, false);
    QWidget::mouseMoveEvent(e);
}

}  // namespace velkona::ui
