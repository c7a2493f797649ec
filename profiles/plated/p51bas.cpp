// The plate with a flat-bar stiffener (51), and the section and lateral-torsional buckling
// checks of every plate member.
#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <utility>

#include "design/ltb/cvipping.h"
#include "design/shear_reduction.h"
#include "model/check_texts.h"
#include "model/display/display.h"
#include "model/profile_type.h"
#include "model/ratio_values.h"
#include "model/vberror.h"
#include "model/vbformat.h"
#include "profiles/plated/plates.h"

namespace velkona::p51bas {

using plated::Positive;

void CalcProperties(Model& m) {
    const auto& dm = m.dims;
    const double b1 = Positive(vb::ToSingle(dm.PlateFbB1), "Plate width b1");
    const double tf1 = Positive(dm.PlateFbTf1, "Plate thickness tf1");
    const double h = Positive(vb::ToSingle(dm.PlateFbH), "Flat bar height h");
    const double tw = Positive(vb::ToSingle(dm.PlateFbTw), "Flat bar thickness tw");

    auto& g = m.geom;
    auto& p = m.props;
    p.It = 0;
    g.SecH = vb::ToSingle(tf1 + h);
    g.SecB1 = vb::ToSingle(b1);
    g.SecTw = vb::ToSingle(tw);
    g.SecTf1 = vb::ToSingle(tf1);
    // The stiffener's lateral-torsional buckling takes its depth as SecH - SecTf.
    g.SecTf = g.SecTf1;
    g.SecR = 0;
    g.SecHw = g.SecH - g.SecTf1;
    g.SecD = g.SecHw;
    g.FlangeCTop = vb::ToSingle((double(g.SecB1) - g.SecTw) / 2);

    const std::vector<plated::Rect> rects{{b1, tf1, 0, h}, {tw, h, (b1 - tw) / 2, 0}};
    std::vector<plated::Part> parts;
    for (const auto& r : rects) parts.push_back(plated::PartOf(r));
    plated::StoreGross(m, parts);
    plated::StorePlastic(m, rects);
    p.SurfacePerMetre = vb::ToSingle(2 * (double(g.SecHw) + g.SecB1) / 1000);
    g.SecTmax = g.SecTw > g.SecTf1 ? g.SecTw : g.SecTf1;

    m.display->velkona.obeam = "Plate + Fb" + vb::SingleText(vb::ToSingle(h)) + "x" + vb::SingleText(vb::ToSingle(tw));

    // Figure: the outline of the T that plate and flat bar make, heights above the lower end
    // of the flat bar.
    auto& f = m.figure;
    const float H = g.SecH, xl = vb::ToSingle((b1 - tw) / 2), xr = vb::ToSingle((b1 + tw) / 2), B = g.SecB1;
    const float hb = vb::ToSingle(h);
    const float pts[][2] = {{0, H}, {B, H}, {B, hb}, {xr, hb}, {xr, 0}, {xl, 0}, {xl, hb}, {0, hb}, {0, H}};
    f.OutlineCount = 9;
    for (int i = 0; i < 9; ++i) f.OutlinePt[static_cast<size_t>(i + 1)] = {pts[i][0], pts[i][1]};
    f.FigB = B;
    f.FigH = H;
    f.FigCentroidY = B / 2;
    f.FigCentroidZ = H - p.EzElastic;
}

namespace {

// k_sigma of an outstand compressed most at its supported edge, its free end less compressed
// or in tension (EN 1993-1-5 Table 4.2); below psi = -1, where the table stops, its value at
// -1, the least of the larger tension zones.
double KsigmaFreeEndLessCompressed(double psi) {
    if (psi >= 1) return 0.43;
    if (psi > 0) return 0.578 / (psi + 0.34);
    if (psi > -1) return 1.7 - 5 * psi + 17.1 * psi * psi;
    return 23.8;
}

}  // namespace

int16_t ClassifyY(Model& m, float w) {
    const auto& g = m.geom;
    const auto& p = m.props;
    const double eps = m.material.Epsilon;
    const double e = p.EzElastic, H = g.SecH, hw = g.SecHw, tf1 = g.SecTf1;
    const double ct = vb::Div(g.SecD, g.SecTw, "Flat bar thickness must be greater than 0. ");
    if (w > 0) {
        // Flat bar: an outstand (EN 1993-1-1 Table 5.2), fixed along the plate where it is
        // compressed, its free end in tension: 9 eps/(alpha sqrt(alpha)), 10 eps/(alpha
        // sqrt(alpha)), 21 eps sqrt(k_sigma). It has no second supported edge, so the limits
        // of an internal part do not apply.
        int16_t bar = 1;
        if (e > tf1) {
            const double psi = -(H - e) / (e - tf1);
            const double alpha = std::min((double(p.EzPlastic) - tf1) / hw, 1.0);
            const double a15 = alpha * std::sqrt(std::max(alpha, 0.0));
            if (alpha > 0 && ct > 9 * eps / a15) {
                bar = ct <= 10 * eps / a15 ? 2 : 3;
                if (vb::ToSingle(ct) > vb::ToSingle(21 * eps * std::sqrt(KsigmaFreeEndLessCompressed(psi)))) bar = 4;
            }
        }
        const double cp = g.FlangeCTop / tf1;
        const int16_t plate = cp < 9 * eps ? 1 : cp < 10 * eps ? 2 : cp <= 14 * eps ? 3 : 4;
        return plated::Combined(bar, plate);
    }
    // Side B: the flat bar is an outstand with its free end in compression (EN 1993-1-1
    // Table 5.2); the plate is in tension.
    const double psi = vb::Div(-(e - tf1), H - e, "Section depth must be greater than 0. ");
    const float alpha = std::min(vb::ToSingle((H - p.EzPlastic) / hw), 1.0f);
    const float ks = vb::ToSingle(0.57 - 0.21 * psi + 0.07 * psi * psi);
    if (alpha <= 0) return 1;
    if (ct <= 9 * eps / alpha) return 1;
    if (ct <= 10 * eps / alpha) return 2;
    if (vb::ToSingle(ct) <= vb::ToSingle(21 * eps * std::sqrt(double(ks)))) return 3;
    return 4;
}

void CalcEffective(Model& m) {
    const auto& g = m.geom;
    const auto& p = m.props;
    auto& d = m.design;
    const double eps = m.material.Epsilon;
    const double A = p.Area, e = p.EzElastic, H = g.SecH, hw = g.SecHw, tw = g.SecTw, tf1 = g.SecTf1;
    const double c = g.FlangeCTop;
    const char* noArea = "Effective area must be greater than 0. ";

    // Side T: the plate outstands lose (1 - rho) c at their free edges; the flat bar, an
    // outstand compressed at the plate over b_c = e - tf1, keeps b_eff = rho b_c next to the
    // plate (EN 1993-1-5 Table 4.2) and loses the rest of its compressed depth.
    const double rf = m.comb.FlangeBuckling ? 1.0 : plated::OutstandRho(c / tf1, 0.43, eps);
    const double lost = (1 - rf) * c;
    const double bc = e - tf1;
    double lostBar = 0, lostBarCentre = 0;
    if (bc > 0 && !m.comb.WebBuckling) {
        const double rb = plated::OutstandRho(double(g.SecD) / tw, KsigmaFreeEndLessCompressed(-(H - e) / bc), eps);
        lostBar = (1 - rb) * bc;
        lostBarCentre = tf1 + rb * bc + lostBar / 2;
    }
    const double aT = A - 2 * lost * tf1 - tw * lostBar;
    const double zT = vb::Div(double(vb::ToSingle(e * A)) - lost * tf1 * tf1 - tw * lostBar * lostBarCentre, aT, noArea);
    const double iT = double(p.Iy) + A * e * e - 2 * lost * tf1 * tf1 * tf1 / 12 - 2 * lost * tf1 * (tf1 / 2) * (tf1 / 2) -
                      tw * lostBar * lostBar * lostBar / 12 - tw * lostBar * lostBarCentre * lostBarCentre - aT * zT * zT;
    d.WeffyTopTop = vb::ToSingle(vb::Div(iT, zT, noArea));
    d.WeffyBotTop = vb::ToSingle(vb::Div(iT, H - zT, noArea));

    // Side B: the free end of the flat bar loses the ineffective part of its compressed
    // depth d (EN 1993-1-5 Table 4.2).
    double dc = H - e;
    if (dc < 0) dc = 1;
    const double psi = (dc - hw) / dc;
    const double ks = 0.57 - 0.21 * psi + 0.07 * psi * psi;
    const double rw = m.comb.WebBuckling ? 1.0 : plated::OutstandRho(double(g.SecD) / tw, ks, eps);
    // With the centroid in the plate the whole flat bar is compressed: b_eff = rho c.
    const double L = (1 - rw) * std::min(dc, hw);
    const double aB = A - tw * L;
    const double zB = vb::Div(double(vb::ToSingle((H - e) * A)) - tw * L * L / 2, aB, noArea);
    const double iB = double(p.Iy) + A * (H - e) * (H - e) - tw * L * L * L / 12 - tw * L * (L / 2) * (L / 2) - aB * zB * zB;
    d.WeffyBotBot = vb::ToSingle(vb::Div(iB, zB, noArea));
    d.WeffyTopBot = vb::ToSingle(vb::Div(iB, H - zB, noArea));
}

void CalcResistances(Model& m) {
    m.design.ClassMyTop = ClassifyY(m, 10);
    m.design.ClassMyBot = ClassifyY(m, -10);
    plated::Resistances(m, false);
}

void ShearBucklingResistance(Model& m) {
    const auto& g = m.geom;
    auto& d = m.design;
    const double eps = m.material.Epsilon, fy = m.material.Fy;
    const double eta = m.comb.Eta > 0 ? std::round(double(m.comb.Eta) * 1e6) / 1e6 : 1.0;
    const double hw = g.SecHw, tw = g.SecTw;
    if (vb::ToSingle(72 * eps / eta) > vb::ToSingle(hw / tw)) {
        d.ShearTextTail = ")";
        d.VczRd = vb::ToSingle(d.VplzRd);
    } else {
        d.ShearTextTail = " Support stiffener recommended)";
        double lw;
        if (d.WebStiffenersUsed == 0) {
            lw = hw / (86.4 * eps * tw);
        } else {
            const double a = plated::Positive(d.StiffenerSpacingUsed, "Stiffener spacing");
            const float r = vb::ToSingle(a / hw);
            const double k = r < 1 ? 4.0 + 5.34 * (hw / a) * (hw / a) : 5.34 + 4.0 * (hw / a) * (hw / a);
            lw = hw / (37.4 * eps * tw * std::sqrt(k));
        }
        double chi;
        if (lw < 0.83 / eta)
            chi = eta;
        else if (d.EndPostRigidUsed == 0 || lw < 1.08)
            chi = 0.83 / lw;
        else
            chi = 1.37 / (0.7 + lw);
        m.geom.Avz = vb::ToSingle(hw * tw);
        d.VczRd = vb::ToSingle(m.geom.Avz * vb::ToSingle(chi) * fy / std::sqrt(3.0) / m.comb.GammaM1 / 1000);
    }
    if (m.comb.WebBuckling) d.VczRd = d.VplzRdNoBuckling;
}

double ShearReducedMomentY(Model& m, int16_t cls, double My) {
    const auto& d = m.design;
    const auto& g = m.geom;
    const double rho = ShearRho(d.VzEd, d.VplzRd, "Shear resistance is 0. ");
    const double fyd = m.material.Fy / m.comb.GammaM0;
    const double web = double(g.SecHw) * g.SecHw * g.SecTw * fyd / 1e6;
    // The stiffener's web carries the shear; the plate on top and the flange of a flanged
    // stiffener (angle, bulb flat, T) at its lower end keep fy. The neutral axis lies near or in
    // the plate, or in a heavy flange, not at the web's middle. Heights from the stiffener's
    // lower end; the flat bar has no flange.
    const bool flatBar = m.profile.ProfileType == kPlateFlatBar;
    const double tf2 = flatBar ? 0.0 : double(g.SecTf2);
    const std::array<ShearBand, 3> plates{{{0, tf2, flatBar ? 0.0 : double(g.SecB2), false},
                                           {tf2, g.SecHw, g.SecTw, true},
                                           {tf2 + g.SecHw, g.SecTf1, g.SecB1, false}}};
    const std::span<const ShearBand> bands = flatBar ? std::span<const ShearBand>(plates).subspan(1) : plates;
    if (cls == 4) return ShearReducedResistance(My > 0 ? d.MeffyRdTop : d.MeffyRdBot, rho, web / 6, bands, false, true, fyd);
    if (cls <= 2 && !m.comb.ElasticCheck) return ShearReducedResistance(d.MplyRd, rho, web / 4, bands, true, false, fyd);
    return ShearReducedResistance(d.MelyRd, rho, web / 6, bands, false, false, fyd);
}

namespace {

std::string F2(double v) { return vb::Format(v, "0.00"); }

// The row that governs a section line, kept as the numbers its text is formed of: the
// texts are written once, after the last station (model/check_texts.h).
struct GoverningRow {
    bool set = false;
    double action = 0, resistance = 0;
    float ir = 0;
    double xl = 0;
    bool low = false;       // line 1: VEd below half of Vpl,Rd (no shear reduction)
    std::string tail;       // line 3: the shear line's tail at its station
};

void WriteSectionLines(Model& m, const GoverningRow& bending, const GoverningRow& shear, double limit) {
    auto& c = m.checks;
    if (bending.set) {
        auto& t = c.SectionText1;
        t[1] = bending.low ? "IR = My,Ed/My,Rd = " : "IR = My,Ed/MV,y,Rd = ";
        t[2] = RatioValues({Quotient(std::abs(bending.action), bending.resistance)}, bending.ir) + " = ";
        t[3] = F2(bending.ir);
        WriteVerdictText(t, bending.ir, limit,
                         " (" + F2(bending.xl) + (bending.low ? "L; Ch 6.2.5)" : "L; Ch 6.2.8)"));
    }
    if (shear.set) {
        auto& t = c.SectionText3;
        t[1] = "IR = Vz,Ed/Vz,Rd = ";
        t[2] = RatioValues({Quotient(shear.action, shear.resistance)}, shear.ir) + " = ";
        t[3] = F2(shear.ir);
        WriteVerdictText(t, shear.ir, limit, " (" + F2(shear.xl) + "L; Ch 6.2.6" + shear.tail);
    }
}

}  // namespace

void SectionCheck(Model& m) {
    auto& c = m.checks;
    auto& d = m.design;
    const auto& a = m.analysis;
    const double limit = m.comb.IRLimit;
    ClearResultLine(c.SectionText1);
    ClearResultLine(c.SectionText2);
    ClearResultLine(c.SectionText3);
    c.SectionIR1 = c.SectionIR2 = c.SectionIR3 = 0;
    GoverningRow bending, shear;
    const auto writeLines = [&] {
        WriteText(m, [bending, shear, limit](Model& mm) { WriteSectionLines(mm, bending, shear, limit); });
    };
    try {
        vb::CheckIndex(a.LastStation, 0, 40, "Check stations must be 0 to 40. ");
        for (int s = 0; s <= a.LastStation; ++s) {
            const auto i = static_cast<size_t>(s);
            d.MyEd = vb::ToSingle(a.MyEdSt[i]);
            d.VzEd = std::fabs(a.VzEdSt[i]);
            const double xl = a.StationXL[i];
            if (d.MyEd != 0) {
                const int16_t cls = d.MyEd > 0 ? d.ClassMyTop : d.ClassMyBot;
                d.MVyRd = vb::ToSingle(ShearReducedMomentY(m, cls, d.MyEd));
                const float ir = vb::ToSingle(std::fabs(vb::Div(d.MyEd, d.MVyRd, "Section check, bending and shear (Ch 6.2.8): MV,y,Rd is zero, Vz,Ed at Vpl,z,Rd or above: reduce Vz,Ed or My,Ed, or enlarge the stiffener. ")));
                if (ir > c.SectionIR1) {
                    c.SectionIR1 = ir;
                    bending = {true, d.MyEd, d.MVyRd, ir, xl, d.VzEd < 0.5 * d.VplzRd, {}};
                    c.SectionColor1 = VerdictColor(ir, limit);
                }
            }
            if (d.VzEd != 0) {
                ShearBucklingResistance(m);
                const float ir = vb::ToSingle(vb::Div(d.VzEd, d.VczRd, "Shear resistance is zero. "));
                if (ir > c.SectionIR3) {
                    c.SectionIR3 = ir;
                    shear = {true, d.VzEd, d.VczRd, ir, xl, false, d.ShearTextTail};
                    c.SectionColor3 = VerdictColor(ir, limit);
                }
            }
        }
    } catch (...) {
        writeLines();  // a fault leaves the rows that governed so far as complete texts
        throw;
    }
    writeLines();
    c.SectionIRMax = std::max({c.SectionIR1, c.SectionIR2, c.SectionIR3});
}

void LtbCheck(Model& m) {
    auto& c = m.checks;
    auto& d = m.design;
    ClearResultLine(c.BucklingYText);
    ClearResultLine(c.BucklingZText);
    ClearResultLine(c.BucklingLtText);
    if (d.LtbCheckOnUsed != 1) {
        d.ChiLTmod = 1;
        return;
    }
    // The stiffener buckles only under a moment that compresses its free edge: a member without
    // one shows why there is no check, and the check takes part in no choice.
    if (std::string none = CVipping::NoBucklingMomentText(m); !none.empty()) {
        d.ChiLTmod = 1;
        WriteText(m, [none = std::move(none)](Model& mm) {
            auto& t = mm.checks.BucklingLtText;
            t[1] = none;
            t[4] = " (Ch 6.3.2)";
            CVipping::ClearLtbResult(mm);
            mm.display->vipping.mcrbasis = none;
        });
        c.BucklingLtColor = kColorWithinLimit;
        c.MemberIRMax = 0;
        return;
    }
    const int sign = CVipping::CalcLtbEachSign(m);
    const float myEd = m.analysis.MyEdGov;
    if (myEd == 0) return;
    const float ir = vb::ToSingle(std::fabs(vb::Div(myEd, d.ChiLTmod * d.MyRdLT, "Lateral-torsional buckling resistance is zero. ")));
    // Between restraints the line names the governing segment, from its number.
    const int n = d.LateralRestraintCountUsed, gi = m.member.LtbGoverningIndex;
    if (n != 0) vb::CheckIndex(gi, 0, 6, "Governing segment must be 0 to 6. ");
    const double limit = m.comb.IRLimit;
    WriteText(m, [=, chi = d.ChiLTmod, rd = d.MyRdLT](Model& mm) {
        auto& t = mm.checks.BucklingLtText;
        t[1] = "IR = My,Ed/(xLT*My,Rd) = ";
        const RatioTerm term = QuotientWithChi(std::fabs(myEd), chi, rd);
        t[2] = RatioValues({&term, 1}, ir) + " = ";
        t[3] = F2(ir);
        const std::string clause = n != 0 ? " (" + CVipping::SegmentText(gi, n) + "; Ch 6.3.2)" : " (Ch 6.3.2)";
        WriteVerdictText(t, ir, limit, clause);
        CVipping::NameGoverningSign(t, sign);
        // The moment read is the largest hogging one, which the section line need not show.
        if (CVipping::BucklingMomentSign(mm) < 0) t[4] += "; hogging moment";
    });
    c.BucklingLtColor = VerdictColor(ir, limit);
    // The member line takes part in the choice of the governing combination.
    c.MemberIRMax = ir;
}

}  // namespace velkona::p51bas
