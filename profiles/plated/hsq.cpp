// HSQ beams (types 24 and 25): section, effective section, classes and resistances, the
// flange loading of the projecting bottom flange, and the dialogs' display.
#include "model/defaults.h"
#include "profiles/plated/hsq.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "design/built_up_beam_check.h"
#include "design/built_up_section.h"
#include "model/display/display.h"
#include "model/vberror.h"
#include "model/vbformat.h"
#include "model/ratio_values.h"
#include "profiles/two_flange_labels.h"

namespace velkona::hsq {

namespace {

// The plates and the left edges of the two webs.
struct PlatesX {
    // part holds the top flange, the two webs as one plate of width 2 tw and the bottom flange.
    builtup::Plates part;
    double webX1, webX2;
};

PlatesX PlatesOf(const Dimensions& s) {
    const double hw = s.h - s.tf2 - s.tw;
    // hw = h - tf2 - tw, so the webs rise from tf2 to h - tw; h = 300, tf2 = 20, tw = 10 gives hw
    // = 270, and the first web starts at x = c, the second at c + tw + b1.
    return {{{{s.b1, s.tf1, s.h - s.tf1}, {2.0 * s.tw, hw, s.tf2}, {s.b2, s.tf2, 0}}}, s.c, s.c + s.tw + s.b1};
}

// The weld size a is at least 4: tw = 8 gives 4, tw = 15 gives 6.
float Weld(float tw) { return std::max(0.4f * tw, 4.0f); }

void Require(bool ok, const char* cause) {
    if (!ok) throw vb::VbError(vb::kInvalidArgument, cause);
}

}  // namespace

namespace {
// The projection of the symmetric beam's bottom flange beyond each web.
float SymmetricProjection(float b1, float b2, float tw) { return (b2 - b1 - 2 * tw) / 2; }
}  // namespace

// c is derived so that both projections are equal: b1 = 200, b2 = 300, tw = 10 give c = (300 - 200
// - 20)/2 = 40 and cr = 40.
Dimensions SymmetricDimensions(const Model& m) {
    const auto& d = m.dims;
    return {d.HsqH, SymmetricProjection(d.HsqB1, d.HsqB2, d.HsqTw), d.HsqB1, d.HsqB2, d.HsqTw, d.HsqTf1, d.HsqTf2};
}

// s is taken by value, so replacing c for the symmetric case leaves the caller's dimensions
// untouched.
bool WebsStandOnBottomFlange(Dimensions s, bool symmetric) {
    if (symmetric) s.c = SymmetricProjection(s.b1, s.b2, s.tw);
    const float cr = s.b2 - s.b1 - s.c - 2 * s.tw;  // as CalcProperties
    return s.c >= 0 && cr >= 0;
}

Dimensions NonSymmetricDimensions(const Model& m) {
    const auto& d = m.dims;
    return {d.Hsq2H, d.Hsq2C, d.Hsq2B1, d.Hsq2B2, d.Hsq2Tw, d.Hsq2Tf1, d.Hsq2Tf2};
}

// Each Require throws on its first failure, so every later check and formula may rely on the
// earlier conditions.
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
    // SecD = hw - a is the web depth between the welds, so it has to stay positive.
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

    const PlatesX plates = PlatesOf(s);
    // A on the next line is read after this call, which fills p.Area from the same plates.
    builtup::StoreElasticProperties(m, plates.part, s.h);
    const double A = p.Area;
    p.MassPerMetre = static_cast<float>(m.material.Density * A * 1e-6);
    // The perimeter is taken as 2 (b2 + h), divided by 1000 to give m2/m.
    p.SurfacePerMetre = static_cast<float>(2.0 * (double(s.b2) + s.h) / 1000);
    // About the vertical axis: for the deflection across the member (which these beams never
    // carry, but no value of an earlier section is left).
    {
        // Each row is width, thickness and left edge x; the top flange sits between the webs from
        // c + tw.
        const double parts[4][4] = {{s.b1, s.tf1, s.c + s.tw, 0},
                                    {s.tw, hw, plates.webX1, 0},
                                    {s.tw, hw, plates.webX2, 0},
                                    {s.b2, s.tf2, 0, 0}};
        double ay = 0;
        // First moment about the left edge; in the symmetric example the top flange spans 50 to
        // 250 and the centroid lands at yc = 150.
        for (const auto& r : parts) ay += r[0] * r[1] * (r[2] + r[0] / 2);
        const double yc = ay / A;
        double iz = 0;
        for (const auto& r : parts) {
            const double dy = r[2] + r[0] / 2 - yc;
            // Each plate adds its own t w^3/12 and the parallel-axis term A dy^2.
            iz += r[1] * r[0] * r[0] * r[0] / 12 + r[0] * r[1] * dy * dy;
        }
        p.Iz = static_cast<float>(iz);
        p.IzDeflection = p.Iz;
    }

    // The plastic neutral axis on a 0.1 mm grid, at or just above the exact axis.
    builtup::StorePlasticProperties(m, plates.part, s.h);
    // Both directions start from the same plastic modulus; CalcResistances replaces one of them
    // when that direction is upgraded from class 3.
    t.WplyTop = t.WplyBot = p.Wply;

    const auto T = [](float v) { return vb::SingleText(v); };
    // The symmetric beam is labelled by h, the non-symmetric one by h - tf2.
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
    // OutlinePt is filled from index 1, pairs (1,2), (3,4) and so on each spanning one plate.
    for (int i = 0; i < 8; ++i) f.OutlinePt[i + 1] = {corners[i][0], corners[i][1]};
    f.OutlineCount = 8;
    f.FigKind = 4;
    f.FigH = s.h;
    f.FigB = s.b2;
    f.FigCentroidZ = p.EzElastic;
    // For the non-symmetric beam the centre of the top flange, not of the bottom one, is used.
    f.FigCentroidY = symmetric ? s.b2 / 2 : s.c + s.tw + s.b1 / 2;
}

// outstands is 2 for type 24, whose two equal projections both count, and 1 for type 25, where
// only the wide projection FlangeCBot is reduced.
void CalcEffective(Model& m, int outstands) {
    const auto& g = m.geom;
    const auto& p = m.props;
    auto& t = m.design.twoFlange;
    const double eps = m.material.Epsilon, h = g.SecH, ez = p.EzElastic, b1 = t.FlangeCTop, co = t.FlangeCBot;
    const double tf1 = g.SecTf1, tf2 = g.SecTf2;
    const bool flangesFull = m.comb.FlangeBuckling;

    // Top flange in compression: depths below the top face.
    const double rfTop = flangesFull ? 1.0 : builtup::FlangeRho(b1 / tf1, eps, false);
    // The area lost is (1 - rho) b1 tf1; rho = 0.8, b1 = 200, tf1 = 10 lose 400 mm2. With
    // FlangeBuckling set rho is 1 and nothing is lost.
    const builtup::EffectiveModuli top = builtup::EffectiveSide(m, h - ez, tf1, (1 - rfTop) * b1 * tf1);
    t.WeffyTopTop = top.compressedFibre;
    t.WeffyBotTop = top.otherFibre;
    // Bottom flange in compression: heights above the underside.
    const double rf = flangesFull ? 1.0 : builtup::FlangeRho(b1 / tf2, eps, false);
    // The projection is treated as an outstand (true), the part between the webs as an internal
    // part.
    const double ro = flangesFull ? 1.0 : builtup::FlangeRho(co / tf2, eps, true);
    const double lost = (1 - rf) * b1 * tf2 + outstands * (1 - ro) * co * tf2;
    const builtup::EffectiveModuli bottom = builtup::EffectiveSide(m, ez, tf2, lost);
    t.WeffyBotBot = bottom.compressedFibre;
    t.WeffyTopBot = bottom.otherFibre;
}

// The part of either flange between the webs is b1 wide, so FlangeCTop also serves the bottom
// flange; the outstand limits 9, 10 and 14 eps apply only when the bottom is compressed.
int16_t ClassifyY(const Model& m, bool topCompressed) {
    const auto& g = m.geom;
    const auto& t = m.design.twoFlange;
    const double eps = m.material.Epsilon;
    const int web = builtup::WebClassInBending(m, topCompressed);
    const double r = t.FlangeCTop / (topCompressed ? g.SecTf1 : g.SecTf2);
    // For eps = 1, b1/tf = 200/10 = 20 is below 33, class 1.
    int flanges = r < 33 * eps ? 1 : r < 38 * eps ? 2 : r <= 42 * eps ? 3 : 4;
    if (!topCompressed) {
        const double o = t.FlangeCBot / g.SecTf2;
        flanges = std::max(flanges, o <= 9 * eps ? 1 : o <= 10 * eps ? 2 : o <= 14 * eps ? 3 : 4);
    }
    // 23 marks a class 3 web with class 1 or 2 flanges when the upgrade is allowed;
    // CalcResistances gives it an effective web plastic modulus.
    if (web == 3 && flanges < 3 && m.profile.NoClassUpgrade == 0) return 23;
    return static_cast<int16_t>(std::max(web, flanges));
}

float EffectiveWebPlasticModulus(const Model& m, bool topCompressed) {
    const auto& g = m.geom;
    const double tw = g.SecTw, hw = g.SecHw, d = g.SecD;
    // e = 20 eps tw is the effective web length kept on each side; tw = 10, eps = 1 give e = 200.
    const double e = 20 * m.material.Epsilon * tw;
    const double compressed = topCompressed ? double(g.SecB1) * g.SecTf1 : double(g.SecB2) * g.SecTf2;
    const double tension = topCompressed ? double(g.SecB2) * g.SecTf2 : double(g.SecB1) * g.SecTf1;
    // x comes from balancing the compressed flange plus 4 e tw against the tension flange over the
    // width 2 tw of both webs, clamped to the web depth d.
    double x = (compressed + 4 * e * tw - tension) / (2 * tw);
    x = std::clamp(x, 0.0, std::max(d, 0.0));
    // Where the two effective parts overlap nothing of the web is lost.
    const double s = std::max(0.0, hw - x - 2 * e);
    // The lost strip s of both webs comes off Wply; hw = 600, x = 150, e = 200 give s = 50 and a
    // loss of 2 x 10 x 50 x 225 = 225000 mm3.
    return static_cast<float>(m.props.Wply - 2 * tw * s * (e + s / 2));
}

void CalcResistances(Model& m) {
    const auto& g = m.geom;
    auto& d = m.design;
    auto& t = d.twoFlange;
    // f turns a modulus in mm3 into kNm.
    const double f = m.material.Fy / m.comb.GammaM0 / 1e6;
    builtup::StoreMomentResistances(m);
    // Webs that take more than the section's elastic moment leave the flanges none.
    d.MfRd = std::max(0.0, d.MelyRd - 2.0 * (double(g.SecTw) * g.SecHw * g.SecHw / 6) * f);

    t.ClassMyTop = ClassifyY(m, true);
    t.ClassMyBot = ClassifyY(m, false);
    t.WebBucklingIgnored = m.comb.WebBuckling;
    // One direction: the modulus and resistance by class, an upgraded web's plastic modulus.
    const auto resist = [&](int16_t cls, bool top, float& w, double& mrd) {
        builtup::ResistanceByClass(m, cls, top, w, mrd);
        if (cls == 23) {
            float& wpl = top ? t.WplyTop : t.WplyBot;
            wpl = EffectiveWebPlasticModulus(m, top);
            mrd = wpl * f;
            t.WebBucklingIgnored = false;
        }
    };
    resist(t.ClassMyTop, true, m.props.WyBottom, t.MyRdBotSection);
    resist(t.ClassMyBot, false, m.props.WyTop, t.MyRdTopSection);
    // The resistances start unreduced; ApplyFlangeLoading later scales them from the Section
    // values.
    t.FlangeLoadFactor = 1;
    t.MyRdBot = t.MyRdBotSection;
    t.MyRdTop = t.MyRdTopSection;
    // An upgraded direction counts as class 2 in the overall class.
    d.ClassMy = static_cast<int16_t>(std::max(t.ClassMyTop == 23 ? 2 : t.ClassMyTop, t.ClassMyBot == 23 ? 2 : t.ClassMyBot));

    // Shear of the two webs.
    builtup::WebShearResistance(m);
}

void ApplyFlangeLoading(Model& m, int16_t code) {
    auto& t = m.design.twoFlange;
    // The flange loading is on only when FlangeLoadOff is 0; every other case leaves factor 1 and
    // zero moments.
    t.FlangeLoadOn = (code == 24 || code == 25) && m.profile.FlangeLoadOff == 0;
    t.FlangeLoadFactor = 1;
    t.FlangeLoadM = t.FlangeLoadMRd = 0;
    if (t.FlangeLoadOn) {
        const double q = m.analysis.QEdTotal;
        // Type 24 scales the load by MaxFlangeLoadPct; abs makes an uplift load count the same.
        t.FlangeLoadM = static_cast<float>(std::abs(code == 24 ? 60 * q * m.dims.MaxFlangeLoadPct / 100 : 60 * q));
        const double tf2 = m.geom.SecTf2;
        t.FlangeLoadMRd = static_cast<float>(1.75 * m.material.Fy / m.comb.GammaM0 * tf2 * tf2 / 6);
        // Below 0.2 mRd the factor stays 1; r = 0.5 gives (0.707 + 1.1)/2 = 0.904, and r at or
        // above 1 gives 0.55.
        if (t.FlangeLoadM > 0.2 * t.FlangeLoadMRd) {
            // An overloaded flange fails its own line; its factor is the one at r = 1.
            const double r = std::min(1.0, double(t.FlangeLoadM) / t.FlangeLoadMRd);
            t.FlangeLoadFactor = std::min(1.0f, static_cast<float>((std::sqrt(1 - r) + 1.1) * 0.5));
        }
    }
    // Scaling the Section values rather than MyRdBot and MyRdTop keeps a repeated call from
    // compounding the factor.
    t.MyRdBot = t.MyRdBotSection * t.FlangeLoadFactor;
    t.MyRdTop = t.MyRdTopSection * t.FlangeLoadFactor;
}

void WriteFlangeLoadingLine(Model& m) {
    const auto& t = m.design.twoFlange;
    auto& c = m.checks;
    // Returning when mEd is 0 keeps the division by mRd and the extra line out of unloaded checks.
    if (!t.FlangeLoadOn || t.FlangeLoadM == 0) return;
    const float ir = static_cast<float>(vb::Div(t.FlangeLoadM, t.FlangeLoadMRd, "Bottom flange has no resistance. "));
    c.SectionIR2 = ir;
    auto& line = c.SectionText2;
    line[1] = "IR = mEd/mRd = ";
    line[2] = RatioValues({Quotient(t.FlangeLoadM, t.FlangeLoadMRd)}, ir) + " = ";
    vb::FormatTo(line[3], ir, "0.00");
    WriteVerdict(line, c.SectionColor2, ir, m.comb.IRLimit, " (flange loading)");
    // The flange line can raise the station's largest ratio but never lower it.
    c.SectionIRMax = std::max(c.SectionIRMax, double(ir));
}

void ShowDimensions(Model& m, int16_t code, HsqDialogDisplay& d) {
    d.FlangeLoadYes = m.profile.FlangeLoadOff != 1;
    // Only type 24 uses MaxFlangeLoadPct, so only its dialog shows the load frame.
    d.LoadFrameVisible = code == 24 && m.profile.FlangeLoadOff != 1;
    d.ClassUpgradeYes = m.profile.NoClassUpgrade == 0;
    vb::FormatTo(d.Iload, m.dims.MaxFlangeLoadPct, "##0");
}

void ShowProperties(Model& m, HsqDialogDisplay& d) {
    const auto& t = m.design.twoFlange;
    builtup::ShowTwoFlangeLabels(m, d);
    d.Ostwply2 = builtup::Label(t.WplyTop, "0.000E+0", " mm3");
    // The two moduli differ only after a class 3 web was upgraded in one direction.
    d.Ostwply1 = builtup::Label(t.WplyBot, "0.000E+0", " mm3");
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
        // The flange factor has to be applied to MyRdBot and MyRdTop before the shared station
        // check, and its own line is written after it.
        hsq::ApplyFlangeLoading(m, code_);
        builtup::SectionCheck(m);
        hsq::WriteFlangeLoadingLine(m);
    }
    void ShowDimensions(Model& m) override { hsq::ShowDimensions(m, code_, Dialog(m)); }
    void ShowProperties(Model& m) override { hsq::ShowProperties(m, Dialog(m)); }
    void ClearDialogs(Model& m) override { ResetToDefaults(Dialog(m)); }

private:
    // Type 24 uses dialog P24, every other code P25.
    HsqDialogDisplay& Dialog(Model& m) const { return code_ == 24 ? m.display->P24 : m.display->P25; }
    int16_t code_;
};

}  // namespace

void RegisterHsqFamilies(FamilyRegistry& registry) {
    // Each code gets its own instance, holding its code for the outstands, the flange load and the
    // dialog.
    registry.Register(24, std::make_shared<HsqFamily>(24));
    registry.Register(25, std::make_shared<HsqFamily>(25));
}

}  // namespace velkona
