#pragma once
// The property texts that the dialogs of I-like sections share: the same fields under the
// same names, whichever dialog record holds them.
#include <string>

#include "model/model.h"
#include "model/vbformat.h"

namespace velkona {

template <class Record>
void ShowGrossPropertyTexts(const Model& m, Record& d) {
    const auto& p = m.props;
    const char* e = "0.000E+0";
    d.Osta = vb::Format(p.Area, "##0") + " mm2";
    d.Ostaeff = vb::Format(p.Aeff, "##0") + " mm2";
    d.Ostix = vb::Format(p.It, e) + " mm4";
    d.Ostiy = vb::Format(p.Iy, e) + " mm4";
    d.Ostiz = vb::Format(p.Iz, e) + " mm4";
    d.Ostiw = vb::Format(p.Iw, e) + " mm6";
    d.Ostwely = vb::Format(p.Wely, e) + " mm3";
    d.Ostwelz = vb::Format(p.Welz, e) + " mm3";
    d.Ostwply = vb::Format(p.Wply, e) + " mm3";
    d.Ostwplz = vb::Format(p.Wplz, e) + " mm3";
    d.Ostg = vb::Format(p.MassPerMetre, "#0.0") + " kg/m";
    d.Ostf = vb::Format(p.SurfacePerMetre, "#0.000") + " m2/m";
}

}  // namespace velkona
