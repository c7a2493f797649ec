#include "platform/picture_box.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QStaticText>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/colors.h"
#include "platform/images.h"

namespace velkona::platform {

namespace {

// Whether Qt shapes `text` as one run of glyphs of the font's own face, as it does a text of
// printable ASCII characters alone (every face has them): its underline is then one line
// under the whole text.
bool OneRun(const QString& text) {
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7F; });
}

}  // namespace

struct PictureBox::FontInfo {
    FontInfo(const CanvasFont& canvas, int atDpi, const QFont& qfont, const QPaintDevice* device);

    // `text` in this font, shaped once for its width and its glyphs.
    struct Shaped {
        double width = 0;  // the text's advance, in pixels
        // Its glyphs placed from the text's upper left corner; a text of control characters
        // (tabs, line breaks) is laid out by Qt on its own and drawn as a static text instead.
        QList<QGlyphRun> runs;
        std::optional<QStaticText> laidOut;
        // For a text of printable ASCII characters (one run, in the font's own face): its
        // glyphs in the order they are drawn, with where each one's ink can lie.
        struct Glyph {
            quint32 index;
            QPointF at;   // its origin, from the text's corner
            QRectF ink;   // from the text's corner
            bool operator==(const Glyph& o) const { return index == o.index && at == o.at; }
        };
        std::vector<Glyph> glyphs;
        QRectF ink;  // of them all
        bool glyphsKnown = false;
    };
    const Shaped& shaped(const QString& text) const;
    TextExtent extent(const QString& text) const { return {shaped(text).width, metrics.height()}; }

    CanvasFont canvasFont;
    int dpi = 0;  // of the widgets it is measured and drawn on
    QFont font;
    QFontMetricsF metrics;
    double ascent = 0;
    // The font without underline, for the widgets' resolution: the glyphs of an underlined
    // text are drawn in it, and the underline below them as Qt draws it, this far below the
    // baseline and this thick.
    QFont glyphs;
    double underlineBelow = 0, underlineWidth = 0;
    // Where the glyphs of a text of printable ASCII characters can lie, from its baseline at
    // its left end (left and top) and at its right end (right and bottom), underline included.
    QRectF ink;
    // Texts shaped in this font: the axis labels and result lines recur in every drawing.
    // Bounded for long runs; what is dropped comes back when it recurs.
    mutable QHash<QString, Shaped> texts;
    // The box of each glyph of the font's own face that a text used, from its origin.
    mutable QHash<quint32, QRectF> glyphBoxes;
};

PictureBox::FontInfo::FontInfo(const CanvasFont& canvas, int atDpi, const QFont& qfont, const QPaintDevice* device)
    : canvasFont(canvas), dpi(atDpi), font(qfont), metrics(qfont, device), ascent(metrics.ascent()),
      glyphs(qfont, device) {
    glyphs.setUnderline(false);
    // Qt puts an underline at the font's underline position rounded up, on the middle of a
    // pixel, but no lower than half a pixel above the descent.
    const double position = metrics.underlinePos();
    underlineBelow = std::ceil(position) + 0.5;
    if (position <= metrics.descent()) underlineBelow = std::min(underlineBelow, metrics.descent() - 0.5);
    underlineWidth = metrics.lineWidth();
    // The glyphs' origins lie between the text's ends (their advances are not negative): a
    // glyph's ink box, moved to either end, bounds it.
    ink = QRectF(QPointF(0, underlineBelow - underlineWidth), QPointF(0, underlineBelow + underlineWidth));
    for (char16_t c = 0x20; c < 0x7F; ++c) {
        const QRectF box = metrics.boundingRect(QChar(c));
        ink.setLeft(std::min(ink.left(), box.left()));
        ink.setTop(std::min(ink.top(), box.top()));
        ink.setRight(std::max(ink.right(), box.right()));
        ink.setBottom(std::max(ink.bottom(), box.bottom()));
    }
}

// One shaping gives both what Print needs (the advance) and what painting needs (the glyphs
// and their places): a single line laid out with its trailing spaces has the advance that
// QFontMetricsF::horizontalAdvance gives, and its glyph runs paint what a QStaticText or
// QPainter::drawText of the text paints, pixel for pixel (a test holds both against Qt's own).
const PictureBox::FontInfo::Shaped& PictureBox::FontInfo::shaped(const QString& text) const {
    if (const auto it = texts.constFind(text); it != texts.constEnd()) return *it;
    if (texts.size() > 4096) texts.clear();  // a bound for long runs; they come back
    Shaped s;
    if (std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x20; })) {
        s.width = metrics.horizontalAdvance(text);
        QStaticText st(text);
        st.setTextFormat(Qt::PlainText);
        st.prepare(QTransform(), glyphs);
        s.laidOut = st;
        return *texts.insert(text, std::move(s));
    }
    QTextLayout layout(text, glyphs);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);  // the glyphs stay for glyphRuns(), not shaped again
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(QWIDGETSIZE_MAX);
        line.setPosition(QPointF(0, 0));
    }
    layout.endLayout();
    if (line.isValid()) {
        s.width = line.horizontalAdvance();
        s.runs = layout.glyphRuns();
    }
    s.glyphsKnown = text.isEmpty();
    if (s.runs.size() == 1 && OneRun(text)) {
        s.glyphsKnown = true;
        const QGlyphRun& run = s.runs.front();
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> places = run.positions();
        s.glyphs.reserve(size_t(indexes.size()));
        for (qsizetype k = 0; k < indexes.size(); ++k) {
            auto box = glyphBoxes.constFind(indexes[k]);
            if (box == glyphBoxes.constEnd()) box = glyphBoxes.insert(indexes[k], run.rawFont().boundingRect(indexes[k]));
            s.glyphs.push_back({indexes[k], places[k], box->translated(places[k])});
            s.ink |= s.glyphs.back().ink;
        }
    }
    return *texts.insert(text, std::move(s));
}

namespace {

// Larger than any area: nothing cut.
const QSize kWhole(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);

// Qt's stroker reads a line's ends in 1/64 pixel, truncated: a line whose runs along x and y
// differ by this much or more is walked along the same axis by it as by the numbers here.
constexpr double kAxisMargin = 4.0 / 64;
// Beyond the rectangle of its ends a line covers no pixel further than half its width and
// a pixel of rounding: this much more than its width is a sound margin.
constexpr double kLineReach = 2;
// A glyph drawn smoothly at a position between pixels spreads at most a pixel beyond its box;
// one more for rounding.
constexpr double kInkMargin = 2;
// Beyond these many changed parts (records before and after, or a text's changed glyphs), or
// this share of the area, the whole area is painted again: clipping to many pieces costs more
// than the pixels they spare.
constexpr size_t kMostChangedParts = 64;
constexpr double kMostChangedShare = 0.5;

// Lines of the painter's pen, handed over together in one QPainter::drawLines call where that
// draws what a call of their own draws for each, and left out where they cannot reach the
// painter's clip. Lines wider than a pixel are filled one by one whichever way they come.
// Lines a pixel thin are drawn by Qt's cosmetic stroker, which carries the direction of the
// line it drew last to the next one of the same call: a line walked against it along the same
// axis takes half a pixel more at its start, and each call starts as after a line drawn
// rightwards. So a thin line joins only as one drawn downwards or rightwards: a steep line is
// turned to run downwards (the stroker walks a steep line from its upper end either way, over
// the same pixels); a flat line drawn leftwards, a line near 45 degrees (which axis is walked
// is then the stroker's own reading), a line reaching beyond the device (which the stroker
// cuts from the end it starts at) and a patterned line (its pattern runs from the end it
// starts at) are drawn by a call of their own. A property test holds the result against
// every line drawn by a call of its own.
//
// A line wider than a pixel is filled by Qt as a parallelogram whose corners it places on a
// 1/64 pixel grid, after cutting the line where it leaves the bounding rectangle of the
// painter's clip (grown by half the pen). A clip that cuts it elsewhere than a paint of the
// whole box does moves its corners, and a pixel at the edge of the line can come or go: a part
// painted again would show a seam. Such a line is drawn, in the part painted, as the whole
// paint draws it: into an image of its own with the same device pixels and the whole paint's
// clip, whose pixels of the part are then laid on it.
class LineBatch {
public:
    // `whole`: the painter's clip in a paint of the whole box, in the painter's coordinates.
    LineBatch(QPainter& p, const QRect& whole) : p_(p) {
        const QPaintDevice* device = p.paintEngine()->paintDevice();
        const QRect deviceRect(0, 0, device->width(), device->height());
        const QTransform& toDevice = p.deviceTransform();
        device_ = toDevice.inverted().mapRect(QRectF(deviceRect));
        seen_ = p.hasClipping() ? device_ & p.clipBoundingRect() : device_;
        // Whole pixels only: the image of its own is then laid exactly where its pixels were.
        onPixels_ = toDevice.type() <= QTransform::TxTranslate && toDevice.dx() == std::trunc(toDevice.dx()) &&
                    toDevice.dy() == std::trunc(toDevice.dy());
        cut_ = deviceRect;
        if (const QRegion system = p.paintEngine()->systemClip(); !system.isEmpty()) cut_ &= system.boundingRect();
        if (p.hasClipping()) cut_ &= toDevice.mapRect(p.clipBoundingRect()).toAlignedRect();
        wholeCut_ = (toDevice.mapRect(QRectF(whole)).toAlignedRect() & deviceRect) | cut_;
    }
    // What is held is drawn before the painter's pen becomes `pen`.
    void setPen(const QPen& pen) {
        paint();
        p_.setPen(pen);
        solid_ = pen.style() == Qt::SolidLine;
        thin_ = pen.width() <= 1;
        reach_ = pen.width() + kLineReach;
    }
    void add(const QLineF& line) {
        if (!reachesSeen(line)) return;
        if (cutHereOnly(line)) {
            paint();
            drawAsWhole(line);
            return;
        }
        if (const std::optional<QLineF> joining = joinable(line)) {
            lines_.push_back(*joining);
            return;
        }
        paint();
        p_.drawLine(line);
    }
    // Draws what is held.
    void paint() {
        if (lines_.empty()) return;
        p_.drawLines(lines_.data(), static_cast<int>(lines_.size()));
        lines_.clear();
    }

private:
    static bool within(const QRectF& r, const QPointF& p) {
        return p.x() >= r.left() && p.x() <= r.right() && p.y() >= r.top() && p.y() <= r.bottom();
    }
    bool reachesSeen(const QLineF& l) const {
        return std::max(l.x1(), l.x2()) + reach_ >= seen_.left() && std::min(l.x1(), l.x2()) - reach_ <= seen_.right() &&
               std::max(l.y1(), l.y2()) + reach_ >= seen_.top() && std::min(l.y1(), l.y2()) - reach_ <= seen_.bottom();
    }
    // Whether Qt may cut the wide line at this paint's clip where a paint of the whole box does
    // not: an end lies outside the clip (taken without Qt's growth by half the pen, so a few
    // lines it would not cut are drawn so too, to the same pixels).
    bool cutHereOnly(const QLineF& line) const {
        if (thin_ || p_.pen().style() == Qt::NoPen || !onPixels_ || cut_ == wholeCut_) return false;
        const QLineF l = p_.deviceTransform().map(line);
        auto inside = [&](const QPointF& e) {
            return e.x() >= cut_.left() && e.x() <= cut_.right() + 1 && e.y() >= cut_.top() && e.y() <= cut_.bottom() + 1;
        };
        return !inside(l.p1()) || !inside(l.p2());
    }
    // The wide line's pixels within this paint's clip, as a paint of the whole box fills them.
    void drawAsWhole(const QLineF& line) {
        const QTransform& toDevice = p_.deviceTransform();
        const QLineF l = toDevice.map(line);
        const QRect reach = QRectF(l.p1(), l.p2()).normalized().adjusted(-reach_, -reach_, reach_, reach_).toAlignedRect();
        const QRect part = reach & cut_;
        if (part.isEmpty()) return;
        // From the device's origin, so that Qt works with the same numbers; to the line's far
        // sides or the whole clip's, whichever is nearer (where the line cannot reach, a side
        // cuts nothing). A byte a pixel, for such lines only.
        const QRect used = reach & wholeCut_;
        QImage ink(used.right() + 1, used.bottom() + 1, QImage::Format_Alpha8);
        ink.fill(0);
        {
            QPainter ip(&ink);
            ip.setClipRect(wholeCut_);
            ip.setTransform(toDevice);
            QPen opaque = p_.pen();
            opaque.setColor(Qt::black);
            ip.setPen(opaque);
            ip.drawLine(line);
        }
        QImage shown(part.size(), QImage::Format_ARGB32_Premultiplied);
        const QRgb colour = qPremultiply(p_.pen().color().rgba());
        for (int y = 0; y < part.height(); ++y) {
            const uchar* covered = ink.constScanLine(part.top() + y) + part.left();
            auto* out = reinterpret_cast<QRgb*>(shown.scanLine(y));
            for (int x = 0; x < part.width(); ++x) out[x] = covered[x] ? colour : 0;
        }
        p_.drawImage(QPointF(part.topLeft()) - QPointF(toDevice.dx(), toDevice.dy()), shown);
    }
    // The line as it may join the others, or nothing when it is to be drawn on its own.
    std::optional<QLineF> joinable(const QLineF& l) const {
        if (!solid_) return std::nullopt;
        if (!thin_) return l;
        if (!within(device_, l.p1()) || !within(device_, l.p2())) return std::nullopt;
        const double dx = std::fabs(l.dx()), dy = std::fabs(l.dy());
        if (std::fabs(dx - dy) < kAxisMargin) return std::nullopt;
        if (dy > dx) return l.y1() <= l.y2() ? l : QLineF(l.p2(), l.p1());
        if (l.x1() <= l.x2()) return l;
        return std::nullopt;
    }

    QPainter& p_;
    QRectF device_;  // in the painter's coordinates
    QRectF seen_;    // the part of it inside the painter's clip
    // Where Qt cuts wide lines, in device pixels: the bounding rectangle of the clip now and of
    // the clip of a paint of the whole box.
    QRect cut_, wholeCut_;
    bool onPixels_ = false;  // the painter moves by whole device pixels
    std::vector<QLineF> lines_;
    bool solid_ = false;
    bool thin_ = true;
    double reach_ = 0;
};

// Qt places a static text's glyphs from its corner read in 1/64 pixel, cut toward zero, and
// then by their advances; a glyph run's glyphs each from their own place read so. The corner is
// cut here first, in the area's pixels, so that a glyph run puts every glyph where a static
// text or QPainter::drawText at the area's origin puts it, and the window (which moves the
// painter by whole pixels) shows what the area's image shows.
QPointF GlyphRunCorner(QPointF corner) {
    auto cut = [](double v) { return static_cast<int>(v * 64) / 64.0; };
    return QPointF(cut(corner.x()), cut(corner.y()));
}

// The union of `parts`, joined in pairs: joined one after the other, each would cost the size
// of the region so far.
QRegion Union(std::span<const QRect> parts) {
    if (parts.size() <= 2) {
        QRegion region;
        for (const QRect& r : parts) region += r;
        return region;
    }
    const size_t half = parts.size() / 2;
    return Union(parts.first(half)).united(Union(parts.subspan(half)));
}

// Whether `r` lies inside one of the region's rectangles (QRegion::contains only tells whether
// they overlap).
bool Within(const QRegion& region, const QRect& r) {
    return std::any_of(region.begin(), region.end(), [&](const QRect& part) { return part.contains(r); });
}

}  // namespace

PictureBox::PictureBox(QWidget* parent) : QFrame(parent), pictureCut_(kWhole) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    OnBorderStyle();
}

void PictureBox::setBackColor(uint32_t colorNumber) {
    backColor_ = colorNumber;
    exact_ = false;
    cls();
}

void PictureBox::setAutoSize(bool on) {
    autoSize_ = on;
    OnPicture();
}

void PictureBox::setFitPicture(bool on) {
    fitPicture_ = on;
    OnPicture();
}

QImage PictureBox::image() const {
    auto* self = const_cast<PictureBox*>(this);
    self->followArea();
    if (const QRegion changed = self->flush(); !changed.isEmpty()) self->update(changed);
    QImage img(areaSize().expandedTo(QSize(0, 0)), QImage::Format_RGB32);
    if (img.isNull()) return img;
    // The image's resolution is the widget's, so that its texts take the sizes they have on
    // the screen.
    img.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
    img.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
    QPainter p(&img);
    paintArea(p, img.rect(), img.rect());
    return img;
}

qint64 PictureBox::heldBytes() const {
    qint64 bytes = qint64((marks_.capacity() + shown_.capacity()) * sizeof(Mark) + cuts_.capacity() * sizeof(Cut));
    for (const auto* marks : {&marks_, &shown_})
        for (const Mark& m : *marks) bytes += m.text.capacity() * qint64(sizeof(QChar));
    return bytes;
}

// The drawing area: inside the frame (the box's only margins). Asked for at every primitive,
// so worked out here rather than through the widget's general margins.
QSize PictureBox::areaSize() const {
    const int frame = frameWidth();
    return QSize(width() - 2 * frame, height() - 2 * frame);
}

double PictureBox::AreaWidth() const { return areaSize().width(); }
double PictureBox::AreaHeight() const { return areaSize().height(); }

// Follows the area at every use, since a hidden widget is resized without a resize event.
// What was drawn stays at its place; once the area grows, what was drawn before stays cut to
// the area it was drawn in (a larger area never shows more of an older drawing).
QSize PictureBox::followArea() {
    const QSize now = areaSize();
    if (now == area_) return now;
    const QSize before = area_;
    area_ = now;
    exact_ = false;
    if (!before.isValid() || (now.width() <= before.width() && now.height() <= before.height())) return now;
    const QSize cut = before.expandedTo(QSize(0, 0));
    if (!picture_.isNull()) pictureCut_ = pictureCut_.boundedTo(cut);
    if (marks_.empty()) return now;
    for (Cut& c : cuts_) c.size = c.size.boundedTo(cut);
    if (!cuts_.empty() && cuts_.back().count == marks_.size()) return now;
    cuts_.push_back({marks_.size(), cut});
    return now;
}

std::optional<Canvas::PixelMap> PictureBox::pixelMap() {
    const QSize area = followArea();
    if (area.isEmpty()) return std::nullopt;
    // Kept while the scale and the area stay: a drawing maps many points with one.
    if (!map_ || mapArea_ != area) {
        map_ = PixelMapFor(area.width(), area.height());
        mapArea_ = area;
    }
    return map_;
}

void PictureBox::OnScale() { map_.reset(); }

void PictureBox::cls() {
    followArea();
    if (!cleared_) {
        // The records on the screen, for comparing with the next drawing; the next drawing
        // is recorded into the storage of the one before, already grown to its size.
        marks_.resize(posted_);
        shown_.swap(marks_);
    }
    marks_.clear();
    posted_ = 0;
    cleared_ = true;
    if (!cuts_.empty() || pictureCut_ != kWhole) exact_ = false;
    cuts_.clear();
    pictureCut_ = kWhole;
    scheduleFlush();
}

void PictureBox::add(Mark&& m, double x1, double y1, double x2, double y2) {
    m.x1 = x1;
    m.y1 = y1;
    m.x2 = x2;
    m.y2 = y2;
    marks_.push_back(std::move(m));
    scheduleFlush();
}

void PictureBox::scheduleFlush() {
    if (flushPosted_) return;
    flushPosted_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            flushPosted_ = false;
            if (const QRegion changed = flush(); !changed.isEmpty()) update(changed);
        },
        Qt::QueuedConnection);
}

QRegion PictureBox::flush() {
    const QRect whole = contentsRect();
    if (cleared_) {
        cleared_ = false;
        posted_ = marks_.size();
        if (!std::exchange(exact_, true)) return whole;
        return changedRegion().translated(whole.topLeft());  // nothing for the same drawing
    }
    if (posted_ == marks_.size()) return {};
    posted_ = marks_.size();
    return whole;
}

// A pixel outside the footprints of the records that differ between the drawing shown and the
// new one, before and after, is covered by the same records in the same order over the same
// background and picture (the screen shows them exactly): it keeps its colour. So only those
// footprints are painted again, while they are few and small beside the area.
QRegion PictureBox::changedRegion() const {
    const QRect area(QPoint(0, 0), areaSize());
    std::vector<QRect> parts;
    for (size_t i = 0; i < std::max(marks_.size(), shown_.size()); ++i) {
        const Mark* now = i < marks_.size() ? &marks_[i] : nullptr;
        const Mark* before = i < shown_.size() ? &shown_[i] : nullptr;
        if (now && before && *now == *before) continue;
        if (const std::optional<QRect> glyphs = now && before ? changedGlyphs(*now, *before) : std::nullopt) {
            parts.push_back(*glyphs);
        } else {
            for (const Mark* m : {now, before})
                if (m) parts.push_back(footprint(*m));
        }
        if (parts.size() > kMostChangedParts) return area;
    }
    for (QRect& r : parts) r &= area;
    const QRegion region = Union(parts);
    qint64 pixels = 0;
    for (const QRect& r : region) pixels += qint64(r.width()) * r.height();
    return pixels > kMostChangedShare * qint64(area.width()) * area.height() ? QRegion(area) : region;
}

// Two records of a text at one place in one font and colour, without underline, draw the same
// glyphs at the same places but where their glyphs differ (the same glyph at the same place
// covers the same pixels in the same order): where those lie, before and after; nothing when
// the two cannot be compared so.
std::optional<QRect> PictureBox::changedGlyphs(const Mark& now, const Mark& before) const {
    if (now.kind != Mark::Kind::Text || before.kind != Mark::Kind::Text || now.font != before.font ||
        now.color != before.color || now.x1 != before.x1 || now.y1 != before.y1 || now.font->canvasFont.underline)
        return std::nullopt;
    const FontInfo::Shaped& earlier = now.font->shaped(before.text);
    if (!earlier.glyphsKnown) return std::nullopt;
    const std::vector<FontInfo::Shaped::Glyph> was = earlier.glyphs;  // a copy: shaping `now` may move it
    const FontInfo::Shaped& is = now.font->shaped(now.text);
    if (!is.glyphsKnown) return std::nullopt;
    QRectF ink;
    for (size_t j = 0; j < std::max(was.size(), is.glyphs.size()); ++j) {
        const auto* a = j < was.size() ? &was[j] : nullptr;
        const auto* b = j < is.glyphs.size() ? &is.glyphs[j] : nullptr;
        if (a && b && *a == *b) continue;
        for (const auto* g : {a, b})
            if (g) ink |= g->ink;
    }
    return ink.isNull() ? QRect() : InkOnArea(ink, now);
}

// A glyph's ink, or several glyphs', from a text's corner, as pixels of the area: Qt places
// the glyphs from the corner read in 1/64 pixel, and a glyph drawn smoothly spreads a pixel.
QRect PictureBox::InkOnArea(const QRectF& ink, const Mark& m) {
    return ink.translated(m.x1, m.y1).adjusted(-kInkMargin, -kInkMargin, kInkMargin, kInkMargin).toAlignedRect();
}

// The pixels a record can cover, in the area's pixels.
QRect PictureBox::footprint(const Mark& m) const {
    const double reach = m.drawWidth + kLineReach;
    switch (m.kind) {
    case Mark::Kind::Line:
    case Mark::Kind::Box:
        return QRectF(QPointF(m.x1, m.y1), QPointF(m.x2, m.y2)).normalized().adjusted(-reach, -reach, reach, reach).toAlignedRect();
    case Mark::Kind::Circle:
    case Mark::Kind::Arc:
        return QRectF(m.x1 - m.x2 - reach, m.y1 - m.x2 - reach, 2 * (m.x2 + reach), 2 * (m.x2 + reach)).toAlignedRect();
    case Mark::Kind::Text: break;
    }
    const FontInfo& f = *m.font;
    if (const FontInfo::Shaped& s = f.shaped(m.text); s.glyphsKnown && !f.canvasFont.underline)
        return s.ink.isNull() ? QRect() : InkOnArea(s.ink, m);
    if (!OneRun(m.text)) return QRect(QPoint(0, 0), areaSize());  // glyphs of other faces too
    const double width = f.extent(m.text).width, baseline = m.y1 + f.ascent;
    return QRectF(QPointF(m.x1 + f.ink.left(), baseline + f.ink.top()),
                  QPointF(m.x1 + width + f.ink.right(), baseline + f.ink.bottom()))
        .adjusted(-kInkMargin, -kInkMargin, kInkMargin, kInkMargin)
        .toAlignedRect();
}

void PictureBox::paintArea(QPainter& p, const QRect& rect, const QRect& whole, const QRegion* seen) const {
    const QRect area(QPoint(0, 0), areaSize());
    const QRect r = rect & area;
    if (r.isEmpty()) return;
    p.fillRect(r, ToQColor(backColor_));
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    if (!picture_.isNull()) {
        p.save();
        p.setClipRect(QRect(QPoint(0, 0), pictureCut_), Qt::IntersectClip);
        p.drawPixmap(0, 0, picture_);
        p.restore();
    }
    size_t from = 0;
    for (const Cut& c : cuts_) {
        if (c.count <= from) continue;
        p.save();
        p.setClipRect(QRect(QPoint(0, 0), c.size), Qt::IntersectClip);
        draw(p, from, c.count, whole & area & QRect(QPoint(0, 0), c.size), seen);
        p.restore();
        from = c.count;
    }
    draw(p, from, marks_.size(), whole & area, seen);
    p.restore();
}

void PictureBox::draw(QPainter& p, size_t from, size_t to, const QRect& whole, const QRegion* seen) const {
    const Mark* last = nullptr;  // the settings the painter has
    bool smoothNow = p.testRenderHint(QPainter::Antialiasing);
    LineBatch lines(p, whole);
    for (size_t i = from; i < to; ++i) {
        const Mark& m = marks_[i];
        // What cannot reach the part painted is left out (lines are the batch's to leave).
        const QRect reach = m.kind != Mark::Kind::Line && seen ? footprint(m) : QRect();
        if (m.kind != Mark::Kind::Line && seen && !seen->intersects(reach)) continue;
        if (m.kind != Mark::Kind::Line) lines.paint();
        const bool smooth = m.kind == Mark::Kind::Circle || m.kind == Mark::Kind::Arc;
        if (smooth != smoothNow) p.setRenderHint(QPainter::Antialiasing, smoothNow = smooth);
        const bool text = m.kind == Mark::Kind::Text;
        const bool lastText = last && last->kind == Mark::Kind::Text;
        if (!last || text != lastText || m.color != last->color ||
            (!text && (m.drawWidth != last->drawWidth || m.drawStyle != last->drawStyle)))
            lines.setPen(text ? QPen(ToQColor(m.color)) : pen(m));
        last = &m;
        switch (m.kind) {
        case Mark::Kind::Line: lines.add(QLineF(m.x1, m.y1, m.x2, m.y2)); break;
        case Mark::Kind::Box:
            p.setBrush(brush(m));
            p.drawRect(QRectF(QPointF(m.x1, m.y1), QPointF(m.x2, m.y2)).normalized());
            break;
        case Mark::Kind::Circle:
            p.setBrush(brush(m));
            p.drawEllipse(QPointF(m.x1, m.y1), m.x2, m.x2);
            break;
        case Mark::Kind::Arc: PaintCanvasArc(p, QPointF(m.x1, m.y1), m.x2, m.startAngle, m.endAngle); break;
        case Mark::Kind::Text: drawText(p, m, seen, reach); break;
        }
    }
    lines.paint();
}

void PictureBox::drawText(QPainter& p, const Mark& m, const QRegion* seen, const QRect& reach) const {
    const FontInfo& f = *m.font;
    if (f.canvasFont.underline && !OneRun(m.text)) {
        p.setFont(f.font);
        p.drawText(QPointF(m.x1, m.y1 + f.ascent), m.text);
        return;
    }
    // A shaped text in the underlined font draws its underline a pixel longer than Qt draws it
    // under a text drawn as it comes: the glyphs are shaped without it and the line drawn here.
    const FontInfo::Shaped& s = f.shaped(m.text);
    const QPointF corner = GlyphRunCorner(QPointF(m.x1, m.y1));
    if (s.laidOut) {
        p.setFont(f.glyphs);
        p.drawStaticText(QPointF(m.x1, m.y1), *s.laidOut);
    }
    if (seen && s.glyphsKnown && !Within(*seen, reach)) {
        // Glyphs that cannot reach what is painted are left out; the others are drawn as
        // the whole run draws them.
        std::vector<QRectF> near;  // the parts painted that the text reaches
        for (const QRect& part : *seen)
            if (part.intersects(reach)) near.push_back(QRectF(part));
        QList<quint32> indexes;
        QList<QPointF> places;
        indexes.reserve(qsizetype(s.glyphs.size()));
        places.reserve(qsizetype(s.glyphs.size()));
        for (const FontInfo::Shaped::Glyph& g : s.glyphs) {
            const QRectF ink = g.ink.translated(m.x1, m.y1).adjusted(-kInkMargin, -kInkMargin, kInkMargin, kInkMargin);
            if (std::none_of(near.begin(), near.end(), [&](const QRectF& part) { return part.intersects(ink); })) continue;
            indexes.push_back(g.index);
            places.push_back(g.at);
        }
        QGlyphRun some = s.runs.front();
        some.setGlyphIndexes(indexes);
        some.setPositions(places);
        if (!indexes.isEmpty()) p.drawGlyphRun(corner, some);
    } else {
        for (const QGlyphRun& run : s.runs) p.drawGlyphRun(corner, run);
    }
    if (!f.canvasFont.underline) return;
    // Qt draws it from the whole pixel left of the text's start, read in 1/64 pixel, to the one
    // left of its end, in the text's colour.
    const QPen textPen = p.pen();
    QPen pen = textPen;
    pen.setWidthF(f.underlineWidth);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    const double start = std::trunc(m.x1 * 64) / 64, y = m.y1 + f.ascent + f.underlineBelow;
    p.drawLine(QLineF(std::floor(start), y, std::floor(start + s.width), y));
    p.setPen(textPen);
}

PictureBox::Mark PictureBox::mark(Mark::Kind kind, uint32_t color) const {
    Mark m;
    m.kind = kind;
    m.color = color;
    m.drawWidth = DrawWidth();
    m.drawStyle = DrawStyle();
    m.fillStyle = FillStyle();
    m.fillColor = FillColor();
    return m;
}

QPen CanvasPen(uint32_t color, int drawWidth, int drawStyle) {
    QPen p(ToQColor(color));
    p.setWidth(drawWidth);
    // Patterns apply to thin lines only; wider lines are always solid.
    Qt::PenStyle style = Qt::SolidLine;
    switch (drawStyle) {
    case kDrawDash: style = Qt::DashLine; break;
    case kDrawDot: style = Qt::DotLine; break;
    case kDrawDashDot: style = Qt::DashDotLine; break;
    case kDrawDashDotDot: style = Qt::DashDotDotLine; break;
    case kDrawInvisible: style = Qt::NoPen; break;
    default: break;
    }
    if (drawWidth > 1 && style != Qt::NoPen) style = Qt::SolidLine;
    p.setStyle(style);
    p.setCapStyle(Qt::FlatCap);
    return p;
}

QBrush CanvasBrush(uint32_t fillColor, int fillStyle) {
    const QColor c = ToQColor(fillColor);
    switch (fillStyle) {
    case kFillSolid: return QBrush(c);
    case kFillHorizontal: return QBrush(c, Qt::HorPattern);
    case kFillVertical: return QBrush(c, Qt::VerPattern);
    case kFillUpwardDiagonal: return QBrush(c, Qt::BDiagPattern);
    case kFillDownwardDiagonal: return QBrush(c, Qt::FDiagPattern);
    case kFillCross: return QBrush(c, Qt::CrossPattern);
    case kFillDiagonalCross: return QBrush(c, Qt::DiagCrossPattern);
    default: return Qt::NoBrush;
    }
}

void PaintCanvasArc(QPainter& p, QPointF c, double rp, double start, double end) {
    const double a0 = std::fabs(start), a1 = std::fabs(end);
    double span = a1 - a0;
    if (span < 0) span += 2 * M_PI;
    const QRectF rect(c.x() - rp, c.y() - rp, 2 * rp, 2 * rp);
    p.drawArc(rect, static_cast<int>(std::lround(a0 * 180.0 / M_PI * 16.0)),
              static_cast<int>(std::lround(span * 180.0 / M_PI * 16.0)));
    // A negative angle also draws the radius to that end of the arc.
    auto radius = [&](double a) {
        p.drawLine(c, QPointF(c.x() + rp * std::cos(a), c.y() - rp * std::sin(a)));
    };
    if (start < 0) radius(a0);
    if (end < 0) radius(a1);
}

QPen PictureBox::pen(const Mark& m) { return CanvasPen(m.color, m.drawWidth, m.drawStyle); }

QBrush PictureBox::brush(const Mark& m) { return CanvasBrush(m.fillColor, m.fillStyle); }

const PictureBox::FontInfo& PictureBox::fontInfo() const {
    // Few fonts recur (the diagrams' and the results' own): kept for the run, shared by every
    // box of the same resolution.
    static std::vector<std::unique_ptr<FontInfo>> fonts;
    const int dpi = logicalDpiY();
    for (const auto& f : fonts)
        if (f->dpi == dpi && f->canvasFont == Font()) return *f;
    QFont q(QString::fromStdString(Font().name));
    if (Font().size > 0) q.setPointSizeF(Font().size);
    q.setBold(Font().bold);
    q.setUnderline(Font().underline);
    fonts.push_back(std::make_unique<FontInfo>(Font(), dpi, q, this));
    return *fonts.back();
}

void PictureBox::DoCls() { cls(); }

void PictureBox::DoLine(double x1, double y1, double x2, double y2) {
    const auto px = pixelMap();
    if (!px) return;
    add(mark(Mark::Kind::Line, ForeColor()), px->X(x1), px->Y(y1), px->X(x2), px->Y(y2));
}

void PictureBox::DoBox(double x1, double y1, double x2, double y2) {
    const auto px = pixelMap();
    if (!px) return;
    add(mark(Mark::Kind::Box, ForeColor()), px->X(x1), px->Y(y1), px->X(x2), px->Y(y2));
}

void PictureBox::DoCircle(double cx, double cy, double r, uint32_t color) {
    const auto px = pixelMap();
    if (!px || px->unitsX == 0) return;
    const double rp = std::fabs(r / px->unitsX);
    add(mark(Mark::Kind::Circle, color), px->X(cx), px->Y(cy), rp, 0);
}

void PictureBox::DoArc(double cx, double cy, double r, double start, double end, uint32_t color) {
    const auto px = pixelMap();
    if (!px || px->unitsX == 0) return;
    const double rp = std::fabs(r / px->unitsX);
    Mark m = mark(Mark::Kind::Arc, color);
    m.startAngle = start;
    m.endAngle = end;
    add(std::move(m), px->X(cx), px->Y(cy), rp, 0);
}

void PictureBox::DoPrint(double x, double y, const std::string& text) {
    const auto px = pixelMap();
    if (!px) return;
    const FontInfo& f = fontInfo();
    Mark m = mark(Mark::Kind::Text, ForeColor());
    m.text = QString::fromStdString(text);
    m.font = &f;
    add(std::move(m), px->X(x), px->Y(y), 0, 0);  // the upper left corner
}

TextExtent PictureBox::MeasureText(const std::string& text) const {
    return fontInfo().extent(QString::fromStdString(text));
}

void PictureBox::OnVisible() { QWidget::setVisible(Canvas::Visible()); }

void PictureBox::OnPicture() {
    const QSize fit = fitPicture_ && !autoSize_ ? contentsRect().size() : QSize();
    const QPixmap picture = Picture().empty() ? QPixmap() : Image(QString::fromStdString(Picture()), fit);
    if (picture.cacheKey() != picture_.cacheKey()) exact_ = false;
    picture_ = picture;
    if (autoSize_ && !picture_.isNull())
        resize(picture_.size() + (size() - contentsRect().size()));
    cls();
}

void PictureBox::OnBorderStyle() {
    if (BorderStyle() == 0)
        setFrameStyle(QFrame::NoFrame);
    else
        setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    followArea();
    update();
}

void PictureBox::paintEvent(QPaintEvent* e) {
    followArea();
    // A drawing not yet asked for is shown now; beyond this paint's region it needs one more.
    if (const QRegion more = flush().subtracted(e->region()); !more.isEmpty()) update(more);
    // A new drawing repaints inside the frame only; the frame stays as it was painted.
    if (!contentsRect().contains(e->rect())) QFrame::paintEvent(e);
    if (!hasArea()) return;
    QPainter p(this);
    const QPoint origin = contentsRect().topLeft();
    p.translate(origin);
    // Records that cannot reach the part painted are left out.
    const QRect area(QPoint(0, 0), areaSize());
    const QRegion seen = e->region().translated(-origin) & area;
    // A paint of the whole box paints what its parents leave of it: wide lines are drawn as
    // that paint draws them, whatever part is painted.
    QRect whole = rect();
    QPoint at;
    for (const QWidget* w = this; !w->isWindow() && w->parentWidget(); w = w->parentWidget()) {
        at += w->pos();
        whole &= w->parentWidget()->rect().translated(-at);
    }
    paintArea(p, e->rect().translated(-origin), whole.translated(-origin),
              (QRegion(area) - seen).isEmpty() ? nullptr : &seen);
}

void PictureBox::resizeEvent(QResizeEvent* e) {
    QFrame::resizeEvent(e);
    if (fitPicture_ && !Picture().empty())
        OnPicture();  // the picture follows the box's new size
    else
        followArea();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
    QFrame::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && click_)
        click_();
}

}  // namespace velkona::platform
