// Windows that fit the screen they are shown on: the main window laid out at its design size
// and larger, and the designation beside the profile button shown whole.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTest>
#include <set>
#include <vector>

#include "design/profile_family.h"
#include "model/display/display.h"
#include "model/model.h"
#include "platform/controls.h"
#include "platform/picture_box.h"
#include "offscreen_screen.h"
#include "program_window_fixture.h"
#include "ui/main/startup.h"
#include "ui/profiles/table_profile_dialog.h"

namespace {

using velkona::Model;
using velkona::platform::Frame;
using velkona::platform::PictureBox;
using velkona::platform::WholeTextLabel;

class MainWindowSizeTest : public testutil::ProgramWindowTest {
protected:
    QWidget* surface() const { return w->findChild<QWidget*>("velkonaSurface"); }
    QRect frame(const char* name) const {
        auto* f = w->findChild<Frame*>(name);
        EXPECT_NE(f, nullptr) << name;
        return f ? f->geometry() : QRect();
    }
    void resizeTo(QSize size) {
        w->resize(size);
        QApplication::processEvents();
    }
};

// The frames and picture boxes shown inside `parent`: each lies inside it, and no two of
// them overlap; then the same for each of them.
void ExpectFramesApartAndInside(const QWidget* parent, const std::string& path) {
    std::vector<const QWidget*> shown;
    for (const QObject* o : parent->children()) {
        const auto* c = qobject_cast<const QWidget*>(o);
        if (!c || c->isWindow() || !c->isVisibleTo(parent)) continue;
        if (!qobject_cast<const Frame*>(c) && !qobject_cast<const PictureBox*>(c)) continue;
        shown.push_back(c);
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const QWidget* c = shown[i];
        const std::string name = path + "/" + c->objectName().toStdString();
        EXPECT_TRUE(parent->rect().contains(c->geometry())) << name << " leaves its parent";
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(c->geometry().intersects(shown[j]->geometry()))
                << name << " overlaps " << shown[j]->objectName().toStdString();
        ExpectFramesApartAndInside(c, name);
    }
}

TEST_F(MainWindowSizeTest, FramesStayApartAndInsideAtEverySize) {
    struct Case {
        QSize size;
        const char* picture;  // written to build/screens, or nullptr
    };
    const Case cases[] = {{{1024, 741}, nullptr}, {{1380, 980}, "velkona_maximised"}, {{1920, 1080}, "velkona_fullhd"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size.width());
        resizeTo(c.size);
        EXPECT_EQ(w->size(), c.size);
        ExpectFramesApartAndInside(surface(), "velkona");
        if (c.picture) screen(w.get(), c.picture);
    }
}

// The design size keeps the frames where they were designed (in pixels at 96 per inch: the
// input frame 6555 x 7800 twips = 437 x 520 at 1 % of the width; the two diagram frames
// (1024 - 437 - 3 % of 1024) / 2 = 278 wide at 44.5 % and 72 % of the width; the results
// frame 1024 - 0.85 x 278 = 787 wide, the calculation data 0.85 x 278 - 2.5 % of 1024 = 210
// wide beside it); a larger window gives its width to the diagram and results frames and
// its height to the results and calculation data, the input frame keeps its size.
TEST_F(MainWindowSizeTest, LargerWindowsGiveTheRoomToTheDiagramsAndResults) {
    resizeTo({1024, 741});
    const int below = surface()->height() - 522;
    EXPECT_EQ(frame("fr1"), QRect(10, 0, 437, 520));
    EXPECT_EQ(frame("fr2"), QRect(455, 0, 278, 520));
    EXPECT_EQ(frame("fr3"), QRect(737, 0, 278, 520));
    EXPECT_EQ(frame("fr4"), QRect(10, 520, 787, below));
    EXPECT_EQ(frame("fr5"), QRect(802, 520, 210, below));
    auto* moments = w->findChild<PictureBox*>("PicMy");
    auto* results = w->findChild<PictureBox*>("pic_result");
    const QSize momentsAtDesign = moments->size(), resultsAtDesign = results->size();

    // 1380 x 980: 356 pixels wider and 239 higher.
    resizeTo({1380, 980});
    EXPECT_EQ(frame("fr1"), QRect(10, 0, 437, 520));
    EXPECT_EQ(frame("fr2"), QRect(455, 0, 278 + 178, 520));
    EXPECT_EQ(frame("fr3"), QRect(737 + 178, 0, 278 + 178, 520));
    EXPECT_EQ(frame("fr4"), QRect(10, 520, 787 + 356, below + 239));
    EXPECT_EQ(frame("fr5"), QRect(802 + 356, 520, 210, below + 239));
    // The pictures inside follow their frames: 95 % of the width, 88 % of the height.
    EXPECT_NEAR(moments->width() - momentsAtDesign.width(), 0.95 * 178, 1);
    EXPECT_EQ(moments->height(), momentsAtDesign.height());
    EXPECT_NEAR(results->width() - resultsAtDesign.width(), 0.98 * 356, 1);
    EXPECT_NEAR(results->height() - resultsAtDesign.height(), 0.88 * 239, 1);
}

// The designations that the main window's label must show whole: of each table family its
// widest row (every series), of each dimensioned family its designation with the new
// project's dimensions, and the same with every whole number given a half ("600" becomes
// "600.5"), as typed dimensions may be.
std::vector<QString> WidestDesignations(const QFont& font) {
    Model m;
    velkona::ui::StartUp(m, QApplication::applicationDirPath());
    const QFontMetrics metrics(font);
    std::vector<QString> widest;
    std::set<int16_t> tables;
    const auto designation = [&m](velkona::ProfileFamily& family) {
        family.SelectProfile(m);
        return QString::fromStdString(m.display->velkona.obeam);
    };
    for (const velkona::ui::TableDialogKind& kind : velkona::ui::TableDialogKinds()) {
        tables.insert(kind.code);
        m.profile.ProfileType = kind.code;
        velkona::ProfileFamily& family = velkona::Families().Get(kind.code);
        QString best;
        const int series = std::max<int>(1, static_cast<int>(kind.series.size()));
        for (int s = 1; s <= series; ++s) {
            if (kind.seriesOf) kind.seriesOf(m) = static_cast<int16_t>(s);
            const auto rows = family.FillList(m).size();
            for (std::size_t r = 0; r < rows; ++r) {
                *kind.row(m) = static_cast<int16_t>(r);
                const QString text = designation(family);
                if (metrics.horizontalAdvance(text) > metrics.horizontalAdvance(best)) best = text;
            }
        }
        widest.push_back(best);
    }
    static const QRegularExpression whole(QStringLiteral("(\\d+)(?![.\\d])"));
    for (int16_t code : velkona::Families().Codes()) {
        if (tables.count(code)) continue;
        m.profile.ProfileType = code;
        const QString text = designation(velkona::Families().Get(code));
        widest.push_back(text);
        widest.push_back(QString(text).replace(whole, QStringLiteral("\\1.5")));
    }
    return widest;
}

// The designation beside the profile button is never cut: it keeps a readable face (the
// panel's less 1 pt at the least), breaks only between words, after a "/" or at an "x"
// between numbers, fits every line in the label's width and all lines in its height, and
// carries the whole text as its tool tip.
TEST_F(MainWindowSizeTest, EveryFamilysWidestDesignationIsShownWhole) {
    auto* label = w->findChild<WholeTextLabel*>("obeam");
    ASSERT_NE(label, nullptr);
    const double readable = w->findChild<Frame*>("fr1")->font().pointSizeF() - 1;
    const std::vector<QString> designations = WidestDesignations(label->font());
    EXPECT_GT(designations.size(), 30u);
    for (const QString& text : designations) {
        SCOPED_TRACE(text.toStdString());
        m.display->velkona.obeam = text.toStdString();
        w->refresh();
        QApplication::processEvents();
        EXPECT_EQ(label->toolTip(), text);
        EXPECT_GE(label->font().pointSizeF(), readable - 1e-9);
        const QStringList lines = label->lines();
        const QFontMetrics metrics(label->font());
        const QRect room = label->contentsRect();
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_LE(lines.size() * metrics.lineSpacing(), room.height());
        for (const QString& line : lines)
            EXPECT_EQ(metrics.elidedText(line, Qt::ElideRight, room.width()), line);
        EXPECT_EQ(lines.join(' ').simplified().remove(' '), QString(text).remove(' '));
        EXPECT_EQ(label->text(), lines.join('\n'));
    }
    // The ones that were seen cut.
    for (const char* text : {"Box 600x600/600x10x20/20 (Single sym)", "HSQ 415x300/540x6x25/15  (Non symm fl)",
                             "RHS 150x150x6.3 (Hot finished)", "I 600x200/400x12x20/20  (Single symm.)"}) {
        m.display->velkona.obeam = text;
        w->refresh();
        EXPECT_EQ(label->lines().join(' ').remove(' '), QString(text).remove(' '));
    }
    screen(w.get(), "velkona_designation");
}

// Choosing the designation's lines tries many sets of breaks; a refresh that leaves its text
// and its room as they were (every Enter refreshes the window) keeps the lines without choosing
// them again. Another text, or another width, is fitted anew, and fits.
TEST_F(MainWindowSizeTest, ADesignationWhoseTextAndRoomDidNotChangeIsNotFittedAgain) {
    auto* label = w->findChild<WholeTextLabel*>("obeam");
    ASSERT_NE(label, nullptr);
    const QString typed = "I 1349.123 x 424.567/144.891 x 12.345 x 23.456/34.567  (Single symm.)";
    m.display->velkona.obeam = typed.toStdString();
    w->refresh();
    QApplication::processEvents();
    const int fits = label->fitCount();
    const QStringList lines = label->lines();
    for (int i = 0; i < 3; ++i) {
        w->refresh();
        QApplication::processEvents();
    }
    EXPECT_EQ(label->fitCount(), fits);
    EXPECT_EQ(label->lines(), lines);

    m.display->velkona.obeam = "HEA 300";
    w->refresh();
    QApplication::processEvents();
    EXPECT_GT(label->fitCount(), fits);
    EXPECT_EQ(label->lines(), QStringList{"HEA 300"});

    m.display->velkona.obeam = typed.toStdString();
    w->refresh();
    QApplication::processEvents();
    const int before = label->fitCount();
    label->resize(label->width() - 30, label->height());  // as a layout narrowing it would
    EXPECT_GT(label->fitCount(), before);
    const QFontMetrics metrics(label->font());
    for (const QString& line : label->lines())
        EXPECT_EQ(metrics.elidedText(line, Qt::ElideRight, label->contentsRect().width()), line);
    EXPECT_EQ(label->lines().join(' ').remove(' '), QString(typed).remove(' '));
}

}  // namespace

namespace {

// The room a list gives the text of its chosen entry.
int EntryRoom(QComboBox* list) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    return list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list).width();
}

// Every profile dialog's list is wide enough for its longest entry.
TEST_F(MainWindowSizeTest, ProfileListsShowTheirLongestEntryWhole) {
    std::vector<int> codes{52, 54};
    for (const velkona::ui::TableDialogKind& kind : velkona::ui::TableDialogKinds()) codes.push_back(kind.code);
    for (int code : codes) {
        const QString kind = velkona::ui::WindowRegistry::profileDialogName(code);
        SCOPED_TRACE(kind.toStdString());
        QWidget* d = open(kind.toLatin1().constData());
        ASSERT_NE(d, nullptr);
        QApplication::processEvents();
        auto* list = d->findChild<QComboBox*>("cbo");
        ASSERT_NE(list, nullptr);
        const QFontMetrics metrics(list->font());
        for (int i = 0; i < list->count(); ++i)
            EXPECT_LE(metrics.horizontalAdvance(list->itemText(i)), EntryRoom(list)) << list->itemText(i).toStdString();
        if (code == 52) screen(d, "p52_list");
        w->windows().close(kind);
    }
}

}  // namespace

namespace {

// Below the size at which every frame is readable the window scrolls its frames: they keep
// that size, stand apart and inside their parents; the results box keeps a text row for each
// of its 12 rows (its scale: one unit a row), the calculation data the height its frames
// need; the results are reached by scrolling.
TEST_F(MainWindowSizeTest, SmallerWindowsScrollTheFramesAtTheirReadableSize) {
    auto* scroller = w->findChild<QScrollArea*>("velkonaScroll");
    ASSERT_NE(scroller, nullptr);
    auto* results = w->findChild<PictureBox*>("pic_result");
    auto* data = w->findChild<Frame*>("fr5");
    const QSize least = surface()->minimumSize();
    // The design size itself is readable: nothing scrolls there.
    EXPECT_LE(least.width(), 1024);
    EXPECT_LE(least.height(), 741 - w->menuBar()->height());
    struct Case {
        QSize size;
        const char* picture;
    };
    const Case cases[] = {{{1366, 700}, nullptr},
                          {{1280, 600}, "velkona_1280x600"},
                          {{1024, 646}, "velkona_1024x646"},
                          {{800, 560}, "velkona_800x560"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size.width());
        resizeTo(c.size);
        EXPECT_GE(surface()->width(), least.width());
        EXPECT_GE(surface()->height(), least.height());
        EXPECT_TRUE(scroller->verticalScrollBar()->isVisible());
        EXPECT_EQ(scroller->horizontalScrollBar()->isVisible(), c.size.width() < 1000);
        ExpectFramesApartAndInside(surface(), "velkona");
        // Rows of whole pixels, as high as the text rounded to whole pixels.
        const double textPixels = results->TextHeight("SECTION CONTROL: Xg") / std::fabs(results->UnitsPerPixelY());
        EXPECT_GE(results->contentsRect().height() / 12.0, std::round(textPixels));
        EXPECT_GE(data->height(), data->minimumSizeHint().height());
        scroller->ensureWidgetVisible(results);
        QApplication::processEvents();
        EXPECT_FALSE(results->visibleRegion().isEmpty());
        if (c.picture) screen(w.get(), c.picture);
    }
}

// A cause too long for one line breaks into lines inside the results box, at the window's
// first size: every word of it is shown, none beyond the box's right edge.
TEST_F(MainWindowSizeTest, ALongCauseWrapsInsideTheResultsBox) {
    resizeTo({1024, 741});
    auto* error = w->findChild<QLabel*>("txtError");
    auto* results = w->findChild<PictureBox*>("pic_result");
    const std::string cause =
        " Calculation Error. Lateral torsional buckling length factor k = 3.5 read from the project file is "
        "outside 0.1 <= k <= 2.5: change the factor in the Lateral Torsional Buckling dialog ";
    session->change([&cause](Model& mm) {
        mm.display->velkona.ErrorText = cause;
        mm.display->velkona.ErrorVisible = true;
    }, velkona::ui::After::Nothing);
    QApplication::processEvents();
    ASSERT_TRUE(error->isVisible());
    EXPECT_EQ(error->text().toStdString(), cause);
    EXPECT_TRUE(results->rect().contains(error->geometry())) << testing::PrintToString(error->geometry());
    const QFontMetrics metrics(error->font());
    EXPECT_GT(metrics.horizontalAdvance(error->text()), error->width());  // long enough to need breaking
    // Broken at words into the label's width, every line lies inside the label.
    const QRect room = error->contentsRect();
    const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 10000), Qt::TextWordWrap, error->text());
    EXPECT_LE(needed.height(), room.height());
    screen(w.get(), "velkona_long_cause");
}

}  // namespace

namespace {

// The frame a window manager puts round a window once it is shown: a title bar of about 30
// pixels and a thin border; the offscreen platform draws none.
QRect Framed(const QWidget* window) {
    return window->frameGeometry().united(window->geometry().marginsAdded(QMargins(4, 30, 4, 4)));
}

// Whether `b` lies in a part of its window that scrolls.
bool Scrolled(const QWidget* b) {
    for (const QWidget* p = b->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<const QScrollArea*>(p)) return true;
    return false;
}

// Every window the main window opens, on a small screen (run in a process of its own with
// that screen, SmallScreenTest below): it lies wholly on the screen with its frame, and so
// does its OK button, not hidden by a scrolled part of the window, and every button that
// does not scroll. The main window's frames stand apart and inside their parents.
class SmallScreenWindowsTest : public MainWindowSizeTest {};

TEST_F(SmallScreenWindowsTest, DISABLED_EveryWindowAndItsButtonsLieOnTheScreen) {
    const QRect area = w->screen()->availableGeometry();
    const QString size = QString("%1x%2").arg(area.width()).arg(area.height());
    QApplication::processEvents();
    EXPECT_TRUE(area.contains(Framed(w.get()))) << "main window " << testing::PrintToString(Framed(w.get()));
    ExpectFramesApartAndInside(surface(), "velkona");
    screen(w.get(), "small_" + size + "_velkona");
    eachWindow([&](const QString& kind, QWidget* d) {
        EXPECT_TRUE(area.contains(Framed(d))) << testing::PrintToString(Framed(d));
        for (auto* b : d->findChildren<QAbstractButton*>()) {
            const bool ok = QString(b->text()).remove('&').trimmed() == "OK";
            if (!b->isVisibleTo(d) || (!ok && (Scrolled(b) || !qobject_cast<QPushButton*>(b)))) continue;
            const std::string name = (b->objectName() + " " + b->text()).toStdString();
            EXPECT_TRUE(area.contains(QRect(b->mapToGlobal(QPoint(0, 0)), b->size()))) << name;
            EXPECT_EQ(b->visibleRegion().boundingRect(), b->rect()) << name;
        }
        screen(d, "small_" + size + "_" + kind);
    });
}

// A laptop's 1366 x 768, and 1280 x 720 less a panel of 40 pixels.
TEST(SmallScreenTest, EveryWindowFitsSmallScreens) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const QSize size : {QSize(1366, 768), QSize(1280, 680)}) {
        SCOPED_TRACE(size.width());
        const testutil::ScreenRun run = testutil::RunOnScreen(folder.path(), size, "SmallScreenWindowsTest.DISABLED_*");
        EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
        EXPECT_TRUE(testutil::PassedAll(run, 1)) << run.out.toStdString();
    }
}

}  // namespace

namespace {

// Each key of the menu bar opens its own menu: no two top-level entries share a key (the
// Print menu's is R).
TEST_F(MainWindowSizeTest, EachMenuKeyOpensItsOwnMenu) {
    QStringList keys;
    for (QAction* a : w->menuBar()->actions()) {
        const QString t = a->text();
        const int amp = t.indexOf('&');
        if (amp >= 0 && amp + 1 < t.size()) keys << t.mid(amp + 1, 1).toUpper();
    }
    EXPECT_EQ(keys.removeDuplicates(), 0) << keys.join(' ').toStdString();
    const std::pair<Qt::Key, const char*> menus[] = {
        {Qt::Key_F, "mnufile"}, {Qt::Key_P, "mnustiff"}, {Qt::Key_R, "mnuprint"}, {Qt::Key_H, "mnuhelp"}};
    for (const auto& [key, menu] : menus) {
        SCOPED_TRACE(menu);
        QTest::keyClick(w.get(), key, Qt::AltModifier);
        QApplication::processEvents();
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->objectName(), menu);
        popup->close();
        QApplication::processEvents();
    }
}

}  // namespace

namespace {

// The dimensions frame of every profile dialog that names the weight reads "Dimensions &
// Weight", one spelling in all.
TEST_F(MainWindowSizeTest, EveryDimensionsFrameIsSpelledAlike) {
    QStringList kinds = w->windows().kinds().filter(QRegularExpression("^p\\d+$"));
    kinds.sort();
    ASSERT_GT(kinds.size(), 25);
    for (const QString& kind : kinds) {
        SCOPED_TRACE(kind.toStdString());
        QWidget* d = w->windows().show(kind);
        ASSERT_NE(d, nullptr);
        auto* frame = d->findChild<Frame*>("fr2");
        ASSERT_NE(frame, nullptr);
        if (frame->title().contains("Weight")) {
            EXPECT_EQ(frame->title(), "Dimensions && Weight");
        }
        w->windows().close(kind);
    }
}

}  // namespace

namespace {

// The LTB window is as high as the frames it shows, OK right under the last of them: no
// blank band above OK when it opens, nor when a frame goes (restraint points hide the load
// level and the hand-typed factors) or comes back.
TEST_F(MainWindowSizeTest, TheLtbWindowIsAsHighAsItsFrames) {
    QWidget* v = open("vipping");
    ASSERT_NE(v, nullptr);
    auto* last = v->findChild<QWidget*>("frLateralCase");
    auto* ok = v->findChild<QWidget*>("ok");
    auto* restraints = v->findChild<velkona::platform::ComboBox*>("cbo");
    ASSERT_TRUE(last && ok && restraints);
    const auto band = [&] {
        QApplication::processEvents();
        return ok->mapTo(v, QPoint(0, 0)).y() - last->mapTo(v, QPoint(0, last->height())).y();
    };
    struct Step {
        int restraints;
        bool loadLevel;  // the load level frame shown
    };
    for (const Step s : {Step{0, true}, Step{2, false}, Step{0, true}}) {
        SCOPED_TRACE(s.restraints);
        restraints->setCurrentIndex(s.restraints);
        EXPECT_EQ(v->findChild<QWidget*>("Frame_loadlevel")->isVisible(), s.loadLevel);
        EXPECT_GE(band(), 0);
        EXPECT_LE(band(), 10);  // the spacing between the frames and the OK row
    }
    screen(v, "vipping_fitted");
}

}  // namespace
