// The display routines of the plate dialogs: the stored dimensions into the boxes, the
// section values, classes and resistances into the labels.
#include <string>

#include "model/display/display.h"
#include "model/vbformat.h"
#include "profiles/plated/plates.h"

namespace velkona::plated {

namespace {

std::string E(double v, const char* unit) { return vb::Format(v, "0.000E+0") + unit; }

}  // namespace

PlateDialogDisplay& DialogOf(Model& m, int16_t code) {
    auto& d = *m.display;
    switch (code) {
    case 51: return d.P51;
    case 52: return d.P52;
    case 53: return d.P53;
    case 54: return d.P54;
    default: return d.P56;
    }
}

void ShowDimensions(Model& m, int16_t code) {
    PlateDialogDisplay& o = DialogOf(m, code);
    const auto& d = m.dims;
    auto f0 = [](double v) { return vb::Format(v, "##0"); };
    auto f1 = [](double v) { return vb::Format(v, "##0.0"); };
    switch (code) {
    case 51:
        o.Istb1 = f0(d.PlateFbB1), o.Isttf1 = f1(d.PlateFbTf1), o.Isth = f0(d.PlateFbH), o.Isttw = f1(d.PlateFbTw);
        break;
    case 52:
        o.Istb1 = f0(d.PlateLB1), o.Istt1 = vb::Format(d.PlateLT1, "#0.0");
        o.CboIndex = m.profile.PlateLIndex;
        break;
    case 53:
        o.Istb1 = f0(d.PlateLwB1), o.Isttf1 = f1(d.PlateLwTf1), o.Isth = f0(d.PlateLwH), o.Istb2 = f0(d.PlateLwB2);
        o.Isttw = f1(d.PlateLwTw), o.Isttf2 = f1(d.PlateLwTf2);
        break;
    case 54:
        o.Istb1 = f0(d.PlateBfB1), o.Istt1 = vb::Format(d.PlateBfT1, "#0.0");
        o.CboIndex = m.profile.PlateBfIndex;
        break;
    default:
        o.Istb1 = f0(d.PlateTB1), o.Isttf1 = f1(d.PlateTTf1), o.Isth = f0(d.PlateTH), o.Istb2 = f0(d.PlateTB2);
        o.Isttw = f1(d.PlateTTw), o.Isttf2 = f1(d.PlateTTf2);
        break;
    }
}

void ShowProperties(Model& m, int16_t code) {
    PlateDialogDisplay& o = DialogOf(m, code);
    const auto& p = m.props;
    const auto& d = m.design;
    vb::FormatTo(o.Osta, p.Area, "##0", " mm2");
    o.Ostiy = E(p.Iy, " mm4");
    o.Ostiz = code == 51 ? std::string() : E(p.Iz, code == 52 ? " mm4 (prof.)" : code == 54 ? " mm4 (prof)" : " mm4 (profile)");
    o.Ostwelyt = E(p.WelyTop, " mm3");
    o.Ostwelyb = E(p.WelyBot, " mm3");
    o.Ostwply = E(p.Wply, " mm3");
    vb::FormatTo(o.Ostezel, p.EzElastic, "#0.0", " mm (elastic)");
    vb::FormatTo(o.Ostezpl, p.EzPlastic, "#0.0", " mm (plastic)");
    vb::FormatTo(o.Ostg, p.MassPerMetre, "#0.0", " kg/m");
    vb::FormatTo(o.Ostf, p.SurfacePerMetre, "#0.000", " m2/m");
    o.Osectionclass1 = std::to_string(d.ClassMyBot);
    o.Osectionclass2 = std::to_string(d.ClassMyTop);
    o.Ostweffy1b = E(d.WeffyBotBot, " mm3");
    o.Ostweffy1t = E(d.WeffyTopBot, " mm3");
    o.Ostweffy2b = E(d.WeffyBotTop, " mm3");
    o.Ostweffy2t = E(d.WeffyTopTop, " mm3");
    vb::FormatTo(o.Omycrd2, d.MyRdBot, "0.0", " kNm");
    vb::FormatTo(o.Omycrd1, d.MyRdTop, "0.0", " kNm");
    // The flat bar and the rolled angle show the resistance after shear buckling, the others
    // the plastic resistance. Both belong to the section alone, so they are shown as of this
    // calculation, never of the one before.
    if (code == 51 || code == 52) p51bas::ShearBucklingResistance(m);
    vb::FormatTo(o.Ovrzd, code == 51 || code == 52 ? double(m.design.VczRd) : d.VplzRd, "0.0", " kN");
}

}  // namespace velkona::plated
