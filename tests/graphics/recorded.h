#pragma once
// Reading what a drawing routine left on a recording canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "graphics/canvas_recording.h"

namespace velkona::testing {

// The shown texts equal to `text`, in print order.
inline std::vector<CanvasOp> TextsNamed(const RecordingCanvas& c, const std::string& text) {
    std::vector<CanvasOp> out;
    for (const CanvasOp& op : c.Shown(CanvasOp::Kind::Print))
        if (op.text == text) out.push_back(op);
    return out;
}

// The one shown text equal to `text` (fails the test when there is none).
inline CanvasOp TextNamed(const RecordingCanvas& c, const std::string& text) {
    const auto all = TextsNamed(c, text);
    EXPECT_FALSE(all.empty()) << "no text \"" << text << "\"";
    return all.empty() ? CanvasOp{} : all.front();
}

// Where a printed text ends, in the font it was printed in.
inline double RightEdge(RecordingCanvas& c, const CanvasOp& op) {
    const CanvasFont keep = c.Font();
    c.SetFont(op.font);
    const double w = c.TextWidth(op.text);
    c.SetFont(keep);
    return op.x1 + w;
}

inline bool HasLine(const RecordingCanvas& c, double x1, double y1, double x2, double y2, double tol = 1e-3) {
    for (const CanvasOp& op : c.Shown(CanvasOp::Kind::Line))
        if (std::abs(op.x1 - x1) < tol && std::abs(op.y1 - y1) < tol && std::abs(op.x2 - x2) < tol &&
            std::abs(op.y2 - y2) < tol)
            return true;
    return false;
}

// Lines standing vertically from y1 to y2 (either direction), by their x.
inline std::vector<double> VerticalLinesBetween(const RecordingCanvas& c, double y1, double y2, double tol = 1e-3) {
    std::vector<double> xs;
    for (const CanvasOp& op : c.Shown(CanvasOp::Kind::Line)) {
        if (std::abs(op.x1 - op.x2) > tol) continue;
        const double lo = std::min(op.y1, op.y2), hi = std::max(op.y1, op.y2);
        if (std::abs(lo - std::min(y1, y2)) < tol && std::abs(hi - std::max(y1, y2)) < tol) xs.push_back(op.x1);
    }
    return xs;
}

}  // namespace velkona::testing
