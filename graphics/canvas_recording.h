#pragma once
// A Canvas that draws nothing and records every operation with the settings it was drawn
// with, in user units: the drawing routines are tested on it without any window.
//
// Text is measured with fixed metrics so that results do not depend on installed fonts:
// at a font size of s points (s * 96 / 72 pixels) every character is 0.55 of that wide
// (0.6 when bold) and a text is 1.15 of it high.
#include <string>
#include <vector>

#include "graphics/canvas.h"

namespace velkona {

struct CanvasOp {
    enum class Kind { Scale, Cls, Line, Box, Circle, Arc, Print, Picture, Visible, BorderStyle };
    Kind kind = Kind::Line;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // points; for Scale the corners
    double r = 0, start = 0, end = 0;        // circles and arcs (centre in x1, y1)
    std::string text;                        // Print: the text; Picture: the name
    uint32_t color = 0;                      // line, outline or text colour
    uint32_t fillColor = 0;
    int16_t fillStyle = 0, drawStyle = 0, drawWidth = 1;
    CanvasFont font;
    int value = 0;  // Visible (0/1), BorderStyle

    // One line for test messages, e.g. "Line (0, 0)-(10, 5) color=0 width=1 style=0".
    std::string Describe() const;
};

class RecordingCanvas : public Canvas {
public:
    // The drawing area's notional size in pixels decides the mapping of text sizes to user
    // units and of the unscaled twips.
    explicit RecordingCanvas(double widthPixels = 400, double heightPixels = 300);

    void SetAreaSize(double widthPixels, double heightPixels);

    // Every operation since construction (or ClearOps), Cls included.
    const std::vector<CanvasOp>& Ops() const { return ops_; }
    void ClearOps() { ops_.clear(); }
    // The operations after the last Cls or picture change: what the surface shows now.
    std::vector<CanvasOp> Shown() const;
    // Operations of one kind among those shown.
    std::vector<CanvasOp> Shown(CanvasOp::Kind kind) const;
    // The texts printed among those shown, in order.
    std::vector<std::string> ShownTexts() const;

protected:
    double AreaWidth() const override { return width_; }
    double AreaHeight() const override { return height_; }
    void OnScale() override;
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

private:
    CanvasOp Make(CanvasOp::Kind kind) const;
    double width_;
    double height_;
    std::vector<CanvasOp> ops_;
};

}  // namespace velkona
