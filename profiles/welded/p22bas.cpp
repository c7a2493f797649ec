// The single-symmetric welded I: a top flange b1 x tf1 and a bottom flange b2 x tf2 on a web
// tw centred on both. Heights are measured upward from the underside of the bottom flange,
// positions across from the left edge of the bottom flange.
#include <array>
#include <string>

#include "design/built_up_section.h"
#include "model/display/display.h"
#include "model/vberror.h"
#include "model/vbformat.h"
#include "profiles/welded/welded_i.h"

namespace velkona::p22bas {

namespace {

struct Plate {
    double b, t, z0, y0;  // width, height, lower edge, left edge
};

// Int z (y^2 + z^2) dA over the plates (mm5), with z measured upward from the height ez and y
// across from the web, on which every plate is centred: a plate of width b between z1 and z2
// gives (z2^2 - z1^2)/2 * b^3/12 + b (z2^4 - z1^4)/4.
double WagnerIntegral(const std::array<Plate, 3>& plates, double ez) {
    double sum = 0;
    for (const Plate& p : plates) {
        const double z1 = p.z0 - ez, z2 = p.z0 + p.t - ez;
        const double z1s = z1 * z1, z2s = z2 * z2;
        sum += (z2s - z1s) / 2 * (p.b * p.b * p.b / 12) + p.b * (z2s * z2s - z1s * z1s) / 4;
    }
    return sum;
}

}  // namespace

void CalcProperties(Model& m) {
    const auto& d = m.dims;
    const double h = d.MonoIH, b1 = d.MonoIB1, b2 = d.MonoIB2, tw = d.MonoITw, tf1 = d.MonoITf1, tf2 = d.MonoITf2;
    if (!(h > 0 && b1 > 0 && b2 > 0 && tw > 0 && tf1 > 0 && tf2 > 0))
        throw vb::VbError(vb::kInvalidArgument, "Every dimension of the welded I must be greater than 0. ");
    const double hw = h - tf1 - tf2;
    if (!(hw > 0))
        throw vb::VbError(vb::kInvalidArgument, "The flanges of the welded I leave no web: h must exceed tf1 + tf2. ");

    const std::array<Plate, 3> plates{{
        {b1, tf1, h - tf1, (b2 - b1) / 2},  // top flange
        {tw, hw, tf2, (b2 - tw) / 2},       // web
        {b2, tf2, 0, 0},                    // bottom flange
    }};
    double A = 0, Ay = 0, Az = 0, Iyy = 0, Izz = 0, It = 0;
    for (const Plate& p : plates) {
        const double a = p.b * p.t, y = p.y0 + p.b / 2, z = p.z0 + p.t / 2;
        A += a;
        Ay += a * y;
        Az += a * z;
        Iyy += a * z * z + p.b * p.t * p.t * p.t / 12;
        Izz += a * y * y + p.b * p.b * p.b * p.t / 12;
        It += p.b < p.t ? p.t * p.b * p.b * p.b / 3 : p.b * p.t * p.t * p.t / 3;
    }
    auto& g = m.geom;
    auto& pr = m.props;
    const double cy = Ay / A, ez = Az / A;
    pr.Area = vb::ToSingle(A);
    pr.CentroidY = vb::ToSingle(cy);
    pr.EzElastic = vb::ToSingle(ez);
    pr.CentroidZ = pr.EzElastic;
    pr.Iy = vb::ToSingle(Iyy - A * ez * ez);
    pr.Iz = vb::ToSingle(Izz - A * cy * cy);
    pr.IzDeflection = pr.Iz;
    pr.It = vb::ToSingle(It);
    pr.WelyTop = vb::ToSingle(pr.Iy / (h - pr.EzElastic));
    pr.WelyBot = vb::ToSingle(pr.Iy / pr.EzElastic);
    pr.Wely = pr.WelyBot < pr.WelyTop ? pr.WelyBot : pr.WelyTop;

    const float a = vb::ToSingle(0.4 * tw < 4.0 ? 4.0 : 0.4 * tw);
    g.SecH = d.MonoIH;
    g.SecB1 = d.MonoIB1;
    g.SecB2 = d.MonoIB2;
    g.SecTf1 = d.MonoITf1;
    g.SecTf2 = d.MonoITf2;
    g.SecTw = d.MonoITw;
    g.SecB = vb::ToSingle((b1 + b2) / 2);
    g.SecTf = vb::ToSingle((tf1 + tf2) / 2);
    g.SecR = a;
    g.SecHw = vb::ToSingle(hw);
    g.SecD = vb::ToSingle(double(g.SecHw) - 2.0 * a);
    if (!(g.SecD > 0))
        throw vb::VbError(vb::kInvalidArgument,
                          "The welds of the welded I leave no web: h must exceed tf1 + tf2 + 2a (a = 0.4 tw, at least 4 mm). ");
    g.FlangeCTop = vb::ToSingle((b1 - tw - 2.0 * a) / 2);
    g.FlangeCBot = vb::ToSingle((b2 - tw - 2.0 * a) / 2);
    g.SecTmax = d.MonoITf1;
    if (d.MonoITf2 > g.SecTmax) g.SecTmax = d.MonoITf2;
    if (d.MonoITw > g.SecTmax) g.SecTmax = d.MonoITw;

    pr.MassPerMetre = vb::ToSingle(double(m.material.Density) * A * 1e-6);
    pr.SurfacePerMetre = vb::ToSingle((2 * (b2 + b1 + h) - 2 * tw) / 1000);

    // Flange stiffnesses about the web and the distance of the flange mid-planes.
    const double I1 = b1 * b1 * b1 * tf1 / 12, I2 = b2 * b2 * b2 * tf2 / 12, hs = h - tf1 / 2 - tf2 / 2;
    pr.Iw = vb::ToSingle(I1 * I2 * hs * hs / (I1 + I2));
    const double bmax = b1 <= b2 ? b2 : b1;
    pr.Welz = vb::ToSingle(pr.Iz / (bmax / 2));
    pr.Wplz = vb::ToSingle(b2 * b2 * tf2 / 4 + b1 * b1 * tf1 / 4 + tw * tw * hw / 4);

    // The plastic neutral axis, found exactly from the three plates.
    const builtup::PlasticAxis axis = builtup::FindPlasticAxis(
        builtup::Plates{{{b1, tf1, h - tf1}, {tw, hw, tf2}, {b2, tf2, 0}}});
    pr.EzPlastic = vb::ToSingle(axis.z, "Plastic neutral axis is not a number. ");
    pr.Wply = vb::ToSingle(axis.W, "Plastic modulus Wpl,y is too large: reduce the section's dimensions. ");

    // Mono-symmetry for lateral-torsional buckling. The shear centre lies between the flanges'
    // mid-planes in the ratio of their stiffnesses about the web (the web adds no warping).
    // zj is the section's own monosymmetry constant zj = zs - (1/(2 Iy)) Int z (y^2 + z^2) dA,
    // z upward from the centroid toward the top flange in compression, from the three plates
    // with their thicknesses, as Iy is: the rule 0.4 or 0.5 (2 beta_f - 1) hs, which sees only
    // the flanges' stiffnesses about the web, lies as much as half the constant away where the
    // web is heavy or a thin wide flange faces a thick narrow one, on either side. With the
    // bottom flange in compression z turns over, and zj with it.
    const double betaTop = I1 / (I1 + I2);
    const double zs = betaTop * hs + tf2 / 2 - pr.EzElastic;
    pr.Zs = vb::ToSingle(zs);
    pr.PsiFlangeTop = (I1 - I2) / (I1 + I2);
    pr.PsiFlangeBot = vb::ToSingle((I2 - I1) / (I1 + I2));
    pr.ZjTop = zs - WagnerIntegral(plates, ez) / (2 * (Iyy - A * ez * ez));
    pr.ZjBot = vb::ToSingle(-pr.ZjTop);

    m.display->velkona.obeam = "I " + vb::SingleText(d.MonoIH) + "x" + vb::SingleText(d.MonoIB1) + "/" +
                               vb::SingleText(d.MonoIB2) + "x" + vb::SingleText(d.MonoITw) + "x" +
                               vb::SingleText(d.MonoITf1) + "/" + vb::SingleText(d.MonoITf2) + "  (Single symm.)";

    // The figure: three plate rectangles by opposite corners, across from the left edge of
    // the wider flange, heights upward from the underside as every figure record holds them.
    const float H = d.MonoIH, B1 = d.MonoIB1, B2 = d.MonoIB2, Tw = d.MonoITw, T1 = d.MonoITf1, T2 = d.MonoITf2;
    const float B = B1 <= B2 ? B2 : B1;
    const float top = (B - B1) / 2, bot = (B - B2) / 2;
    const std::array<std::array<float, 2>, 6> corners{{
        {top, H},
        {top + B1, H - T1},
        {B / 2 - Tw / 2, H - T1},
        {B / 2 + Tw / 2, T2},
        {bot, T2},
        {bot + B2, 0},
    }};
    auto& f = m.figure;
    for (std::size_t i = 0; i < corners.size(); ++i) f.OutlinePt[i + 1] = corners[i];
    f.FigKind = 3;
    f.FigB = B;
    f.FigH = H;
    f.FigCentroidY = B / 2;
    f.FigCentroidZ = pr.EzElastic;
}

}  // namespace velkona::p22bas
