#pragma once
// The property texts that the dialogs of I-like sections share: the same fields under the
// same names, whichever dialog record holds them.
#include <string>
#include <string_view>

#include "model/model.h"
#include "model/vbformat.h"

namespace velkona {

template <class Record>
void ShowGrossPropertyTexts(const Model& m, Record& d) {
    const auto& p = m.props;
    constexpr std::string_view e = "0.000E+0";
    vb::FormatTo(d.Osta, p.Area, "##0", " mm2");
    vb::FormatTo(d.Ostaeff, p.Aeff, "##0", " mm2");
    vb::FormatTo(d.Ostix, p.It, e, " mm4");
    vb::FormatTo(d.Ostiy, p.Iy, e, " mm4");
    vb::FormatTo(d.Ostiz, p.Iz, e, " mm4");
    vb::FormatTo(d.Ostiw, p.Iw, e, " mm6");
    vb::FormatTo(d.Ostwely, p.Wely, e, " mm3");
    vb::FormatTo(d.Ostwelz, p.Welz, e, " mm3");
    vb::FormatTo(d.Ostwply, p.Wply, e, " mm3");
    vb::FormatTo(d.Ostwplz, p.Wplz, e, " mm3");
    vb::FormatTo(d.Ostg, p.MassPerMetre, "#0.0", " kg/m");
    vb::FormatTo(d.Ostf, p.SurfacePerMetre, "#0.000", " m2/m");
}

}  // namespace velkona
