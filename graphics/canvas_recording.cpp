#include "graphics/canvas_recording.h"

#include <sstream>

namespace velkona {

namespace {

const char* KindName(CanvasOp::Kind k) {
    switch (k) {
    case CanvasOp::Kind::Scale: return "Scale";
    case CanvasOp::Kind::Cls: return "Cls";
    case CanvasOp::Kind::Line: return "Line";
    case CanvasOp::Kind::Box: return "Box";
    case CanvasOp::Kind::Circle: return "Circle";
    case CanvasOp::Kind::Arc: return "Arc";
    case CanvasOp::Kind::Print: return "Print";
    case CanvasOp::Kind::Picture: return "Picture";
    case CanvasOp::Kind::Visible: return "Visible";
    case CanvasOp::Kind::BorderStyle: return "BorderStyle";
    }
    return "?";
}

// Number of characters of a UTF-8 text (continuation bytes do not count).
std::size_t CharCount(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

std::string CanvasOp::Describe() const {
    std::ostringstream o;
    o << KindName(kind);
    switch (kind) {
    case Kind::Scale:
    case Kind::Line:
    case Kind::Box:
        o << " (" << x1 << ", " << y1 << ")-(" << x2 << ", " << y2 << ")";
        break;
    case Kind::Circle: o << " (" << x1 << ", " << y1 << ") r=" << r; break;
    case Kind::Arc:
        o << " (" << x1 << ", " << y1 << ") r=" << r << " from " << start << " to " << end;
        break;
    case Kind::Print: o << " \"" << text << "\" at (" << x1 << ", " << y1 << ")"; break;
    case Kind::Picture: o << " \"" << text << "\""; break;
    case Kind::Visible:
    case Kind::BorderStyle: o << " " << value; break;
    case Kind::Cls: break;
    }
    if (kind == Kind::Line || kind == Kind::Box || kind == Kind::Circle || kind == Kind::Arc)
        o << " color=" << color << " width=" << drawWidth << " style=" << drawStyle;
    if (kind == Kind::Box || kind == Kind::Circle)
        o << " fill=" << fillStyle << "/" << fillColor;
    if (kind == Kind::Print)
        o << " color=" << color << " font=" << font.name << " " << font.size
          << (font.bold ? " bold" : "") << (font.underline ? " underline" : "");
    return o.str();
}

RecordingCanvas::RecordingCanvas(double widthPixels, double heightPixels)
    : width_(widthPixels), height_(heightPixels) {}

void RecordingCanvas::SetAreaSize(double widthPixels, double heightPixels) {
    width_ = widthPixels;
    height_ = heightPixels;
}

std::vector<CanvasOp> RecordingCanvas::Shown() const {
    std::size_t first = 0;
    for (std::size_t i = 0; i < ops_.size(); ++i)
        if (ops_[i].kind == CanvasOp::Kind::Cls || ops_[i].kind == CanvasOp::Kind::Picture)
            first = i + 1;
    std::vector<CanvasOp> out;
    for (std::size_t i = first; i < ops_.size(); ++i) {
        const auto k = ops_[i].kind;
        if (k == CanvasOp::Kind::Line || k == CanvasOp::Kind::Box || k == CanvasOp::Kind::Circle ||
            k == CanvasOp::Kind::Arc || k == CanvasOp::Kind::Print)
            out.push_back(ops_[i]);
    }
    return out;
}

std::vector<CanvasOp> RecordingCanvas::Shown(CanvasOp::Kind kind) const {
    std::vector<CanvasOp> out;
    for (const auto& op : Shown())
        if (op.kind == kind) out.push_back(op);
    return out;
}

std::vector<std::string> RecordingCanvas::ShownTexts() const {
    std::vector<std::string> out;
    for (const auto& op : Shown(CanvasOp::Kind::Print)) out.push_back(op.text);
    return out;
}

CanvasOp RecordingCanvas::Make(CanvasOp::Kind kind) const {
    CanvasOp op;
    op.kind = kind;
    op.color = ForeColor();
    op.fillColor = FillColor();
    op.fillStyle = FillStyle();
    op.drawStyle = DrawStyle();
    op.drawWidth = DrawWidth();
    op.font = Font();
    return op;
}

void RecordingCanvas::OnScale() {
    CanvasOp op = Make(CanvasOp::Kind::Scale);
    op.x1 = ScaleLeft();
    op.y1 = ScaleTop();
    op.x2 = ScaleLeft() + ScaleWidth();
    op.y2 = ScaleTop() + ScaleHeight();
    ops_.push_back(op);
}

void RecordingCanvas::DoCls() { ops_.push_back(Make(CanvasOp::Kind::Cls)); }

void RecordingCanvas::DoLine(double x1, double y1, double x2, double y2) {
    CanvasOp op = Make(CanvasOp::Kind::Line);
    op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2;
    ops_.push_back(op);
}

void RecordingCanvas::DoBox(double x1, double y1, double x2, double y2) {
    CanvasOp op = Make(CanvasOp::Kind::Box);
    op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2;
    ops_.push_back(op);
}

void RecordingCanvas::DoCircle(double cx, double cy, double r, uint32_t color) {
    CanvasOp op = Make(CanvasOp::Kind::Circle);
    op.x1 = cx, op.y1 = cy, op.r = r, op.color = color;
    ops_.push_back(op);
}

void RecordingCanvas::DoArc(double cx, double cy, double r, double start, double end,
                            uint32_t color) {
    CanvasOp op = Make(CanvasOp::Kind::Arc);
    op.x1 = cx, op.y1 = cy, op.r = r, op.start = start, op.end = end, op.color = color;
    ops_.push_back(op);
}

void RecordingCanvas::DoPrint(double x, double y, const std::string& text) {
    CanvasOp op = Make(CanvasOp::Kind::Print);
    op.x1 = x, op.y1 = y, op.text = text;
    ops_.push_back(op);
}

TextExtent RecordingCanvas::MeasureText(const std::string& text) const {
    const double px = Font().size * 96.0 / 72.0;
    const double charWidth = (Font().bold ? 0.6 : 0.55) * px;
    return {charWidth * static_cast<double>(CharCount(text)), 1.15 * px};
}

void RecordingCanvas::OnVisible() {
    CanvasOp op = Make(CanvasOp::Kind::Visible);
    op.value = Visible() ? 1 : 0;
    ops_.push_back(op);
}

void RecordingCanvas::OnPicture() {
    CanvasOp op = Make(CanvasOp::Kind::Picture);
    op.text = Picture();
    ops_.push_back(op);
}

void RecordingCanvas::OnBorderStyle() {
    CanvasOp op = Make(CanvasOp::Kind::BorderStyle);
    op.value = BorderStyle();
    ops_.push_back(op);
}

}  // namespace velkona
