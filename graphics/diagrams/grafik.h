#pragma once
// The main window's pictures: load pictures, moment/shear/deflection diagrams, end-force
// diagrams, the drivers that show and hide the four diagram boxes, and the member schematic.
//
// Every routine draws through the Canvas only, reads the Model and changes nothing in it; each
// sets its own scale, font, colours and styles, clears its box and draws the whole picture
// again. Coordinates inside a routine are those of its picture; the origin offsets are added
// to every point (the drivers pass the offsets the main window uses).
#include <array>
#include <cstdint>

#include "graphics/canvas.h"
#include "model/model.h"

namespace velkona::grafik {

// The two planes of the member: loads and forces in y (moments Mz) and in z (moments My).
enum class Plane { Y, Z };

// ---- load sums --------------------------------------------------------------------------

// The loads the analysis used (Model::loadsUsed), sorted by plane and load case, with the
// axial and uniform loads summed per case. Index k of a case: 0 G, 1 Q1, 2 Q2. Under "Basic
// loads" only the ticked rows take part; the self-weight row is never summed.
struct LoadSums {
    // 0..2 axial loads, 3..5 uniform loads in y, 6..8 uniform loads in z (kN, kN/m; unfactored)
    std::array<float, 9> LoadTotal{};
    // [plane][case][row]: trapezoid start and end intensities (rows 1..3), point forces and
    // point moments (rows 1..8); a row's value sits only in the copy of its plane and case.
    using PartialCopies = std::array<std::array<std::array<float, 5>, 3>, 2>;
    using PointCopies = std::array<std::array<std::array<float, 10>, 3>, 2>;
    PartialCopies PartialStart{}, PartialEnd{};
    PointCopies PointForce{}, PointMoment{};
};
LoadSums SumLoads(const Model& m);
inline constexpr std::size_t PlaneIndex(Plane p) { return p == Plane::Y ? 0 : 1; }

// ---- the single pictures ----------------------------------------------------------------

// Loads of one plane on a 1000 x 1000 scale: member, supports, length axis, the uniform block,
// trapezoids, point forces, point moments and the title; the z picture adds the sketch of the
// axial loads. Returns whether a lateral load of the plane was drawn.
bool DrawLoadDiagram(const Model& m, Canvas& pic, const LoadSums& sums, Plane plane, double originX = 0,
                     double originY = 0);

// Moment, shear and deflection of one plane in three bands (0..100 both ways).
void DrawMomentShearDeflectionDiagram(const Model& m, Canvas& pic, Plane plane, double originX = 1,
                                      double originY = 0);

// End-force mode: the member with its supports and the axial force arrow (0..1000 x 0..400).
void DrawAxialForceDiagram(const Model& m, Canvas& pic, double originX = 1, double originY = 1);
// End-force mode: moment and shear of one plane between the given end values (0..100 x 0..70).
void DrawEndForceMomentShearDiagram(const Model& m, Canvas& pic, Plane plane, double originX = 1,
                                    double originY = 0);

// ---- the drivers of the main window's four diagram boxes ------------------------------

struct DiagramBoxes {
    Canvas& PicLoadZ;  // z frame, upper box
    Canvas& PicMy;     // z frame, lower box
    Canvas& PicLoadY;  // y frame, upper box
    Canvas& PicMz;     // y frame, lower box
};

// The main window's refresh reads the calculation's report (Model::state.LastCalc): when it
// reached CalcStage::Checks, one of the two drivers by the input mode (and the results text);
// when it failed, ClearDiagrams.
//
// After a successful calculation with loads from the loads table. The boxes are shown and
// hidden by the plane flags of the calculation (Loads::HasLoadY, HasLoadZ).
void DrawLoadDiagrams(const Model& m, const DiagramBoxes& boxes);
// After a successful calculation with the member's end forces.
void DrawEndForceDiagrams(const Model& m, const DiagramBoxes& boxes);
// After a failed calculation: no picture of earlier input stays beside the new input.
void ClearDiagrams(const DiagramBoxes& boxes);

// ---- member schematic -----------------------------------------------------------------

// Where the member-length box goes: its horizontal centre and its upper edge, in the
// schematic's user units (convert with Canvas::PixelX / PixelY).
struct LengthBoxPlace {
    double centreX = 0;
    double top = 0;
};
// The member as a side view with its supports, end posts, stiffeners, lateral restraints
// and calculation points (0..1000 x 0..300).
LengthBoxPlace DrawMemberSchematic(const Model& m, Canvas& pic, double originX = 1, double originY = 1);

}  // namespace velkona::grafik
