#include <gtest/gtest.h>

#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "gui_test_util.h"
#include "platform/images.h"
#include "platform/picture_box.h"

using namespace velkona;
using namespace velkona::platform;

namespace {

// Count of pixels darker than mid grey in a rectangle.
int DarkPixels(const QImage& img, QRect r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(img.pixel(x, y)) < 128) ++n;
    return n;
}

// A drawing of random lines and boxes, one pixel to a unit, as a test lays it on a box and
// paints it one primitive at a time in the reference.
struct Stroke {
    QLineF line;
    uint32_t color;
    int16_t width, style;
    bool box;
};

// Lines of every kind the box treats apart: steep and flat ones drawn either way, exact and
// near diagonals, points and stubs, lines reaching out of the area; in two colours, one to
// three pixels wide, solid or patterned; and now and then a filled box over what came before.
std::vector<Stroke> RandomStrokes(std::mt19937& rng, QSizeF area, int count) {
    auto real = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    auto whole = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    // A point's x is drawn before its y: in one call's arguments the order would be the
    // compiler's own, and g++ and clang would draw different strokes from the same seed.
    auto point = [&] {
        const double x = real(-8, area.width() + 8);
        const double y = real(-8, area.height() + 8);
        return QPointF(x, y);
    };
    std::vector<Stroke> strokes;
    for (int i = 0; i < count; ++i) {
        const QPointF a = point();
        QPointF b = point();
        const double d = real(-40, 40);
        switch (whole(0, 6)) {
        case 0: b.setY(a.y()); break;                                    // flat
        case 1: b.setX(a.x()); break;                                    // steep
        case 2: b = a + QPointF(d, whole(0, 1) ? d : -d); break;          // 45 degrees
        case 3: {  // near 45 degrees
            const double dy = whole(0, 1) ? d : -d;
            b = a + QPointF(d, dy + real(-0.1, 0.1));
            break;
        }
        case 4: {  // a point or a stub
            const double dx = whole(-2, 2) * 0.3;
            b = a + QPointF(dx, whole(-2, 2) * 0.3);
            break;
        }
        default: break;
        }
        strokes.push_back({QLineF(a, b), whole(0, 1) ? kColorBlue : kColorBlack,
                           static_cast<int16_t>(whole(0, 5) ? 1 : whole(2, 3)),
                           static_cast<int16_t>(whole(0, 7) ? kDrawSolid : whole(1, 4)), whole(0, 40) == 0});
    }
    return strokes;
}

// Up to three rectangles anywhere on a box of `size`, some reaching out of it: the parts a
// window asks a box to paint again.
QRegion RandomParts(std::mt19937& rng, QSize size) {
    auto whole = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    QRegion parts;
    for (int n = whole(1, 3); n > 0; --n) {
        const int x = whole(-10, size.width());
        const int y = whole(-10, size.height());
        const int w = whole(1, 80);
        parts += QRect(x, y, w, whole(1, 80));
    }
    return parts;
}

// A new drawing on the box, one unit to a pixel, boxes filled with `fill`.
void Begin(PictureBox& box, uint32_t fill) {
    box.Cls();
    box.Scale(0, 0, box.contentsRect().width(), box.contentsRect().height());
    box.SetFillStyle(kFillSolid);
    box.SetFillColor(fill);
}

void Lay(PictureBox& box, const std::vector<Stroke>& strokes) {
    Begin(box, kColorGreen);
    for (const Stroke& s : strokes) {
        box.SetForeColor(s.color);
        box.SetDrawWidth(s.width);
        box.SetDrawStyle(s.style);
        box.Line(s.line.x1(), s.line.y1(), s.line.x2(), s.line.y2(), s.box);
    }
}

// Each primitive painted by a painter call of its own, on white, into a device of `device`
// pixels with the area at `at` (Qt cuts lines at the device's edges, a pattern then starts
// there): a picture of the area alone, or of the window the area lies in.
QImage PaintedOneByOne(QSize device, QRect area, const std::vector<Stroke>& strokes) {
    QImage img(device, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.translate(area.topLeft());
    p.setClipRect(QRect(QPoint(0, 0), area.size()));
    for (const Stroke& s : strokes) {
        p.setPen(CanvasPen(s.color, s.width, s.style));
        if (!s.box) {
            p.drawLine(s.line);
            continue;
        }
        p.setBrush(CanvasBrush(kColorGreen, kFillSolid));
        p.drawRect(QRectF(s.line.p1(), s.line.p2()).normalized());
    }
    return img;
}

// What the window's own pixels show (its backing store, which partial repaints leave partly
// as they were).
QImage OnScreen(const QWidget& window) {
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// `text` printed alone on the box in `font` and `colour` with its corner at `at`.
void PrintAlone(PictureBox& box, const CanvasFont& font, uint32_t colour, QPointF at, const char* text) {
    box.Cls();
    box.SetFont(font);
    box.SetForeColor(colour);
    box.SetCurrentX(at.x());
    box.SetCurrentY(at.y());
    box.Print(text);
}

QFont QtFont(const CanvasFont& font) {
    QFont q(QString::fromStdString(font.name));
    q.setPointSizeF(font.size);
    q.setBold(font.bold);
    q.setUnderline(font.underline);
    return q;
}

// What Qt draws for that text as it comes, in the same font and place, on white.
QImage DrawnByQt(const PictureBox& box, const CanvasFont& font, uint32_t colour, QPointF at, const char* text) {
    const QFont q = QtFont(font);
    QImage img(box.size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(QColor(colour & 0xFF, (colour >> 8) & 0xFF, colour >> 16));
    p.setFont(q);
    p.drawText(at + QPointF(0, QFontMetricsF(q, &box).ascent()), QString::fromUtf8(text));
    return img;
}

}  // namespace

// The box hands lines of one pen to the painter together and leaves out those it cannot see:
// what it shows is what painting each line by a call of its own shows, pixel for pixel, on a
// box inside its window and on one reaching out of it (where Qt's stroker cuts lines itself),
// however it was painted in parts (a wide line crossing a part's edge is filled as a paint of
// the whole box fills it, not as Qt fills it cut at the part).
TEST(PictureBox, LinesPaintedTogetherShowWhatEachPaintedAloneShows) {
    QWidget window;
    window.resize(260, 170);
    auto* inside = new PictureBox(&window);
    auto* reaching = new PictureBox(&window);
    for (PictureBox* box : {inside, reaching}) box->SetBorderStyle(0);
    inside->setGeometry(0, 0, 120, 160);
    reaching->setGeometry(130, 20, 200, 160);  // 130 x 150 of it inside the window
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    std::mt19937 rng(20240611);
    std::mt19937 parts(20240613);  // apart, so that the strokes stay those of the seed
    for (int drawing = 0; drawing < 60; ++drawing) {
        for (PictureBox* box : {inside, reaching}) {
            const std::vector<Stroke> strokes = RandomStrokes(rng, box->size(), 40);
            Lay(*box, strokes);
            ASSERT_EQ(box->image(), PaintedOneByOne(box->size(), box->rect(), strokes)) << "drawing " << drawing;
            box->repaint(QRegion(10, 10, 50, 40) + QRegion(70, 60, 40, 90));  // two parts at once
            box->repaint(QRegion(0, 0, 20, 20));
            for (int k = 0; k < 3; ++k) box->repaint(RandomParts(parts, box->size()));
            QCoreApplication::processEvents();
            const QRect seen = box->geometry() & window.rect();
            ASSERT_EQ(OnScreen(window).copy(seen), PaintedOneByOne(window.size(), box->geometry(), strokes).copy(seen))
                << "drawing " << drawing;
        }
    }
}

// Underlined texts are shaped once and their underline drawn by the box: they show what Qt
// draws for the same text drawn as it comes, pixel for pixel, in the fonts and sizes of the
// windows' titles and headings, at positions between whole pixels; a text of other than
// printable ASCII characters is drawn as it comes.
TEST(PictureBox, UnderlinedTextsShowWhatQtDrawsForThem) {
    PictureBox box;
    box.SetBorderStyle(0);
    box.resize(360, 120);
    box.Scale(0, 0, 360, 120);
    const char* texts[] = {"SECTION CONTROL:", "BUCKLING CONTROL:", "Axial Load", "Lateral Load", " Axial force (kN) ",
                           "My/Vz/Deflection (kNm/kN/mm)", "l", "W", "x = 1.25 m; L/2", "Länge – χ"};
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> place(0, 60);
    for (const CanvasFont& font : {CanvasFont{"Arial", 8, true, true}, CanvasFont{"Arial", 7, false, true},
                                  CanvasFont{"Arial", 9, false, true}, CanvasFont{"MS Sans Serif", 8.25, true, true}}) {
        for (const char* text : texts) {
            const double x = place(rng);  // before y, whichever order a compiler takes arguments in
            const QPointF at(x, place(rng));
            const uint32_t colour = std::string(text).size() % 2 ? kColorBlue : kColorBlack;
            PrintAlone(box, font, colour, at, text);
            EXPECT_EQ(box.image(), DrawnByQt(box, font, colour, at, text)) << text << " in " << font.name << " " << font.size;
        }
    }
}

// A text is shaped once for its width and its glyphs: it measures what QFontMetricsF measures
// and shows what Qt draws for it, pixel for pixel, in the program's fonts and sizes, with
// trailing spaces, pairs that kern and characters of other faces, the same text in one font
// after another, at places between pixels and just short of a 1/64 pixel (where Qt reads a
// text's corner and a glyph's place differently).
TEST(PictureBox, TextsMeasureAndShowWhatQtMeasuresAndDrawsForThem) {
    PictureBox box;
    box.SetBorderStyle(0);
    box.resize(720, 40);
    box.Scale(0, 0, 720, 40);
    const char* texts[] = {" < 1.0 (0.00L; Ch 6.2.5)", "IR = Mz,Ed/Mz,Rd = ", "AVATAR To Wy", "5.500", "m²  χ – Länge", ""};
    const double places[] = {474.37499999999994, std::nextafter(212.0 + 17 / 64.0, 0.0), 3.3, 101.015625};
    int k = 0;
    for (const CanvasFont& font : {CanvasFont{"Arial", 8, false, false}, CanvasFont{"Arial", 8, true, false},
                                  CanvasFont{"Arial", 7.43, false, false}, CanvasFont{"MS Sans Serif", 8.25, false, false},
                                  CanvasFont{"Arial", 13.5, false, false}}) {
        for (const char* text : texts) {
            const QPointF at(places[k % 4], 2 + (k % 3) * 0.3 + (k % 2 ? std::nextafter(0.5, 0.0) : 0));
            ++k;
            PrintAlone(box, font, kColorBlue, at, text);
            EXPECT_EQ(box.TextWidth(text), QFontMetricsF(QtFont(font), &box).horizontalAdvance(QString::fromUtf8(text)))
                << text;
            EXPECT_EQ(box.image(), DrawnByQt(box, font, kColorBlue, at, text))
                << text << " in " << font.name << " " << font.size << " at " << at.x();
        }
    }
}

// A 200 x 100 pixel box without border, scaled (0, 200)-(100, 0): 2 pixels per x unit,
// 0.5 pixel per y unit, y growing upwards.
TEST(PictureBox, DrawsAtUserCoordinatesCheckedByPixel) {
    PictureBox box;
    box.SetBorderStyle(0);
    box.resize(200, 100);
    box.Scale(0, 200, 100, 0);

    box.SetFillStyle(kFillSolid);
    box.SetFillColor(kColorRed);
    box.Line(10, 150, 30, 50, true);  // pixels x 20..60, y 25..75
    box.SetFillColor(kColorBlue);
    box.SetForeColor(kColorBlue);
    box.Circle(75, 100, 10);  // centre pixel (150, 50), radius 20 pixels (x units)
    box.SetForeColor(kColorBlack);
    box.SetDrawWidth(2);
    box.Line(0, 20, 100, 20);  // pixel row 90
    box.SetFontSize(9);
    box.SetCurrentX(5);
    box.SetCurrentY(195);
    box.Print("Load");

    QImage img = box.grab().toImage();
    EXPECT_EQ(img.pixelColor(40, 50), QColor(Qt::red));
    EXPECT_EQ(img.pixelColor(64, 50), QColor(Qt::white));  // right of the box
    EXPECT_EQ(img.pixelColor(150, 50), QColor(Qt::blue));
    EXPECT_EQ(img.pixelColor(150, 36), QColor(Qt::blue));  // inside the round circle
    EXPECT_EQ(img.pixelColor(150, 26), QColor(Qt::white)); // outside it
    EXPECT_EQ(img.pixelColor(100, 90), QColor(Qt::black));
    EXPECT_EQ(img.pixelColor(100, 85), QColor(Qt::white));
    // The text hangs below its position (pixel 10, 2.5).
    EXPECT_GT(DarkPixels(img, QRect(10, 3, 30, 14)), 10);
    EXPECT_EQ(DarkPixels(img, QRect(10, 22, 5, 2)), 0);
    EXPECT_DOUBLE_EQ(box.CurrentY(), 195);
    EXPECT_GT(box.CurrentX(), 5 + box.TextWidth("Lo"));

    // The drawing persists through repaints and a larger size, until Cls.
    box.resize(300, 150);
    img = box.grab().toImage();
    EXPECT_EQ(img.pixelColor(40, 50), QColor(Qt::red));
    box.Cls();
    img = box.grab().toImage();
    EXPECT_EQ(img.pixelColor(40, 50), QColor(Qt::white));
    EXPECT_EQ(box.CurrentX(), 0);
}

// A new scale maps the primitives drawn after it, on a box of the same size.
TEST(PictureBox, ANewScaleMapsThePrimitivesAfterIt) {
    PictureBox box;
    box.SetBorderStyle(0);
    box.resize(200, 100);
    box.Scale(0, 0, 200, 100);
    box.Line(50, 0, 50, 100);  // pixel column 50
    box.Scale(0, 0, 100, 100);
    box.Line(75, 0, 75, 100);  // 2 pixels per x unit: column 150
    const QImage img = box.image();
    EXPECT_LT(qGray(img.pixel(50, 50)), 128);
    EXPECT_LT(qGray(img.pixel(150, 50)), 128);
    EXPECT_EQ(img.pixelColor(75, 50), QColor(Qt::white));
}

TEST(PictureBox, ArcsAreNotFilledAndTextWidthIsInUserUnits) {
    PictureBox box;
    box.SetBorderStyle(0);
    box.resize(200, 200);
    box.Scale(0, 100, 100, 0);  // 2 pixels per unit both ways, y up
    box.SetFillStyle(kFillSolid);
    box.SetFillColor(kColorBlack);
    box.Arc(50, 50, 20, 0, 3.1415927);  // upper half only
    QImage img = box.grab().toImage();
    EXPECT_EQ(img.pixelColor(100, 80), QColor(Qt::white));   // inside: not filled
    EXPECT_LT(qGray(img.pixel(100, 60)), 128);                // the top of the arc
    EXPECT_EQ(DarkPixels(img, QRect(55, 105, 90, 40)), 0);    // nothing below the centre

    box.SetFontSize(11);
    const double w = box.TextWidth("IR = NEd/NRd = ");
    const double px = QFontMetricsF(QFont("Arial", 11), &img).horizontalAdvance("IR = NEd/NRd = ");
    EXPECT_NEAR(w, px / 2, 0.6);
}

// A small box shows the whole sketch scaled into it, and follows a new size.
TEST(PictureBox, FitPictureFillsTheBox) {
    PictureBox box;
    box.SetBorderStyle(0);
    box.resize(33, 33);
    box.setFitPicture(true);
    box.SetPicture("velkona");
    const QImage want = Image("velkona", QSize(33, 33)).toImage();
    EXPECT_EQ(box.image().pixelColor(16, 29), want.pixelColor(16, 29));  // the bottom flange, halved
    EXPECT_NE(box.image().pixelColor(16, 29), QColor(Qt::white));
    box.show();  // a hidden widget gets its resize only when shown
    box.resize(66, 66);
    EXPECT_EQ(box.image().pixelColor(33, 59), QColor(0, 85, 152));
}

TEST(PictureBox, PictureReplacesTheDrawingAndAutoSizeTakesItsSize) {
    PictureBox box;
    box.resize(120, 120);
    box.SetFillStyle(kFillSolid);
    box.Line(0, 0, 1500, 1500, true);  // unscaled: twips, the whole box
    box.setAutoSize(true);
    box.SetPicture("velkona");
    EXPECT_EQ(box.contentsRect().size(), QSize(66, 66));
    const QImage img = box.image();
    EXPECT_EQ(img.pixelColor(2, 2), QColor(Qt::white));       // the picture's white corner
    EXPECT_EQ(img.pixelColor(33, 59), QColor(0, 85, 152));    // its bottom flange
    box.SetVisible(false);
    EXPECT_TRUE(box.isHidden());
}

namespace {

void DrawFrame(PictureBox& box, double level) {
    box.Cls();
    box.Scale(0, 100, 100, 0);
    box.SetForeColor(kColorBlack);
    for (int x = 0; x <= 100; x += 10) box.Line(x, 0, x, level);
    box.SetCurrentX(5);
    box.SetCurrentY(95);
    box.Print("M = 12.5 kNm");
}

}  // namespace

// A diagram drawn again as it was (Cls, then the same primitives) keeps its pixels: the box
// is not repainted. Another drawing is shown once the change's events have run, in one paint.
TEST(PictureBox, TheSameDrawingAgainRepaintsNothing) {
    PictureBox box;
    box.resize(200, 100);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    DrawFrame(box, 50);
    QTest::qWait(20);
    const QImage first = box.image();
    testutil::Paints paints(&box);

    DrawFrame(box, 50);
    QTest::qWait(20);
    EXPECT_EQ(paints.count, 0);
    EXPECT_EQ(box.image(), first);

    DrawFrame(box, 80);
    QTest::qWait(20);
    EXPECT_EQ(paints.count, 1);
    EXPECT_NE(box.image(), first);
    const QImage shown = box.grab().toImage().copy(box.contentsRect()).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, box.image().convertToFormat(QImage::Format_RGB32));
}

namespace {

// A primitive of a drawing laid on a box by the tests of repainting, one pixel to a unit.
struct Primitive {
    enum Kind { Line, Box, Circle, Text } kind;
    QPointF a, b;  // ends, corners; the centre and (b.x) the radius; the text's corner
    uint32_t color;
    int16_t width;
    std::string text;
    bool bold, underline;
};

// A drawing of rows of texts as the results are, among lines, boxes and circles.
std::vector<Primitive> RandomPrimitives(std::mt19937& rng) {
    auto real = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    auto whole = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    static const char* words[] = {"IR = NEd/NRd = ", "21.8/44.5 = ", "0.49", " < 1.0 (0.52L; Ch 6.2.5)", "SECTION CONTROL:",
                                  "x=1.153 m", "-2.9", "W", "jy", "Länge χ", "|", "{_}", "Å"};
    std::vector<Primitive> drawing;
    for (int row = 0; row < 12; ++row)
        for (double x = real(0, 20); x < 380; x += real(30, 140))
            drawing.push_back({Primitive::Text, QPointF(x, 4 + 13 * row + real(-0.5, 0.5)), {},
                               whole(0, 2) ? kColorBlack : PaletteColor(whole(1, 12)), 1, words[whole(0, 12)],
                               whole(0, 3) == 0, whole(0, 9) == 0});
    for (int i = 0; i < 24; ++i) {
        const auto kind = static_cast<Primitive::Kind>(whole(0, 2));
        // Each number drawn in a statement of its own: the order of a call's arguments is the
        // compiler's own, and the drawing would differ between compilers.
        const double ax = real(0, 400);
        const QPointF a(ax, real(0, 170));
        QPointF b;
        if (kind == Primitive::Circle) {
            b = QPointF(real(1, 12), 0);  // the radius
        } else {
            const double dx = real(-40, 40);
            b = a + QPointF(dx, real(-30, 30));
        }
        if (kind == Primitive::Line && whole(0, 1)) {
            if (whole(0, 1))
                b.setY(a.y());  // flat
            else
                b.setX(a.x());  // steep
        }
        drawing.push_back({kind, a, b, PaletteColor(whole(0, 12)), static_cast<int16_t>(whole(1, 3)), "", false, false});
    }
    return drawing;
}

// The drawing with a few of its primitives changed: a text for another or one character of it
// for another (as a value changes in a result line), a primitive moved by a fraction of a
// pixel or more, another colour; now and then one more or one less at the end.
void ChangeAFew(std::vector<Primitive>& drawing, std::mt19937& rng) {
    auto whole = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int n = whole(1, 3); n > 0; --n) {
        Primitive& p = drawing[size_t(whole(0, int(drawing.size()) - 1))];
        switch (whole(0, 3)) {
        case 0:
            if (!p.text.empty()) {
                const std::string units = std::to_string(whole(0, 999));  // drawn first: left to right
                p.text = units + "." + std::to_string(whole(0, 9));
            }
            break;
        case 1: {
            const double dx = whole(-8, 8) * 0.25;
            p.a += QPointF(dx, whole(-4, 4) * 0.25);
            break;
        }
        case 3:
            if (!p.text.empty()) p.text[size_t(whole(0, int(p.text.size()) - 1))] = "0123456789 .Wj"[whole(0, 13)];
            break;
        default: p.color = PaletteColor(whole(0, 12)); break;
        }
    }
    if (whole(0, 5) == 0) drawing.pop_back();
    if (whole(0, 5) == 0) drawing.push_back(drawing[size_t(whole(0, int(drawing.size()) - 1))]);
}

void Lay(PictureBox& box, const std::vector<Primitive>& drawing) {
    Begin(box, kColorGrey);
    for (const Primitive& p : drawing) {
        box.SetForeColor(p.color);
        box.SetDrawWidth(p.width);
        switch (p.kind) {
        case Primitive::Line: box.Line(p.a.x(), p.a.y(), p.b.x(), p.b.y()); break;
        case Primitive::Box: box.Line(p.a.x(), p.a.y(), p.b.x(), p.b.y(), true); break;
        case Primitive::Circle: box.Circle(p.a.x(), p.a.y(), p.b.x()); break;
        case Primitive::Text:
            box.SetFontBold(p.bold);
            box.SetFontUnderline(p.underline);
            box.SetCurrentX(p.a.x());
            box.SetCurrentY(p.a.y());
            box.Print(p.text);
            break;
        }
    }
}

}  // namespace

// A new drawing that differs from the one shown in a few primitives is painted again only
// where those lay and lie: the window shows what painting the whole box shows, pixel for
// pixel, drawing after drawing, texts of every colour and style close in rows among lines,
// boxes and circles.
TEST(PictureBox, ADrawingChangedInAFewPlacesIsRepaintedThereAndShownWhole) {
    QWidget window;
    window.resize(420, 190);
    auto* box = new PictureBox(&window);
    box->setGeometry(5, 5, 410, 180);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    std::mt19937 rng(20240612);
    std::vector<Primitive> drawing = RandomPrimitives(rng);
    Lay(*box, drawing);
    QCoreApplication::processEvents();
    testutil::Paints painted(box);
    const int drawings = 80;
    for (int k = 0; k < drawings; ++k) {
        ChangeAFew(drawing, rng);
        Lay(*box, drawing);
        for (int pass = 0; pass < 3; ++pass) QCoreApplication::processEvents();  // the box's, then the window's
        ASSERT_EQ(OnScreen(window).copy(box->contentsRect().translated(box->pos())), box->image()) << "drawing " << k;
    }
    // Most of them were painted in small parts.
    EXPECT_LT(painted.pixels, drawings * qint64(box->width()) * box->height() / 2);
}

// A hidden box is laid out at several sizes before it shows anything: what it shows, read or
// painted, has the size it has then, in its background, and a drawing made while hidden stays.
TEST(PictureBox, AHiddenBoxShowsItsBackgroundAndDrawingAtItsLastSize) {
    QWidget window;
    window.resize(300, 200);
    auto* blank = new PictureBox(&window);
    blank->setBackColor(kColorRed);
    auto* drawn = new PictureBox(&window);
    drawn->setGeometry(0, 100, 200, 100);
    window.show();  // both resized and laid out while the window was hidden
    window.hide();
    DrawFrame(*drawn, 50);
    const QImage before = drawn->image();
    for (QSize size : {QSize(250, 150), QSize(40, 30), QSize(120, 80)}) blank->resize(size);
    drawn->resize(240, 100);
    EXPECT_EQ(blank->image().size(), blank->contentsRect().size());
    EXPECT_EQ(blank->image().pixelColor(117, 77), QColor(Qt::red));
    EXPECT_EQ(drawn->image().copy(before.rect()), before);  // it stays where it was drawn

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (PictureBox* box : {blank, drawn}) {
        const QImage shown = box->grab().toImage().copy(box->contentsRect()).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown, box->image().convertToFormat(QImage::Format_RGB32));
    }
}

// A box keeps its drawing as records, not as an image of its size, and paints any part of
// itself from them: what a partial repaint shows is the drawing itself.
TEST(PictureBox, KeepsRecordsNotPixelsAndRepaintsAnyPartFromThem) {
    PictureBox box;
    box.SetBorderStyle(0);
    box.resize(1200, 900);  // as an image 4.3 MB
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    DrawFrame(box, 60);
    QTest::qWait(20);
    EXPECT_LT(box.heldBytes(), 64 * 1024);

    box.repaint(QRect(250, 300, 500, 200));  // a part only, across lines and the text
    const QImage shown = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, box.image());
    EXPECT_LT(qGray(shown.pixel(360, 400)), 128);  // the line at x = 30 crossing the part
}

// Pixels drawn before the shown box shrank are gone for good: growing again shows only what
// was left of the drawing, until Cls.
TEST(PictureBox, GrowingAgainShowsOnlyWhatTheSmallerBoxKept) {
    PictureBox box;
    box.SetBorderStyle(0);
    box.resize(200, 100);
    box.show();
    box.SetForeColor(kColorBlack);
    box.Scale(0, 0, 200, 100);
    box.Line(0, 50, 200, 50);  // pixel row 50, right across
    box.resize(100, 100);
    box.resize(300, 100);
    QImage img = box.image();
    EXPECT_LT(qGray(img.pixel(50, 50)), 128);
    EXPECT_EQ(img.pixelColor(150, 50), QColor(Qt::white));  // cut at the smaller width
    box.Line(0, 60, 200, 60);  // drawn at the larger size: whole
    img = box.image();
    EXPECT_LT(qGray(img.pixel(150, 60)), 128);
    box.Cls();
    box.Line(0, 50, 200, 50);
    EXPECT_LT(qGray(box.image().pixel(150, 50)), 128);
}
