#pragma once
// The welded box with equal flanges (code 23): two flanges b x tf and two webs tw standing
// between them, each web set in by a from the flange edges.
//
// The family turns the typed dimensions into the section geometry and gross properties, the
// figure and the designation; everything after that is the closed-section core
// (profiles/hollow/hollow.h), which takes the webs and the flange parts between them as the
// four walls. The display routines write into the dialog record m.display->P23.
//
// Dimensions that describe no box (a plate not above 0, a negative a, flanges that leave no
// web, webs that leave no flange between them) end the calculation with a cause: the dialog
// refuses them, but a project file may still hold them.
#include "design/profile_family.h"
#include "model/model.h"

namespace velkona {

namespace p23bas {
// The section of four plates from BoxH, BoxB, BoxA, BoxTw, BoxTf: geometry, weld throat
// aw = max(0.4 tw, 4), gross properties, torsion and warping constants of the closed cell,
// the four rectangles of the figure and the designation ("Box 600x600x10x20").
void CalcProperties(Model& m);
// The typed dimensions into the dialog's boxes (h, b, a "##0"; tw, tf "##0.0") and the weld
// option to mark.
void ShowDimensions(Model& m);
// The properties, classes and resistances into the dialog's labels.
void ShowProperties(Model& m);
}  // namespace p23bas

// Registers the welded box with equal flanges.
void RegisterWeldedBox(FamilyRegistry& registry);

}  // namespace velkona
