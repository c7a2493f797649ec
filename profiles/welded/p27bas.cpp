// The welded box with unequal flanges (code 27): section, classes, effective section,
// resistances and the dialog's display.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "design/built_up_beam_check.h"
#include "design/built_up_section.h"
#include "model/defaults.h"
#include "model/display/display.h"
#include "model/profile_type.h"
#include "model/vberror.h"
#include "model/vbformat.h"
#include "profiles/two_flange_labels.h"
#include "profiles/welded/box_unequal.h"

namespace velkona::p27bas {

namespace {

void Require(bool ok, const char* cause) {
    if (!ok) throw vb::VbError(vb::kInvalidArgument, cause);
}

// Class of a flange part by c/t: the part between the webs (internal) or an outstand, whose
// c/t and limits are compared as Singles.
int InternalClass(double ct, double eps) { return ct < 33 * eps ? 1 : ct < 38 * eps ? 2 : ct <= 42 * eps ? 3 : 4; }

int OutstandClass(double ct, double eps) {
    const float r = static_cast<float>(ct);
    const auto within = [&](double k) { return r <= static_cast<float>(k * eps); };
    return within(9) ? 1 : within(10) ? 2 : within(14) ? 3 : 4;
}

}  // namespace

void CalcProperties(Model& m) {
    const auto& in = m.dims;
    const float h = static_cast<float>(in.Box2H), b1 = static_cast<float>(in.Box2B1),
                b2 = static_cast<float>(in.Box2B2), tw = static_cast<float>(in.Box2Tw),
                tf1 = static_cast<float>(in.Box2Tf1), tf2 = static_cast<float>(in.Box2Tf2), c = in.Box2C;
    // A project file may hold what the dialog refuses: such a box has no properties.
    Require(h > 0 && b1 > 0 && b2 > 0 && tw > 0 && tf1 > 0 && tf2 > 0, "Box dimensions must be greater than 0. ");
    Require(c >= 0, "Distance c of the webs must not be negative. ");
    // Webs outside a narrower bottom flange stand on nothing: no section, whatever it would give.
    Require(c >= LeastWebDistance(b1, b2),
            "Webs must stand on the bottom flange: c must be at least (b1 - b2)/2 (the webs stand c in from the edges of b1). ");
    Require(tf1 + tf2 < h, "Flanges leave no web: tf1 + tf2 must be less than h. ");
    const float inner = b1 - 2 * (tw + c);
    Require(inner > 0, "Webs leave no flange between them: b1 - 2*(tw + c) must be greater than 0. ");

    auto& g = m.geom;
    auto& p = m.props;
    auto& t = m.design.twoFlange;
    g.SecH = h, g.SecB1 = b1, g.SecB2 = b2, g.SecTf1 = tf1, g.SecTf2 = tf2, g.SecTw = tw, g.SecC = c;
    const float overhang = std::abs((b2 - b1) / 2);
    const float aw = 0.4f * tw < 4.0f ? 4.0f : 0.4f * tw;
    g.SecR = aw;
    t.FlangeCTop = inner;
    t.FlangeCBot = c - aw;
    t.OutstandCBot = (b2 - b1) / 2 + c - aw;
    g.SecHw = h - tf1 - tf2;
    g.SecD = g.SecHw - 2 * aw;
    Require(g.SecD > 0, "The welds of the box leave no web: h - tf1 - tf2 must exceed 2a (a = 0.4 tw, at least 4 mm). ");
    t.SecBInner = g.SecBInner = inner;

    const builtup::Plates plates{{{b1, tf1, double(h) - tf1}, {2.0 * tw, double(g.SecHw), tf2}, {b2, tf2, 0}}};
    builtup::StoreElasticProperties(m, plates, h);
    p.MassPerMetre = static_cast<float>(m.material.Density * p.Area * 1e-6);
    const float bmax = b1 > b2 ? b1 : b2;
    p.SurfacePerMetre = static_cast<float>((double(c) + bmax + h) * 2 / 1000);
    builtup::StorePlasticProperties(m, plates, h);
    // About the vertical axis of symmetry: the analysis divides the deflection across the
    // member by it (the box carries no load across, but no earlier section's value is left).
    const double webArm = b1 / 2.0 - c - tw / 2.0;
    p.Iz = static_cast<float>(tf1 * std::pow(double(b1), 3) / 12 + tf2 * std::pow(double(b2), 3) / 12 +
                              2 * (g.SecHw * std::pow(double(tw), 3) / 12 + double(g.SecHw) * tw * webArm * webArm));
    p.IzDeflection = p.Iz;
    g.SecTmax = std::max({tf1, tf2, tw});

    const auto T = [](float v) { return vb::SingleText(v); };
    m.display->velkona.obeam =
        "Box " + T(h) + "x" + T(b1) + "/" + T(b2) + "x" + T(tw) + "x" + T(tf1) + "/" + T(tf2) + " (Single sym)";

    // Figure: top flange, left web, right web, bottom flange, each rectangle from corner 2k-1
    // to 2k, x from the left edge of the wider flange, y up from the underside.
    auto& f = m.figure;
    const float xTop = b2 > b1 ? overhang : 0, xBottom = b2 > b1 ? 0 : overhang;
    const float corners[8][2] = {{xTop, h},
                                 {xTop + b1, h - tf1},
                                 {xTop + c, h - tf1},
                                 {xTop + c + tw, tf2},
                                 {xTop + b1 - c, h - tf1},
                                 {xTop + b1 - c - tw, tf2},
                                 {xBottom, tf2},
                                 {xBottom + b2, 0}};
    for (int i = 0; i < 8; ++i) f.OutlinePt[i + 1] = {corners[i][0], corners[i][1]};
    f.OutlineCount = 8;
    f.FigKind = 4;
    f.FigH = h;
    f.FigB = b2 > b1 ? b2 : b1;
    f.FigCentroidY = f.FigB / 2;
    f.FigCentroidZ = p.EzElastic;
}

int16_t ClassifyY(const Model& m, float myWeight) {
    const auto& g = m.geom;
    const auto& t = m.design.twoFlange;
    const double eps = m.material.Epsilon;
    const bool top = myWeight > 0;
    const double tf = top ? g.SecTf1 : g.SecTf2;
    const int web = builtup::WebClassInBending(m, top);
    const int flange = InternalClass(t.FlangeCTop / tf, eps);
    const int outstand = OutstandClass((top ? t.FlangeCBot : t.OutstandCBot) / tf, eps);
    return static_cast<int16_t>(std::max({web, flange, outstand}));
}

void CalcEffective(Model& m) {
    const auto& g = m.geom;
    auto& t = m.design.twoFlange;
    const double eps = m.material.Epsilon, h = g.SecH, ez = m.props.EzElastic, cf = t.FlangeCTop;
    const bool full = m.comb.FlangeBuckling;
    // The area that the reduction of the compressed flange (thickness tf, outstands co)
    // removes: the part between the webs and the two outstands.
    const auto lost = [&](double tf, double co) {
        const double rf = full ? 1.0 : builtup::FlangeRho(cf / tf, eps, false);
        const double ro = full ? 1.0 : builtup::FlangeRho(co / tf, eps, true);
        return (1 - rf) * cf * tf + 2 * (1 - ro) * co * tf;
    };
    const builtup::EffectiveModuli top = builtup::EffectiveSide(m, h - ez, g.SecTf1, lost(g.SecTf1, t.FlangeCBot));
    t.WeffyTopTop = top.compressedFibre;
    t.WeffyBotTop = top.otherFibre;
    const builtup::EffectiveModuli bottom = builtup::EffectiveSide(m, ez, g.SecTf2, lost(g.SecTf2, t.OutstandCBot));
    t.WeffyBotBot = bottom.compressedFibre;
    t.WeffyTopBot = bottom.otherFibre;
}

void CalcResistances(Model& m) {
    const auto& g = m.geom;
    auto& d = m.design;
    auto& t = d.twoFlange;
    builtup::StoreMomentResistances(m);
    // The flanges' own plastic moment, limited by the weaker flange, about the distance
    // between the flanges' mid-planes.
    const double flange = std::min(double(g.SecB1) * g.SecTf1, double(g.SecB2) * g.SecTf2);
    d.MfRd = flange * (g.SecH - (double(g.SecTf1) + g.SecTf2) / 2) * m.material.Fy / m.comb.GammaM0 / 1e6;

    t.ClassMyTop = ClassifyY(m, 10);
    t.ClassMyBot = ClassifyY(m, -10);
    t.WebBucklingIgnored = m.comb.WebBuckling;
    builtup::ResistanceByClass(m, t.ClassMyTop, true, m.props.WyBottom, t.MyRdBotSection);
    builtup::ResistanceByClass(m, t.ClassMyBot, false, m.props.WyTop, t.MyRdTopSection);
    t.MyRdTopSection = static_cast<float>(t.MyRdTopSection);
    // No flange loading for the box.
    t.FlangeLoadOn = false;
    t.FlangeLoadFactor = 1;
    t.MyRdBot = t.MyRdBotSection;
    t.MyRdTop = t.MyRdTopSection;
    d.ClassMy = std::max(t.ClassMyTop, t.ClassMyBot);

    builtup::WebShearResistance(m);
}

void ShowProperties(const Model& m, BoxUnequalDialogDisplay& d) {
    builtup::ShowTwoFlangeLabels(m, d);
    d.Ostwply = builtup::Label(m.props.Wply, "0.000E+0", " mm3");
}

}  // namespace velkona::p27bas

namespace velkona {

namespace {

class BoxUnequalFamily final : public ProfileFamily {
public:
    FamilyTraits Traits() const override { return StandardTraits(kBoxNonSym); }
    void SelectProfile(Model& m) override { p27bas::CalcProperties(m); }
    void CalcEffective(Model& m) override { p27bas::CalcEffective(m); }
    void CalcResistances(Model& m) override { p27bas::CalcResistances(m); }
    void SectionCheck(Model& m) override { builtup::SectionCheck(m); }
    void ShowProperties(Model& m) override { p27bas::ShowProperties(m, m.display->P27); }
    void ClearDialogs(Model& m) override { ResetToDefaults(m.display->P27); }
};

}  // namespace

void RegisterBoxUnequalFamily(FamilyRegistry& registry) {
    registry.Register(kBoxNonSym, std::make_shared<BoxUnequalFamily>());
}

}  // namespace velkona
