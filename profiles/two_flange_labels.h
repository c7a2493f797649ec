#pragma once
// The labels that the dialogs of the built-up beams whose two flanges differ (HSQ beams, box
// with unequal flanges) share: the gross properties, and the class, effective moduli and
// bending resistance for each flange in compression ("2" top, "1" bottom), with the shear
// resistance of the last check.
#include <cstdint>
#include <string>

#include "model/model.h"
#include "model/vbformat.h"

namespace velkona::builtup {

inline std::string Label(double v, const char* format, const char* unit) { return vb::Format(v, format) + unit; }

// Class 23 is a class 3 web upgraded to an effective class 2 section.
inline std::string ClassText(int16_t cls) { return cls == 23 ? "3/2" : std::to_string(cls); }

template <class Dialog>
void ShowTwoFlangeLabels(const Model& m, Dialog& d) {
    const auto& p = m.props;
    const auto& t = m.design.twoFlange;
    d.Osta = Label(p.Area, "##0", " mm2");
    d.Ostiy = Label(p.Iy, "0.000E+0", " mm4");
    d.Ostwelyt = Label(t.WelyTop, "0.000E+0", " mm3");
    d.Ostwelyb = Label(t.WelyBot, "0.000E+0", " mm3");
    d.Ostezel = Label(p.EzElastic, "#0.0", " mm (elastic)");
    d.Ostezpl = Label(t.EzPlastic, "#0.0", " mm (plastic)");
    d.Ostg = Label(p.MassPerMetre, "#0.0", " kg/m");
    d.Ostf = Label(p.SurfacePerMetre, "#0.000", " m2/m");
    d.Osectionclass2 = ClassText(t.ClassMyTop);
    d.Osectionclass1 = ClassText(t.ClassMyBot);
    d.Ostweffy2t = Label(t.WeffyTopTop, "0.000E+0", " mm3");
    d.Ostweffy2b = Label(t.WeffyBotTop, "0.000E+0", " mm3");
    d.Ostweffy1t = Label(t.WeffyTopBot, "0.000E+0", " mm3");
    d.Ostweffy1b = Label(t.WeffyBotBot, "0.000E+0", " mm3");
    d.Omycrd2 = Label(t.MyRdBot, "0.0", " kNm");
    d.Omycrd1 = Label(t.MyRdTop, "0.0", " kNm");
    d.Ovrzd = Label(m.design.VczRd, "0.0", " kN");
}

}  // namespace velkona::builtup
