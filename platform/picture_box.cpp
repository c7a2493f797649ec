#include "platform/picture_box.h"

#include <QFontMetricsF>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QStaticText>
#include <cmath>
#include <memory>

#include "platform/colors.h"
#include "platform/images.h"

namespace velkona::platform {

struct PictureBox::FontInfo {
    CanvasFont canvasFont;
    bool onImage = false;  // metrics on a buffer image, not on the screen
    QFont font;
    QFontMetricsF metrics;
    double ascent = 0;
    // Texts measured and shaped in this font: the axis labels and result lines recur in
    // every drawing. Bounded for long runs; what is dropped comes back when it recurs.
    mutable QHash<QString, TextExtent> extents;
    mutable QHash<QString, QStaticText> shaped;
};

PictureBox::PictureBox(QWidget* parent) : QFrame(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    OnBorderStyle();
}

void PictureBox::setBackColor(uint32_t colorNumber) {
    backColor_ = colorNumber;
    exact_ = false;
    clearBuffer();
}

void PictureBox::setAutoSize(bool on) {
    autoSize_ = on;
    OnPicture();
}

void PictureBox::setFitPicture(bool on) {
    fitPicture_ = on;
    OnPicture();
}

const QImage& PictureBox::image() const {
    auto* self = const_cast<PictureBox*>(this);
    self->ensureBuffer();
    if (self->flush()) self->update();
    return buffer_;
}

qint64 PictureBox::heldBytes() const {
    return buffer_.sizeInBytes() + qint64((marks_.capacity() + shown_.capacity()) * sizeof(Mark));
}

// The drawing area: inside the frame (the box's only margins). Asked for at every primitive,
// so worked out here rather than through the widget's general margins.
QSize PictureBox::areaSize() const {
    const int frame = frameWidth();
    return QSize(width() - 2 * frame, height() - 2 * frame);
}

double PictureBox::AreaWidth() const { return areaSize().width(); }
double PictureBox::AreaHeight() const { return areaSize().height(); }

void PictureBox::ensureBuffer() {
    const QSize size = areaSize();
    if (buffer_.size() == size) return;
    if (flush()) update();  // what was drawn for the old size stays in the new buffer
    QImage old = buffer_;
    buffer_ = QImage(size.expandedTo(QSize(0, 0)), QImage::Format_RGB32);  // opaque: shown by a plain copy
    exact_ = false;
    if (buffer_.isNull()) return;
    buffer_.fill(ToQColor(backColor_));
    QPainter p(&buffer_);
    if (!old.isNull())
        p.drawImage(0, 0, old);
    else if (!picture_.isNull())
        p.drawPixmap(0, 0, picture_);
}

void PictureBox::sizeBuffer() {
    // A hidden box with nothing on it is laid out and resized several times before it shows
    // anything: its buffer is made for the size it has when it is drawn on or painted. A
    // one-pixel stand-in of the background keeps its place (and the text metrics of an image).
    const bool blank = marks_.empty() && shown_.empty() && drawn_ == 0 && picture_.isNull();
    if (isVisible() || !blank) return ensureBuffer();
    if (buffer_.size() == QSize(1, 1)) return;
    buffer_ = QImage(1, 1, QImage::Format_RGB32);
    buffer_.fill(ToQColor(backColor_));
    exact_ = false;
}

void PictureBox::clearBuffer() {
    ensureBuffer();
    if (buffer_.isNull()) return;
    if (!cleared_) {
        // The records in the buffer, for comparing with the next drawing.
        marks_.resize(drawn_);
        shown_ = std::move(marks_);
    }
    marks_.clear();
    drawn_ = 0;
    cleared_ = true;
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
            if (flush()) update(contentsRect());
        },
        Qt::QueuedConnection);
}

bool PictureBox::flush() {
    if (buffer_.isNull()) {
        marks_.clear();
        drawn_ = 0;
        cleared_ = false;
        return false;
    }
    if (cleared_) {
        cleared_ = false;
        if (exact_ && marks_ == shown_) {
            drawn_ = marks_.size();  // the same drawing: the buffer keeps its pixels
            return false;
        }
        buffer_.fill(ToQColor(backColor_));
        if (!picture_.isNull()) {
            QPainter p(&buffer_);
            p.drawPixmap(0, 0, picture_);
        }
        exact_ = true;
        draw(marks_, 0);
        return true;
    }
    if (drawn_ == marks_.size()) return false;
    draw(marks_, drawn_);
    return true;
}

void PictureBox::draw(const std::vector<Mark>& marks, size_t from) {
    drawn_ = marks.size();
    if (from >= marks.size()) return;
    QPainter p(&buffer_);
    const Mark* last = nullptr;  // the settings the painter has
    bool smoothNow = false;
    for (size_t i = from; i < marks.size(); ++i) {
        const Mark& m = marks[i];
        const bool smooth = m.kind == Mark::Kind::Circle || m.kind == Mark::Kind::Arc;
        if (smooth != smoothNow) p.setRenderHint(QPainter::Antialiasing, smoothNow = smooth);
        const bool text = m.kind == Mark::Kind::Text;
        const bool lastText = last && last->kind == Mark::Kind::Text;
        if (!last || text != lastText || m.color != last->color ||
            (!text && (m.drawWidth != last->drawWidth || m.drawStyle != last->drawStyle)))
            p.setPen(text ? QPen(ToQColor(m.color)) : pen(m));
        last = &m;
        switch (m.kind) {
        case Mark::Kind::Line: p.drawLine(QPointF(m.x1, m.y1), QPointF(m.x2, m.y2)); break;
        case Mark::Kind::Box:
            p.setBrush(brush(m));
            p.drawRect(QRectF(QPointF(m.x1, m.y1), QPointF(m.x2, m.y2)).normalized());
            break;
        case Mark::Kind::Circle:
            p.setBrush(brush(m));
            p.drawEllipse(QPointF(m.x1, m.y1), m.x2, m.x2);
            break;
        case Mark::Kind::Arc: PaintCanvasArc(p, QPointF(m.x1, m.y1), m.x2, m.startAngle, m.endAngle); break;
        case Mark::Kind::Text:
        {
            p.setFont(m.font->font);
            if (m.font->canvasFont.underline) {
                // A shaped text draws its underline a pixel longer: drawn as it comes.
                p.drawText(QPointF(m.x1, m.y1 + m.font->ascent), m.text);
                break;
            }
            auto& shaped = m.font->shaped;
            auto it = shaped.find(m.text);
            if (it == shaped.end()) {
                if (shaped.size() > 4096) shaped.clear();
                QStaticText st(m.text);
                st.setTextFormat(Qt::PlainText);
                st.prepare(QTransform(), m.font->font);
                it = shaped.insert(m.text, st);
            }
            p.drawStaticText(QPointF(m.x1, m.y1), *it);
        }
            break;
        }
    }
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
    // box, since the metrics on any buffer image are the same.
    static std::vector<std::unique_ptr<FontInfo>> fonts;
    const bool onImage = !buffer_.isNull();
    for (const auto& f : fonts)
        if (f->onImage == onImage && f->canvasFont == Font()) return *f;
    QFont q(QString::fromStdString(Font().name));
    if (Font().size > 0) q.setPointSizeF(Font().size);
    q.setBold(Font().bold);
    q.setUnderline(Font().underline);
    const QFontMetricsF metrics = onImage ? QFontMetricsF(q, &buffer_) : QFontMetricsF(q);
    fonts.push_back(std::unique_ptr<FontInfo>(new FontInfo{Font(), onImage, q, metrics, metrics.ascent(), {}}));
    return *fonts.back();
}

void PictureBox::DoCls() { clearBuffer(); }

void PictureBox::DoLine(double x1, double y1, double x2, double y2) {
    ensureBuffer();
    if (buffer_.isNull()) return;
    add(mark(Mark::Kind::Line, ForeColor()), PixelX(x1), PixelY(y1), PixelX(x2), PixelY(y2));
}

void PictureBox::DoBox(double x1, double y1, double x2, double y2) {
    ensureBuffer();
    if (buffer_.isNull()) return;
    add(mark(Mark::Kind::Box, ForeColor()), PixelX(x1), PixelY(y1), PixelX(x2), PixelY(y2));
}

void PictureBox::DoCircle(double cx, double cy, double r, uint32_t color) {
    ensureBuffer();
    if (buffer_.isNull()) return;
    const double upp = UnitsPerPixelX();
    if (upp == 0) return;
    const double rp = std::fabs(r / upp);
    add(mark(Mark::Kind::Circle, color), PixelX(cx), PixelY(cy), rp, 0);
}

void PictureBox::DoArc(double cx, double cy, double r, double start, double end, uint32_t color) {
    ensureBuffer();
    if (buffer_.isNull()) return;
    const double upp = UnitsPerPixelX();
    if (upp == 0) return;
    const double rp = std::fabs(r / upp);
    Mark m = mark(Mark::Kind::Arc, color);
    m.startAngle = start;
    m.endAngle = end;
    add(std::move(m), PixelX(cx), PixelY(cy), rp, 0);
}

void PictureBox::DoPrint(double x, double y, const std::string& text) {
    ensureBuffer();
    if (buffer_.isNull()) return;
    const FontInfo& f = fontInfo();
    Mark m = mark(Mark::Kind::Text, ForeColor());
    m.text = QString::fromStdString(text);
    m.font = &f;
    add(std::move(m), PixelX(x), PixelY(y), 0, 0);  // the upper left corner
}

TextExtent PictureBox::MeasureText(const std::string& text) const {
    const FontInfo& f = fontInfo();
    const QString q = QString::fromStdString(text);
    if (const auto it = f.extents.constFind(q); it != f.extents.constEnd()) return *it;
    if (f.extents.size() > 4096) f.extents.clear();  // a bound for long runs; they come back
    const TextExtent e{f.metrics.horizontalAdvance(q), f.metrics.height()};
    f.extents.insert(q, e);
    return e;
}

void PictureBox::OnVisible() { QWidget::setVisible(Canvas::Visible()); }

void PictureBox::OnPicture() {
    const QSize fit = fitPicture_ && !autoSize_ ? contentsRect().size() : QSize();
    const QPixmap picture = Picture().empty() ? QPixmap() : Image(QString::fromStdString(Picture()), fit);
    if (picture.cacheKey() != picture_.cacheKey()) exact_ = false;
    picture_ = picture;
    if (autoSize_ && !picture_.isNull())
        resize(picture_.size() + (size() - contentsRect().size()));
    clearBuffer();
}

void PictureBox::OnBorderStyle() {
    if (BorderStyle() == 0)
        setFrameStyle(QFrame::NoFrame);
    else
        setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    sizeBuffer();
    update();
}

void PictureBox::paintEvent(QPaintEvent* e) {
    ensureBuffer();
    // Drawing not yet in the buffer goes in now; beyond this paint's region it needs one more.
    if (flush() && !QRegion(contentsRect()).subtracted(e->region()).isEmpty()) update(contentsRect());
    // A new drawing repaints inside the frame only; the frame stays as it was painted.
    if (!contentsRect().contains(e->rect())) QFrame::paintEvent(e);
    QPainter p(this);
    p.drawImage(contentsRect().topLeft(), buffer_);
}

void PictureBox::resizeEvent(QResizeEvent* e) {
    QFrame::resizeEvent(e);
    if (fitPicture_ && !Picture().empty())
        OnPicture();  // the picture follows the box's new size
    else
        sizeBuffer();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
    QFrame::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && click_)
        click_();
}

}  // namespace velkona::platform
