// HSQ beams (types 24 and 25): section, effective section, classes and resistances, the
// flange loading of the projecting bottom flange, and the dialogs' display.
#include "profiles/plated/hsq.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "design/built_up_beam_check.h"
#include "model/display/display.h"
#include "model/vberror.h"
#include "model/vbformat.h"

namespace velkona::hsq {

namespace {

constexpr double kSqrt3 = 1.7320508075688772;

// One plate rectangle: width b, height t, lower edge zb above the underside, left edge x0.
struct Plate {
    double b, t, zb, x0;
};

// Top flange, the two webs as one part, bottom flange (the webs' left edges in `webX`).
struct Plates {
    std::array<Plate, 3> part;
    double webX1, webX2;
};

Plates PlatesOf(const Dimensions& s) {
    const double hw = s.h - s.tf2 - s.tw;
    return {{{{s.b1, s.tf1, s.h - s.tf1, s.c + s.tw}, {2.0 * s.tw, hw, s.tf2, s.c}, {s.b2, s.tf2, 0, 0}}},
            s.c,
            s.c + s.tw + s.b1};
}

float Weld(float tw) { return std::max(0.4f * tw, 4.0f); }

void Require(bool ok, const char* cause) {
    if (!ok) throw vb::VbError(vb::kInvalidArgument, cause);
}

// Area below the height z (the plastic axis search) and the plastic modulus about z.
double AreaBelow(const Plates& p, float z) {
    double s = 0;
    for (const Plate& r : p.part) {
        const float top = static_cast<float>(r.zb + r.t);
        if (top > z && r.zb < z) s += r.b * (z - r.zb);
        else if (top < z) s += r.b * r.t;
    }
    return s;
}

double PlasticModulus(const Plates& p, float z) {
    double w = 0;
    for (const Plate& r : p.part) {
        const float top = static_cast<float>(r.zb + r.t);
        if (top > z && r.zb < z) w += r.b * (z - r.zb) * (z - r.zb) / 2 + r.b * (top - z) * (top - z) / 2;
        else if (r.zb > z) w += r.b * r.t * ((r.zb + top) / 2 - z);
        else w += r.b * r.t * (z - (r.zb + top) / 2);
    }
    return w;
}

// Reduction factor of an internal flange part (k 4) or an outstand (k 0.43), at most 1.
double FlangeRho(double ratio, double eps, bool outstand) {
    const double k = outstand ? 0.43 : 4.0;
    const double lp = ratio / (28.4 * eps * std::sqrt(k));
    const double limit = outstand ? 0.748 : 0.673;
    if (!(lp > limit)) return 1.0;
    return std::min(1.0, (lp - (outstand ? 0.188 : 0.22)) / (lp * lp));
}

// Reduction factor of the webs with the stress ratio psi (EN 1993-1-5 Table 4.1).
float WebRho(double d, double tw, double eps, double psi) {
    double k;
    if (psi > 0) k = 8.2 / (1.05 + psi);
    else if (psi < -1) k = 5.98 * (1 - psi) * (1 - psi);
    else k = 7.81 - 6.29 * psi + 9.78 * psi * psi;
    const float lp = static_cast<float>((d / tw) / (28.4 * eps * std::sqrt(k)));
    const float limit = static_cast<float>(0.5 + vb::Sqr(0.085 - 0.055 * psi, "Web stress ratio out of range. "));
    if (!(lp > limit)) return 1.0f;
    return std::min(1.0f, static_cast<float>((lp - 0.055 * (3 + psi)) / (double(lp) * lp)));
}

std::string ClassText(int16_t cls) { return cls == 23 ? "3/2" : std::to_string(cls); }

std::string Label(double v, const char* format, const char* unit) { return vb::Format(v, format) + unit; }

}  // namespace

Dimensions SymmetricDimensions(const Model& m) {
    const auto& d = m.dims;
    return {d.HsqH, (d.HsqB2 - d.HsqB1 - 2 * d.HsqTw) / 2, d.HsqB1, d.HsqB2, d.HsqTw, d.HsqTf1, d.HsqTf2};
}

Dimensions NonSymmetricDimensions(const Model& m) {
    const auto& d = m.dims;
    return {d.Hsq2H, d.Hsq2C, d.Hsq2B1, d.Hsq2B2, d.Hsq2Tw, d.Hsq2Tf1, d.Hsq2Tf2};
}

void CalcProperties(Model& m, int16_t code) {
    const bool symmetric = code == 24;
    const Dimensions s = symmetric ? SymmetricDimensions(m) : NonSymmetricDimensions(m);
    // A project file may hold what the dialog refuses: such a section has no properties.
    Require(s.h > 0 && s.b1 > 0 && s.b2 > 0 && s.tw > 0 && s.tf1 > 0 && s.tf2 > 0,
            "HSQ dimensions must be greater than 0. ");
    Require(s.c >= 0, symmetric ? "Bottom flange must be at least b1+2*tw wide. "
                                : "Projection c of the bottom flange must not be negative. ");
    const float cr = s.b2 - s.b1 - s.c - 2 * s.tw;  // projection beyond the second web
    Require(cr >= 0, "Webs must stand on the bottom flange: b1 + c + 2*tw <= b2. ");
    const float a = Weld(s.tw);
    const float hw = s.h - s.tf2 - s.tw;
    Require(hw - a > 0, "Web height must be greater than the weld (h - tf2 - tw > a). ");
    Require(s.tf1 < hw + s.tw, "Top flange must be thinner than the web is high. ");

    auto& g = m.geom;
    auto& p = m.props;
    auto& t = m.design.twoFlange;
    g.SecH = s.h, g.SecB1 = s.b1, g.SecB2 = s.b2, g.SecTw = s.tw, g.SecTf1 = s.tf1, g.SecTf2 = s.tf2;
    g.SecC = 0;
    g.SecR = a;
    g.SecHw = hw;
    g.SecD = hw - a;
    t.SecBInner = s.b1;
    t.FlangeCTop = s.b1;
    // Each projecting part of the symmetric beam, the wide one of the non-symmetric beam,
    // measured from the weld.
    t.FlangeCBot = (symmetric ? s.c : cr) - a;
    g.SecTmax = std::max({s.tf1, s.tf2, s.tw});

    const Plates plates = PlatesOf(s);
    double A = 0, S = 0, J = 0;
    for (const Plate& r : plates.part) {
        const double ai = r.b * r.t, zi = r.zb + r.t / 2;
        A += ai;
        S += ai * zi;
        J += ai * zi * zi + r.b * r.t * r.t * r.t / 12;
    }
    p.Area = static_cast<float>(A);
    p.MassPerMetre = static_cast<float>(m.material.Density * A * 1e-6);
    p.SurfacePerMetre = static_cast<float>(2.0 * (double(s.b2) + s.h) / 1000);
    const double ez = S / A;
    p.EzElastic = static_cast<float>(ez);
    p.Iy = static_cast<float>(J - A * ez * ez);
    t.WelyTop = static_cast<float>(p.Iy / (s.h - ez));
    t.WelyBot = static_cast<float>(p.Iy / ez);
    p.Wely = t.WelyBot < t.WelyTop ? t.WelyBot : t.WelyTop;

    // About the vertical axis: for the deflection across the member (which these beams never
    // carry, but no value of an earlier section is left).
    {
        const double parts[4][4] = {{s.b1, s.tf1, s.c + s.tw, 0},
                                    {s.tw, hw, plates.webX1, 0},
                                    {s.tw, hw, plates.webX2, 0},
                                    {s.b2, s.tf2, 0, 0}};
        double ay = 0;
        for (const auto& r : parts) ay += r[0] * r[1] * (r[2] + r[0] / 2);
        const double yc = ay / A;
        double iz = 0;
        for (const auto& r : parts) {
            const double dy = r[2] + r[0] / 2 - yc;
            iz += r[1] * r[0] * r[0] * r[0] / 12 + r[0] * r[1] * dy * dy;
        }
        p.Iz = static_cast<float>(iz);
        p.IzDeflection = p.Iz;
    }

    // The plastic neutral axis on a 0.1 mm grid, at or just above the exact axis.
    float zp = 2.0f;
    double below = 0;
    while (below < p.Area / 2.0) {
        zp = zp + 0.1f;
        below = AreaBelow(plates, zp);
        Require(zp < 2.0f * s.h + 10.0f, "Plastic neutral axis not found. ");
    }
    t.EzPlastic = zp;
    p.Wply = static_cast<float>(PlasticModulus(plates, zp));
    t.WplyTop = t.WplyBot = p.Wply;

    const auto T = [](float v) { return vb::SingleText(v); };
    m.display->velkona.obeam = "HSQ " + T(symmetric ? s.h : s.h - s.tf2) + "x" + T(s.b1) + "/" + T(s.b2) + "x" +
                               T(s.tw) + "x" + T(s.tf1) + "/" + T(s.tf2) +
                               (symmetric ? "  (Symm fl)" : "  (Non symm fl)");

    // Figure: the four plates as rectangles, corners 2k-1 and 2k, y up from the underside.
    auto& f = m.figure;
    const float H = s.h;
    const float corners[8][2] = {{s.c + s.tw, H},           {s.c + s.tw + s.b1, H - s.tf1},
                                 {s.c, H - s.tw},           {s.c + s.tw, s.tf2},
                                 {float(plates.webX2), H - s.tw},
                                 {float(plates.webX2) + s.tw, s.tf2},
                                 {0, s.tf2},                {s.b2, 0}};
    for (int i = 0; i < 8; ++i) f.OutlinePt[i + 1] = {corners[i][0], corners[i][1]};
    f.OutlineCount = 8;
    f.FigKind = 4;
    f.FigH = s.h;
    f.FigB = s.b2;
    f.FigCentroidZ = p.EzElastic;
    f.FigCentroidY = symmetric ? s.b2 / 2 : s.c + s.tw + s.b1 / 2;
}

void CalcEffective(Model& m, int outstands) {
    const auto& g = m.geom;
    const auto& p = m.props;
    auto& t = m.design.twoFlange;
    const double eps = m.material.Epsilon, a = g.SecR, d = g.SecD, h = g.SecH, tw = g.SecTw;
    const double A = p.Area, ez = p.EzElastic, Iy = p.Iy, b1 = t.FlangeCTop, co = t.FlangeCBot;
    const double tf1 = g.SecTf1, tf2 = g.SecTf2;
    const bool flangesFull = m.comb.FlangeBuckling, websFull = m.comb.WebBuckling;
    const auto web = [&](double psi) { return websFull ? 1.0 : double(WebRho(d, tw, eps, psi)); };
    const char* cause = "Effective section is not a number. ";

    // Top flange in compression: depths below the top face.
    {
        const double rf = flangesFull ? 1.0 : FlangeRho(b1 / tf1, eps, false);
        const double lost = (1 - rf) * b1 * tf1;
        const double a1 = A - lost;
        const double z1 = (A * (h - ez) - lost * tf1 / 2) / a1;
        double bc = z1 - tf1 - a;
        if (bc < 0) bc = 1;
        const double rw = web((bc - d) / bc);
        const double hh = (1 - rw) * bc, ah = 2 * tw * hh, dh = z1 - 0.6 * rw * bc - hh / 2;
        const double aeff = a1 - ah;
        const double zeff = vb::Div(A * (h - ez) - ah * dh - lost * tf1 / 2, aeff, cause);
        const double itop = Iy + A * (h - ez) * (h - ez) - 2 * tw * hh * hh * hh / 12 - ah * dh * dh -
                            lost * tf1 * tf1 / 12 - lost * (tf1 / 2) * (tf1 / 2);
        const double ieff = itop - aeff * zeff * zeff;
        t.WeffyTopTop = vb::ToSingle(vb::Div(ieff, zeff, cause), cause);
        t.WeffyBotTop = vb::ToSingle(vb::Div(ieff, h - zeff, cause), cause);
    }
    // Bottom flange in compression: heights above the underside.
    {
        const double rf = flangesFull ? 1.0 : FlangeRho(b1 / tf2, eps, false);
        const double ro = flangesFull ? 1.0 : FlangeRho(co / tf2, eps, true);
        const double lostIn = (1 - rf) * b1 * tf2, lostOut = outstands * (1 - ro) * co * tf2;
        const double a1 = A - lostIn - lostOut;
        const double z1 = (A * ez - (lostIn + lostOut) * tf2 / 2) / a1;
        double bc = z1 - tf2 - a;
        if (bc < 0) bc = 1;
        const double rw = web((bc - d) / bc);
        const double hh = (1 - rw) * bc, ah = 2 * tw * hh, dh = z1 - 0.6 * rw * bc - hh / 2;
        const double aeff = a1 - ah;
        const double zeff = vb::Div(A * ez - ah * dh - (lostIn + lostOut) * tf2 / 2, aeff, cause);
        const double ibot = Iy + A * ez * ez - 2 * tw * hh * hh * hh / 12 - ah * dh * dh -
                            (lostIn + lostOut) * (tf2 * tf2 / 12 + (tf2 / 2) * (tf2 / 2));
        const double ieff = ibot - aeff * zeff * zeff;
        t.WeffyBotBot = vb::ToSingle(vb::Div(ieff, zeff, cause), cause);
        t.WeffyTopBot = vb::ToSingle(vb::Div(ieff, h - zeff, cause), cause);
    }
}

int16_t ClassifyY(const Model& m, bool topCompressed) {
    const auto& g = m.geom;
    const auto& p = m.props;
    const auto& t = m.design.twoFlange;
    const double eps = m.material.Epsilon, h = g.SecH, ez = p.EzElastic, hw = g.SecHw;
    // Stress at the compression-side and the tension-side edge of the web.
    double s1, s2;
    float alpha;
    if (topCompressed) {
        s1 = h - ez - g.SecTf1;
        s2 = -(ez - g.SecTf2);
        alpha = static_cast<float>((h - t.EzPlastic - g.SecTf1) / hw);
    } else {
        s1 = ez - g.SecTf2;
        s2 = -(h - ez - g.SecTf1);
        alpha = static_cast<float>((t.EzPlastic - g.SecTf2) / hw);
    }
    const double psi = vb::Div(s2, s1, "Web stress ratio out of range. ");
    const double ct = g.SecD / g.SecTw;

    int web;
    const auto class3 = [&] {
        if (psi > -1) return ct <= 126 * eps / (2 + psi) ? 3 : 4;
        return ct <= 62 * eps * (1 - psi) * std::sqrt(-psi) ? 3 : 4;
    };
    if (alpha > 0.5) {
        web = ct <= 396 * eps / (13 * alpha - 1) ? 1 : ct <= 456 * eps / (13 * alpha - 1) ? 2 : class3();
    } else if (alpha < 0) {
        web = 1;
    } else {
        web = ct <= 36 * eps / alpha ? 1 : ct <= 41.5 * eps / alpha ? 2 : class3();
    }
    const double r = t.FlangeCTop / (topCompressed ? g.SecTf1 : g.SecTf2);
    int flanges = r < 33 * eps ? 1 : r < 38 * eps ? 2 : r <= 42 * eps ? 3 : 4;
    if (!topCompressed) {
        const double o = t.FlangeCBot / g.SecTf2;
        flanges = std::max(flanges, o <= 9 * eps ? 1 : o <= 10 * eps ? 2 : o <= 14 * eps ? 3 : 4);
    }
    if (web == 3 && flanges < 3 && m.profile.NoClassUpgrade == 0) return 23;
    return static_cast<int16_t>(std::max(web, flanges));
}

float EffectiveWebPlasticModulus(const Model& m, bool topCompressed) {
    const auto& g = m.geom;
    const double tw = g.SecTw, hw = g.SecHw, d = g.SecD;
    const double e = 20 * m.material.Epsilon * tw;
    const double compressed = topCompressed ? double(g.SecB1) * g.SecTf1 : double(g.SecB2) * g.SecTf2;
    const double tension = topCompressed ? double(g.SecB2) * g.SecTf2 : double(g.SecB1) * g.SecTf1;
    double x = (compressed + 4 * e * tw - tension) / (2 * tw);
    x = std::clamp(x, 0.0, std::max(d, 0.0));
    // Where the two effective parts overlap nothing of the web is lost.
    const double s = std::max(0.0, hw - x - 2 * e);
    return static_cast<float>(m.props.Wply - 2 * tw * s * (e + s / 2));
}

void CalcResistances(Model& m) {
    const auto& g = m.geom;
    const auto& p = m.props;
    auto& d = m.design;
    auto& t = d.twoFlange;
    const double fy = m.material.Fy, gM0 = m.comb.GammaM0, f = fy / gM0 / 1e6;
    d.MelyRd = p.Wely * f;
    d.MplyRd = p.Wply * f;
    d.MfRd = d.MelyRd - 2.0 * (double(g.SecTw) * g.SecHw * g.SecHw / 6) * f;
    t.WeffyMinTop = t.WeffyTopTop < t.WeffyBotTop ? t.WeffyTopTop : t.WeffyBotTop;
    t.MeffyRdTop = t.WeffyMinTop * f;
    t.WeffyMinBot = t.WeffyTopBot < t.WeffyBotBot ? t.WeffyTopBot : t.WeffyBotBot;
    t.MeffyRdBot = t.WeffyMinBot * f;

    t.ClassMyTop = ClassifyY(m, true);
    t.ClassMyBot = ClassifyY(m, false);
    t.WebBucklingIgnored = m.comb.WebBuckling;
    const bool elastic = m.comb.ElasticCheck;
    // One direction: the modulus and resistance by class.
    const auto resist = [&](int16_t cls, bool top, float& w, double& mrd) {
        if (cls <= 2 && !elastic) {
            w = p.Wply;
            mrd = d.MplyRd;
        } else if (cls == 4) {
            w = static_cast<float>(top ? t.WeffyMinTop : t.WeffyMinBot);
            mrd = top ? t.MeffyRdTop : t.MeffyRdBot;
        } else {
            w = p.Wely;
            mrd = d.MelyRd;
        }
        if (cls == 23) {
            float& wpl = top ? t.WplyTop : t.WplyBot;
            wpl = EffectiveWebPlasticModulus(m, top);
            mrd = wpl * f;
            t.WebBucklingIgnored = false;
        }
    };
    resist(t.ClassMyTop, true, m.props.WyBottom, t.MyRdBotSection);
    resist(t.ClassMyBot, false, m.props.WyTop, t.MyRdTopSection);
    t.FlangeLoadFactor = 1;
    t.MyRdBot = t.MyRdBotSection;
    t.MyRdTop = t.MyRdTopSection;
    d.ClassMy = static_cast<int16_t>(std::max(t.ClassMyTop == 23 ? 2 : t.ClassMyTop, t.ClassMyBot == 23 ? 2 : t.ClassMyBot));

    // Shear of the two webs.
    const double eps = m.material.Epsilon, eta = m.comb.Eta;
    const double hw = g.SecHw, tw = g.SecTw;
    if (!builtup::WebProneToShearBuckling(m)) {
        m.geom.Avz = 2 * eta * hw * tw;
        d.VplzRd = m.geom.Avz * fy / kSqrt3 / gM0 / 1000;
    } else {
        const double lw = hw / (86.4 * eps * tw);
        const double chi = lw < 0.83 / eta ? eta : 0.83 / lw;
        m.geom.Avz = 2 * hw * tw;
        d.VplzRd = m.geom.Avz * chi * fy / kSqrt3 / m.comb.GammaM1 / 1000;
    }
    d.VplzRdNoBuckling = static_cast<float>(m.geom.Avz * fy / kSqrt3 / gM0 / 1000);
}

void ApplyFlangeLoading(Model& m, int16_t code) {
    auto& t = m.design.twoFlange;
    t.FlangeLoadOn = (code == 24 || code == 25) && m.profile.FlangeLoadOff == 0;
    t.FlangeLoadFactor = 1;
    t.FlangeLoadM = t.FlangeLoadMRd = 0;
    if (t.FlangeLoadOn) {
        const double q = m.analysis.QEdTotal;
        t.FlangeLoadM = static_cast<float>(std::abs(code == 24 ? 60 * q * m.dims.MaxFlangeLoadPct / 100 : 60 * q));
        const double tf2 = m.geom.SecTf2;
        t.FlangeLoadMRd = static_cast<float>(1.75 * m.material.Fy / m.comb.GammaM0 * tf2 * tf2 / 6);
        if (t.FlangeLoadM > 0.2 * t.FlangeLoadMRd) {
            // An overloaded flange fails its own line; its factor is the one at r = 1.
            const double r = std::min(1.0, double(t.FlangeLoadM) / t.FlangeLoadMRd);
            t.FlangeLoadFactor = std::min(1.0f, static_cast<float>((std::sqrt(1 - r) + 1.1) * 0.5));
        }
    }
    t.MyRdBot = t.MyRdBotSection * t.FlangeLoadFactor;
    t.MyRdTop = t.MyRdTopSection * t.FlangeLoadFactor;
}

void WriteFlangeLoadingLine(Model& m) {
    const auto& t = m.design.twoFlange;
    auto& c = m.checks;
    if (!t.FlangeLoadOn || t.FlangeLoadM == 0) return;
    const float ir = static_cast<float>(vb::Div(t.FlangeLoadM, t.FlangeLoadMRd, "Bottom flange has no resistance. "));
    c.SectionIR2 = ir;
    auto& line = c.SectionText2;
    line[1] = "IR = mEd/mRd = ";
    line[2] = vb::Format(t.FlangeLoadM, "0.0") + "/" + vb::Format(t.FlangeLoadMRd, "0.0") + " = ";
    line[3] = vb::Format(ir, "0.00");
    WriteVerdict(line, c.SectionColor2, ir, m.comb.IRLimit, " (flange loading)");
    c.SectionIRMax = std::max(c.SectionIRMax, double(ir));
}

void ShowDimensions(Model& m, int16_t code, HsqDialogDisplay& d) {
    d.FlangeLoadYes = m.profile.FlangeLoadOff != 1;
    d.LoadFrameVisible = code == 24 && m.profile.FlangeLoadOff != 1;
    d.ClassUpgradeYes = m.profile.NoClassUpgrade == 0;
    d.Iload = vb::Format(m.dims.MaxFlangeLoadPct, "##0");
}

void ShowProperties(Model& m, HsqDialogDisplay& d) {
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
    d.Ostwply2 = Label(t.WplyTop, "0.000E+0", " mm3");
    d.Ostwply1 = Label(t.WplyBot, "0.000E+0", " mm3");
    d.Omycrd2 = Label(t.MyRdBot, "0.0", " kNm");
    d.Omycrd1 = Label(t.MyRdTop, "0.0", " kNm");
    d.Ovrzd = Label(m.design.VczRd, "0.0", " kN");
}

}  // namespace velkona::hsq

namespace velkona {

namespace {

class HsqFamily final : public ProfileFamily {
public:
    explicit HsqFamily(int16_t code) : code_(code) {}
    FamilyTraits Traits() const override { return StandardTraits(code_); }
    void SelectProfile(Model& m) override { hsq::CalcProperties(m, code_); }
    void CalcEffective(Model& m) override { hsq::CalcEffective(m, code_ == 24 ? 2 : 1); }
    void CalcResistances(Model& m) override { hsq::CalcResistances(m); }
    void SectionCheck(Model& m) override {
        hsq::ApplyFlangeLoading(m, code_);
        builtup::SectionCheck(m);
        hsq::WriteFlangeLoadingLine(m);
        // The resistances now carry this run's flange loading: the dialog shows them so.
        ShowProperties(m);
    }
    void ShowDimensions(Model& m) override { hsq::ShowDimensions(m, code_, Dialog(m)); }
    void ShowProperties(Model& m) override { hsq::ShowProperties(m, Dialog(m)); }

private:
    HsqDialogDisplay& Dialog(Model& m) const { return code_ == 24 ? m.display->P24 : m.display->P25; }
    int16_t code_;
};

}  // namespace

void RegisterHsqFamilies(FamilyRegistry& registry) {
    registry.Register(24, std::make_shared<HsqFamily>(24));
    registry.Register(25, std::make_shared<HsqFamily>(25));
}

}  // namespace velkona
