#pragma once
// The picture box: a widget that implements the drawing surface (graphics/canvas.h). What was
// drawn persists until Cls or a new picture, whatever covers or resizes the window meanwhile.
// A stock picture (platform/images.h) lies under the drawing from the upper left corner.
//
// The primitives are kept as records, not as pixels: the box paints its background, picture
// and records straight into the window whenever Qt asks (the window's own backing store holds
// the pixels shown), so a box costs the memory of its records, not of an image of its size.
// A drawing is shown once the events of the change have run; a drawing that begins with Cls
// and ends with the same records as the one shown repaints nothing, one that differs from it
// in a few records repaints only where those lie. Drawing made before the box grew stays cut
// to the size it was drawn at, as pixels kept from then would be.
#include <QBrush>
#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QRegion>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "graphics/canvas.h"

namespace velkona::platform {

// The pen of a line in a colour number with a canvas's DrawWidth and DrawStyle, and the brush
// of a FillStyle and FillColor, in pixels: for every surface that paints a Canvas with Qt.
QPen CanvasPen(uint32_t color, int drawWidth, int drawStyle);
QBrush CanvasBrush(uint32_t fillColor, int fillStyle);
inline QPen CanvasPen(const velkona::Canvas& c, uint32_t color) { return CanvasPen(color, c.DrawWidth(), c.DrawStyle()); }
inline QBrush CanvasBrush(const velkona::Canvas& c) { return CanvasBrush(c.FillColor(), c.FillStyle()); }
// A Canvas arc (radians counter-clockwise from +x; a negative angle also draws the radius to
// it) round `centre` with radius `rp`, in the painter's current pen.
void PaintCanvasArc(QPainter& p, QPointF centre, double rp, double start, double end);

class PictureBox : public QFrame, public velkona::Canvas {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    uint32_t backColor() const { return backColor_; }
    // The background colour; like a new picture it erases the drawing.
    void setBackColor(uint32_t colorNumber);

    // With auto size the box takes the size of its picture.
    void setAutoSize(bool on);
    // With fit the stock picture is drawn to fill the box, keeping its proportions, instead
    // of at its own size (a small box showing a larger sketch).
    void setFitPicture(bool on);

    // Runs on a click of the left mouse button.
    void setClickHandler(std::function<void()> h) { click_ = std::move(h); }

    // What the box shows inside its border, drawn into an image.
    QImage image() const;
    // The memory the box holds for what it shows (its pixels and its drawing's records).
    qint64 heldBytes() const;

protected:
    double AreaWidth() const override;
    double AreaHeight() const override;
    void DoCls() override;
    void DoLine(double x1, double y1, double x2, double y2) override;
    void DoBox(double x1, double y1, double x2, double y2) override;
    void DoCircle(double cx, double cy, double r, uint32_t color) override;
    void DoArc(double cx, double cy, double r, double start, double end, uint32_t color) override;
    void DoPrint(double x, double y, const std::string& text) override;
    TextExtent MeasureText(const std::string& text) const override;
    void OnVisible() override;
    void OnPicture() override;
    void OnBorderStyle() override;
    void OnScale() override;

    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    // A font of the canvas as Qt draws it, with its metrics on the buffer and its texts.
    struct FontInfo;
    // One drawing primitive, in pixels of the drawing area, with the settings it is drawn
    // with. Plain numbers, compared exactly.
    struct Mark {
        enum class Kind : uint8_t { Line, Box, Circle, Arc, Text } kind = Kind::Line;
        // Line ends or box corners (x1, y1) and (x2, y2); circle and arc centre (x1, y1) with
        // the radius x2; text origin (x1, y1).
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        // Arc angles as the canvas gives them (radians; a negative one also draws its radius).
        double startAngle = 0, endAngle = 0;
        uint32_t color = 0;  // of the line, outline or text
        int16_t drawWidth = 1, drawStyle = 0;
        int16_t fillStyle = 1;  // boxes and circles
        uint32_t fillColor = 0;
        const FontInfo* font = nullptr;  // texts
        QString text;
        bool operator==(const Mark&) const = default;
    };
    // Drawing before the box grew is cut to the area it had then: the marks before `count`
    // to `size` (later cuts already applied).
    struct Cut {
        size_t count;
        QSize size;
    };
    QSize areaSize() const;
    bool hasArea() const { return !areaSize().isEmpty(); }
    // The area now, with what its change since the last use makes of the drawing.
    QSize followArea();
    // The mapping of this drawing's points to the area's pixels; none while it has no size.
    std::optional<PixelMap> pixelMap();
    std::optional<PixelMap> map_;  // pixelMap() for mapArea_ and the scale now
    QSize mapArea_;
    void cls();
    void add(Mark&& m, double x1, double y1, double x2, double y2);
    void scheduleFlush();
    // What the screen must show again, in the widget's pixels: the records added since last
    // asked, or after a Cls what differs from the records shown (nothing for the same ones).
    QRegion flush();
    // After a Cls, where the new records differ from the ones shown, in the area's pixels.
    QRegion changedRegion() const;
    QRect footprint(const Mark& m) const;
    std::optional<QRect> changedGlyphs(const Mark& now, const Mark& before) const;
    static QRect InkOnArea(const QRectF& ink, const Mark& m);
    // The background, picture and records, in the area's pixels, clipped to `rect`; `whole`
    // is the part a paint of the whole box paints, where wide lines are drawn as that paint
    // draws them. Records that cannot reach `seen` (when given) are left out.
    void paintArea(QPainter& p, const QRect& rect, const QRect& whole, const QRegion* seen = nullptr) const;
    // `whole`: the painter's clip in a paint of the whole box.
    void draw(QPainter& p, size_t from, size_t to, const QRect& whole, const QRegion* seen) const;
    // `reach`: the text's footprint, when `seen` is given.
    void drawText(QPainter& p, const Mark& m, const QRegion* seen, const QRect& reach) const;
    Mark mark(Mark::Kind kind, uint32_t color) const;
    static QPen pen(const Mark& m);
    static QBrush brush(const Mark& m);
    const FontInfo& fontInfo() const;

    QPixmap picture_;
    QSize pictureCut_;         // of the picture, as cuts are
    std::vector<Mark> marks_;  // since the last Cls
    std::vector<Cut> cuts_;
    QSize area_;               // the area the records were last laid on
    size_t posted_ = 0;        // of marks_, already asked to be shown
    std::vector<Mark> shown_;  // what the screen showed over its background before the last Cls
    bool cleared_ = false;     // Cls since the last flush
    bool exact_ = false;       // the screen shows its background and picture with shown_, nothing else
    bool flushPosted_ = false;
    uint32_t backColor_ = kColorWhite;
    bool autoSize_ = false;
    bool fitPicture_ = false;
    std::function<void()> click_;
};

}  // namespace velkona::platform
