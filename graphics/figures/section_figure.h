#pragma once
// The section figure of a profile dialog: the family's stock picture ("Figure not to scale")
// or the section's own outline drawn to scale, with its y and z axes and the width and height
// dimensions.
//
// The families store the outline with y up from the underside (model/records/section.h);
// the drawers work in section coordinates with y down from the top edge, x from the left
// edge, and FigurePoint turns the one into the other.
#include <cstdint>
#include <string>

#include "graphics/canvas.h"
#include "model/model.h"

namespace velkona::grafik {

// Point i of the figure record (1..80) in section coordinates: x from the left edge, y down
// from the top edge (mm).
struct FigurePt {
    double x = 0, y = 0;
};
FigurePt FigurePoint(const SectionFigure& f, int i);
// The centroid in section coordinates: x of the z axis, depth of the y axis.
FigurePt FigureCentroid(const SectionFigure& f);

// The stock picture of profile type `code` by the model's series and options; empty for a
// code without a dialog or a series outside its list.
std::string StockFigure(const Model& m, int16_t code);

// The polyline outline of a rolled or British section with the axes and dimensions; the
// section's upper left corner at (originX, originY) in the canvas's user units.
void DrawOutlineFigure(const Model& m, Canvas& pic, double originX, double originY);

// The tube: the outer and inner circles from SecD and SecTw, the axes and the diameter.
void DrawCircularSectionFigure(const Model& m, Canvas& pic, double originX, double originY);

// Fills the figure box of the dialog of profile type `code`: cleared first; in the stock
// mode (FigureScaleMode not 0) the stock picture without border; to scale, the section of the
// latest calculation in a square of 1.8 times its larger extent, centred, with a border. The
// figure record belongs to the current profile type: another type's box, or a record
// without a positive height and width, stays blank. Codes without a figure leave the box as
// it is.
void DrawSectionFigure(const Model& m, int16_t code, Canvas& pic);

}  // namespace velkona::grafik
