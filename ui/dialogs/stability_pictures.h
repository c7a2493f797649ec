#pragma once
// Pictures of the stability dialogs that are drawn here rather than stored: the sketches of
// the lateral-torsional buckling lengths, the help button's spectacles, the webs with and
// without stiffeners, the two help pictures of the buckling dialog, the end-support
// information picture and the mode-shape strips of the natural-frequency window. A stored
// picture of the same name (platform/images.h) takes precedence.
#include <QPixmap>

namespace velkona::ui::pictures {

// The LTB length option 1..4 (k = 2.0, 1.0, 0.7, 0.5): a beam with its end conditions above k.
QPixmap LtbLength(int option);
// The small spectacles of the help buttons.
QPixmap Spectacles();
// A plate girder's web without (false) or with (true) intermediate transverse stiffeners.
QPixmap Web(bool stiffened);
// A laterally buckled beam beside a beam on hinges (k = 1.0) and one fixed at both ends (k = 0.5).
QPixmap LtbLengthHelp();
// An I-beam whose compression flange is held at the third points by two lateral restraints.
QPixmap LateralRestraintHelp();
// An end post: a non-rigid end (single stiffener) and a rigid end post (two stiffeners).
QPixmap EndSupportHelp();
// The three mode shapes of a support case (0, 1, 2, 4), 375 x 50; any other value: the three
// shapes without supports.
QPixmap ModeStrip(int supportCase);

}  // namespace velkona::ui::pictures
