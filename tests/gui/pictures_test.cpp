// Every stock picture the windows name is a real drawing in its family's colours, drawn at
// the size a window asks for; the contact sheets in build/screens show them all.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

#include "gui_test_util.h"
#include "platform/image_names.h"
#include "platform/images.h"

using namespace velkona::platform;

namespace {

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// Pixels that carry a drawing: opaque and not white.
int InkedPixels(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.alpha() > 128 && (c.red() < 240 || c.green() < 240 || c.blue() < 240)) ++n;
        }
    return n;
}

using testutil::PixelsOf;

// A pixel of a drawing's colour `b`: its channels apart by less than 40 in all, within the
// antialiasing at its edges.
bool NearColour(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 40;
}

// A section drawn in a sketch: its first and last filled rows, its left edge and the mean row
// of its fill (welded yellow; a plate grey, its stiffener orange).
struct DrawnSection {
    int top = 0, bottom = -1, left = 0;
    double centroid = 0;
    int pixels = 0;
};
DrawnSection SectionFill(const QImage& img) {
    const QColor fills[] = {{0xff, 0xd9, 0x4d}, {0xc6, 0xc6, 0xc6}, {0xff, 0xae, 0x5e}};
    DrawnSection s{img.height(), -1, img.width()};
    double rows = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor p = img.pixelColor(x, y);
            if (std::none_of(std::begin(fills), std::end(fills), [&p](QColor f) { return NearColour(p, f); })) continue;
            s.top = std::min(s.top, y), s.bottom = std::max(s.bottom, y), s.left = std::min(s.left, x);
            rows += y, s.pixels += 1;
        }
    s.centroid = s.pixels == 0 ? 0.0 : rows / s.pixels;
    return s;
}

// The longest vertical run of dark pixels in a column left of `left`: its first and last row.
std::pair<int, int> LongestDarkRunLeftOf(const QImage& img, int left) {
    int runTop = 0, runBottom = -1;
    for (int x = 0; x < left; ++x) {
        int start = -1;
        for (int y = 0; y <= img.height(); ++y) {
            const bool dark = y < img.height() && img.pixelColor(x, y).alpha() > 128 && img.pixelColor(x, y).lightness() < 200;
            if (dark && start < 0) start = y;
            if (!dark && start >= 0) {
                if (y - 1 - start > runBottom - runTop) runTop = start, runBottom = y - 1;
                start = -1;
            }
        }
    }
    return {runTop, runBottom};
}

}  // namespace

TEST(Pictures, EveryNamedPictureIsARealDrawing) {
    const QImage placeholder = Image("no_such_picture_at_all").toImage();
    for (std::string_view name : pictures::All()) {
        SCOPED_TRACE(std::string(name));
        const QString n = Q(name);
        ASSERT_TRUE(HasImage(n));
        EXPECT_TRUE(ImageNames().contains(n));
        const QImage img = Image(n).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(img.isNull());
        EXPECT_NE(img, placeholder.convertToFormat(QImage::Format_ARGB32));
        if (name == pictures::kBlank) {
            EXPECT_EQ(InkedPixels(img), 0);  // white all over: it clears a figure box
            EXPECT_EQ(img.pixelColor(0, 0), QColor(Qt::white));
        } else {
            EXPECT_GT(InkedPixels(img), 100);
        }
    }
}

TEST(Pictures, NaturalSizesOfEachKind) {
    for (auto name : pictures::kSectionFigures) EXPECT_EQ(Image(Q(name)).size(), QSize(227, 228)) << name;
    EXPECT_EQ(Image(Q(pictures::kBlank)).size(), QSize(227, 228));
    for (auto name : pictures::kProfileButtons) EXPECT_EQ(Image(Q(name)).size(), QSize(48, 48)) << name;
    for (auto name : pictures::kInputPanelProfiles) EXPECT_EQ(Image(Q(name)).size(), QSize(64, 64)) << name;
    for (auto name : pictures::kSupports) EXPECT_EQ(Image(Q(name)).size(), QSize(60, 34)) << name;
    for (auto name : pictures::kBuckling) EXPECT_EQ(Image(Q(name)).size(), QSize(40, 60)) << name;
    for (auto name : pictures::kLoadLevels) EXPECT_EQ(Image(Q(name)).size(), QSize(56, 60)) << name;
    for (auto name : pictures::kLoadLevelsMono) EXPECT_EQ(Image(Q(name)).size(), QSize(56, 60)) << name;
    for (auto name : pictures::kLoadLevelsChannel) EXPECT_EQ(Image(Q(name)).size(), QSize(56, 60)) << name;
    for (auto name : pictures::kLoadLevelsUp) EXPECT_EQ(Image(Q(name)).size(), QSize(56, 60)) << name;
}

// The red arrow of a load-level picture points the way its load acts ("_up": upward): from the
// widest red row, the base of its head, the head narrows toward its tip and the shaft stays
// thin on the other side.
TEST(Pictures, LoadLevelArrowsPointTheLoadsWay) {
    std::vector<std::string_view> names(pictures::kLoadLevels.begin(), pictures::kLoadLevels.end());
    names.insert(names.end(), pictures::kLoadLevelsMono.begin(), pictures::kLoadLevelsMono.end());
    names.insert(names.end(), pictures::kLoadLevelsChannel.begin(), pictures::kLoadLevelsChannel.end());
    names.insert(names.end(), pictures::kLoadLevelsUp.begin(), pictures::kLoadLevelsUp.end());
    for (std::string_view name : names) {
        SCOPED_TRACE(std::string(name));
        const QImage img = Image(Q(name), QSize(112, 120)).toImage();
        std::vector<int> red(static_cast<std::size_t>(img.height()), 0);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                if (c.alpha() > 128 && c.red() > 150 && c.green() < 90 && c.blue() < 90) ++red[static_cast<std::size_t>(y)];
            }
        // Half a head's length (6 units, drawn at 2 pixels a unit) from its base.
        const int base = static_cast<int>(std::max_element(red.begin() + 6, red.end() - 6) - red.begin());
        const int above = red[static_cast<std::size_t>(base - 6)], below = red[static_cast<std::size_t>(base + 6)];
        if (name.find("_up") != std::string_view::npos) {
            EXPECT_GT(above, below + 1) << base;
        } else {
            EXPECT_GT(below, above + 1) << base;
        }
    }
}

TEST(Pictures, DrawnAtTheAskedSizeKeepingProportions) {
    // A section figure (227 x 228) asked twice as wide as high: drawn 228 x 228 in the middle,
    // the side strips stay transparent.
    const QImage wide = Image("pic04", QSize(456, 228)).toImage();
    ASSERT_EQ(wide.size(), QSize(456, 228));
    EXPECT_EQ(wide.pixelColor(50, 114).alpha(), 0);
    EXPECT_EQ(wide.pixelColor(405, 114).alpha(), 0);
    EXPECT_EQ(wide.pixelColor(228, 5).alpha(), 255);  // the figure's white ground
    // Half size: the same drawing, smaller, no placeholder.
    const QImage half = Image("pic04", QSize(113, 114)).toImage();
    ASSERT_EQ(half.size(), QSize(113, 114));
    EXPECT_GT(InkedPixels(half), 300);
    // A stored PNG keeps its own size unless a size is asked.
    EXPECT_EQ(Image("velkona").size(), QSize(66, 66));
    EXPECT_EQ(Image("velkona", QSize(33, 33)).size(), QSize(33, 33));
}

TEST(Pictures, SectionFiguresInTheirFamilyColours) {
    // Fill colours of the families: rolled and hollow blue, welded yellow, British magenta,
    // the plate grey and its stiffener orange.
    const QColor blue(0xcd, 0xda, 0xff), yellow(0xff, 0xd9, 0x4d), magenta(0xf8, 0xc9, 0xf6),
        grey(0xc6, 0xc6, 0xc6), orange(0xff, 0xae, 0x5e);
    const std::map<std::string_view, std::vector<QColor>> expected = {
        {"pic01", {blue}},   {"pic07_90", {blue}}, {"pic11", {blue}},   {"pic16", {blue}},
        {"pic41", {blue}},   {"pic21", {yellow}},  {"pic23c", {yellow}}, {"pic31", {yellow}},
        {"pic27", {yellow}}, {"picub", {magenta}}, {"picch", {magenta}},
        {"pic51", {grey, orange}}, {"pic54", {grey, orange}}};
    for (const auto& [name, colours] : expected)
        for (const QColor& c : colours)
            EXPECT_GT(PixelsOf(Image(Q(name)).toImage(), c), 200) << name << " " << c.name().toStdString();
    // and not in another family's colour
    EXPECT_EQ(PixelsOf(Image("pic01").toImage(), yellow), 0);
    EXPECT_EQ(PixelsOf(Image("pic21").toImage(), blue), 0);
}

TEST(Pictures, SectionFiguresLeaveTheCaptionBandClear) {
    // A profile dialog lays its caption "Figure not to scale" over the lower left corner of
    // the figure (from 6, 210 at the natural size, about 115 x 16 pixels): nothing of the
    // drawing may lie there, or the caption hides part of it. The general profile has no
    // caption and keeps its note at the foot.
    const QRect band(0, 205, 130, 23);
    for (auto name : pictures::kSectionFigures) {
        if (name == "pic41") continue;
        const QImage img = Image(Q(name)).toImage().copy(band);
        EXPECT_EQ(InkedPixels(img), 0) << name;
    }
}

// The box with unequal flanges is calculated with its webs' outer faces c in from the edges
// of the top flange b1: its picture stands the webs there and dimensions c between the edge of
// b1 and the face of the web, so that c typed from the picture is the c calculated.
TEST(Pictures, TheUnequalFlangeBoxDimensionsCFromTheTopFlangesEdge) {
    const QImage img = Image("pic27", QSize(454, 456)).toImage();
    const QColor fill(0xff, 0xd9, 0x4d), dim(0x8a, 0x6a, 0x00);
    const auto leftmost = [&](int y) {
        for (int x = 0; x < img.width(); ++x)
            if (NearColour(img.pixelColor(x, y), fill)) return x;
        return -1;
    };
    std::vector<int> filledRows;
    for (int y = 0; y < img.height(); ++y)
        if (leftmost(y) >= 0) filledRows.push_back(y);
    ASSERT_GT(filledRows.size(), 100u);
    const int flangeRow = filledRows.front() + 4, webRow = (filledRows.front() + filledRows.back()) / 2;
    const int flangeEdge = leftmost(flangeRow), webFace = leftmost(webRow);
    EXPECT_GT(webFace - flangeEdge, 12) << "webs at the edges of b1";
    // A dimension line under the top flange spans the gap from the flange's edge to the web.
    bool dimensioned = false;
    for (int y = flangeRow; y < webRow && !dimensioned; ++y) {
        int drawn = 0;
        for (int x = flangeEdge + 2; x < webFace - 2; ++x) drawn += NearColour(img.pixelColor(x, y), dim) ? 1 : 0;
        dimensioned = drawn >= webFace - flangeEdge - 8 && !NearColour(img.pixelColor(flangeEdge - 6, y), dim);
    }
    EXPECT_TRUE(dimensioned) << flangeEdge << " .. " << webFace;
}

// The sketch dimensions e_z from the fibre the section's calculation measures it from: the
// single-symmetric I, the HSQ beams and the box with unequal flanges from the bottom fibre
// (their plates stacked from z = 0 at the bottom: h 600, b1 200x20, b2 400x20, tw 12 gives
// (4000*590 + 6720*300 + 8000*10)/18720 = 238.0 mm), the T and the stiffened plates from the
// top. The e_z line is the longest vertical line left of the section; it must span from
// that fibre to the centroid of the drawn plates (the mean row of their fill).
TEST(Pictures, EzIsDrawnFromTheFibreItIsMeasuredFrom) {
    struct Case {
        const char* name;
        bool fromBottom;
    };
    const Case cases[] = {{"pic22", true},  {"pic22a", true}, {"pic24", true}, {"pic25", true},
                          {"pic27", true},  {"pic26", false}, {"pic51", false}, {"pic56", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage img = Image(c.name, QSize(454, 456)).toImage();
        const DrawnSection section = SectionFill(img);
        ASSERT_GT(section.pixels, 1000);
        const auto [runTop, runBottom] = LongestDarkRunLeftOf(img, section.left - 4);
        // The fibre end within the arrowhead's antialiasing; the centroid end within 12 pixels
        // (6 units of the drawing): the plates' outlines take a larger share of a thin web's
        // fill than of a flange's, which moves the fill's mean row up to 4.5 units toward the
        // flanges. Measured from the wrong fibre the line would end some 40 units away.
        constexpr double kFibre = 4, kCentroid = 12;
        const int fibre = c.fromBottom ? section.bottom : section.top;
        const int fibreEnd = c.fromBottom ? runBottom : runTop, centroidEnd = c.fromBottom ? runTop : runBottom;
        EXPECT_NEAR(fibreEnd, fibre, kFibre) << "e_z line " << runTop << " .. " << runBottom << ", section "
                                             << section.top << " .. " << section.bottom << ", centroid " << section.centroid;
        EXPECT_NEAR(centroidEnd, section.centroid, kCentroid);
    }
}

TEST(Pictures, TurnedAndVariantPicturesDiffer) {
    // Pictures chosen by an option must not be the same drawing under two names.
    const std::vector<std::pair<std::string_view, std::string_view>> pairs = {
        {"pic07", "pic07_90"}, {"pic09", "pic09_90"}, {"pic07", "pic09"}, {"pic22", "pic22a"},
        {"pic23a", "pic23b"},  {"pic23b", "pic23c"},  {"pic24", "pic25"}, {"pic01", "pic02"},
        {"p01i", "p02i"},      {"p02i", "p03i"},      {"pic_rhs", "pic_rhsw"},
        {"pic_it", "pic_ib"},  {"pic_hsq1", "pic_hsq1L"}, {"pic_loadlevel_1", "pic_loadlevel_1_22"},
        {"bucklingy2", "bucklingy6"}, {"support3", "support5"}};
    for (const auto& [a, b] : pairs)
        EXPECT_NE(Image(Q(a)).toImage(), Image(Q(b)).toImage()) << a << " / " << b;
}

TEST(Pictures, NoBucklingIsARedCross) {
    const QImage img = Image("bucklingy5").toImage();
    int red = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.alpha() > 200 && c.red() > 200 && c.green() < 40 && c.blue() < 40) ++red;
        }
    EXPECT_GT(red, 80);
    // Both diagonals of the cross run through the middle.
    EXPECT_GT(img.pixelColor(20, 26).red(), 200);
}

// Contact sheets of every picture, for looking at them: build/screens/pictures.png (all),
// pictures_sections.png (the section figures) and pictures_small.png (the rest, twice size).
TEST(Pictures, ContactSheets) {
    const QString dir = QDir(QApplication::applicationDirPath()).filePath("../screens");
    QDir().mkpath(dir);
    struct Cell {
        QString name;
        QPixmap pm;
    };
    auto sheet = [](const std::vector<Cell>& cells, int columns, QSize cell) {
        const int rows = int((cells.size() + columns - 1) / columns);
        QImage img(columns * cell.width(), rows * cell.height(), QImage::Format_RGB32);
        img.fill(QColor(214, 214, 214));
        QPainter p(&img);
        QFont f = p.font();
        f.setPixelSize(11);
        p.setFont(f);
        for (size_t i = 0; i < cells.size(); ++i) {
            const QPoint at(int(i % columns) * cell.width(), int(i / columns) * cell.height());
            const QPixmap& pm = cells[i].pm;
            p.drawPixmap(at + QPoint((cell.width() - pm.width()) / 2, 4), pm);
            p.setPen(Qt::black);
            p.drawText(QRect(at.x(), at.y() + cell.height() - 16, cell.width(), 14),
                       Qt::AlignCenter, cells[i].name);
        }
        return img;
    };
    std::vector<Cell> sections, small, all;
    for (std::string_view n : pictures::All()) {
        const bool figure = n == pictures::kBlank ||
                            std::find(pictures::kSectionFigures.begin(),
                                      pictures::kSectionFigures.end(), n) !=
                                pictures::kSectionFigures.end();
        const QPixmap pm = Image(Q(n));
        (figure ? sections : small).push_back({Q(n), pm});
        all.push_back({Q(n), figure ? Image(Q(n), QSize(114, 114)) : pm});
    }
    std::vector<Cell> doubled;
    for (const Cell& c : small) doubled.push_back({c.name, Image(c.name, c.pm.size() * 2)});
    EXPECT_TRUE(sheet(sections, 7, QSize(235, 252)).save(dir + "/pictures_sections.png"));
    EXPECT_TRUE(sheet(doubled, 10, QSize(140, 150)).save(dir + "/pictures_small.png"));
    EXPECT_TRUE(sheet(all, 14, QSize(120, 138)).save(dir + "/pictures.png"));
}

// A button's picture drawn when first shown paints as the picture's own icon does, in every
// mode and at the size of the button or smaller.
TEST(Pictures, IconDrawnAtFirstUseMatchesThePictureIcon) {
    const QSize size(38, 44);
    const QIcon lazy = PictureIcon("bucklingy1", size);
    const QIcon eager(Image("bucklingy1", size));
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
        for (QSize asked : {size, QSize(20, 20), QSize(60, 60)}) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << ", " << asked.width() << " x " << asked.height());
            EXPECT_EQ(lazy.actualSize(asked, mode), eager.actualSize(asked, mode));
            EXPECT_EQ(lazy.pixmap(asked, mode).toImage(), eager.pixmap(asked, mode).toImage());
        }
}
