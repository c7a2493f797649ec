// The checks of both angle families: the cross-section checks at three section points about
// the geometric and the principal axes (EN 1993-1-1 6.2), and the member check (6.3.1, 6.3.3)
// about y, z and v; with one bolt both take the end eccentricity NEd*e.
#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "design/ccontrol.h"
#include "design/cinteraction.h"
#include "design/interaction_formulae.h"
#include "design/no_buckling.h"
#include "design/pi.h"
#include "design/shear_reduction.h"
#include "model/profile_type.h"
#include "model/ratio_values.h"
#include "model/vberror.h"
#include "model/vbformat.h"
#include "profiles/angles/angles.h"

namespace velkona::angles {

namespace {

std::string F1(double x) { return vb::Format(x, "0.0"); }
std::string F2(double x) { return vb::Format(x, "0.00"); }

double Ratio(double action, double resistance) {
    return vb::Div(action, resistance, "Angle check: a resistance Rd of the angle is zero (as under full shear): reduce the forces or take a larger angle. ");
}

// The angle's alpha in radians, the angle taken in single precision.
double AlphaRad(const Model& m) { return static_cast<float>(m.props.AngleAlpha * kPiSingle / 180.0); }

// ", e = 28.2 mm" in the tail of a line that took NEd*e (e tells the leg: ey or ez); nothing
// without. Short: the member lines are long already.
std::string EccentricityTail(const EndEccentricity& ecc) {
    if (ecc.leg == 0) return {};
    return ", e = " + F1(ecc.e) + " mm";
}

// The governing row of one section line: its texts are written once, after the last station.
struct Governing {
    bool set = false;
    float ir = 0;
    std::string formula;
    std::array<double, 6> v{};  // the values of the row, in the order of its text
    int count = 0;
    std::string tail;  // after the limit: " (" position and clause, or the clause alone

    // A row governs when its utilisation is strictly greater than the line's so far.
    bool Beats(double value) const { return vb::ToSingle(value) > ir; }
    void Take(double value, const char* text, std::initializer_list<double> values, std::string after) {
        set = true;
        ir = vb::ToSingle(value);
        formula = text;
        count = 0;
        for (double x : values) v[static_cast<std::size_t>(count++)] = x;
        tail = std::move(after);
    }
    // "a/b = " or "a/b+c/d-e/f = ": each numerator as its term is summed, a negative one
    // joined by its own minus.
    void Write(const Model& m, ResultLine& line, float& lineIr, int16_t& color) const {
        lineIr = ir;
        if (!set) return;
        line[1] = formula;
        std::array<RatioTerm, 3> terms;
        for (int i = 0; i < count; i += 2)
            terms[static_cast<std::size_t>(i / 2)] = Quotient(v[static_cast<std::size_t>(i)], v[static_cast<std::size_t>(i + 1)]);
        line[2] = RatioValues(std::span(terms.data(), static_cast<std::size_t>(count / 2)), ir) + " = ";
        line[3] = F2(ir);
        WriteVerdict(line, color, ir, m.comb.IRLimit, tail);
    }
};

std::string PointTail(float xl, int point, const EndEccentricity& ecc, bool shear) {
    return " (" + F2(xl) + "L, point: " + std::to_string(point) + EccentricityTail(ecc) +
           (shear ? ", Ch 6.2.1/6.2.8)" : ", Ch 6.2.1)");
}

// The governing point of three values: 1 over 2 only when strictly greater, 3 when greater
// than the value so far.
int GoverningPoint(const std::array<double, 4>& p) {
    int k = p[1] > p[2] ? 1 : 2;
    if (p[3] > p[static_cast<std::size_t>(k)]) k = 3;
    return k;
}

}  // namespace

std::vector<EndEccentricity> EndEccentricities(const Model& m) {
    const double nEd = m.analysis.NEd;
    if (m.profile.AngleBolts == 2 || nEd == 0) return {};
    const double ey = m.props.CentroidY, ez = m.props.CentroidZ;
    return {{'h', ey, 0, nEd * ey / 1000}, {'b', ez, -nEd * ez / 1000, 0}};
}

std::string EndEccentricityText(const Model& m) {
    if (!IsAngle(m.profile.ProfileType)) return {};
    const std::vector<EndEccentricity> all = EndEccentricities(m);
    if (all.empty()) return {};
    auto one = [](const EndEccentricity& k) {
        return "e = " + F1(k.e) + " mm (NEd*e = " + F2(std::fabs(k.my + k.mz)) + " kNm)";
    };
    if (vb::Format(all[0].e, "0.0") == vb::Format(all[1].e, "0.0")) return one(all[0]);
    return one(all[0]) + " at leg h or " + one(all[1]) + " at leg b, the worse governing";
}

namespace {

// The three section lines for one end eccentricity (none: `ecc.leg` 0).
std::array<Governing, 4> SectionLines(Model& m, int16_t code, const EndEccentricity& ecc) {
    auto& d = m.design;
    const auto& an = m.analysis;
    const double nEd = an.NEd;
    const double a = AlphaRad(m);
    const double ca = std::cos(a), sa = std::sin(a);
    std::array<Governing, 4> lines{};  // 1 y/z, 2 u/v, 3 shear

    // The axial line, once for the member.
    if (nEd != 0) {
        const double nRd = nEd < 0 ? d.NplRd : d.NcRd;
        lines[1].Take(std::fabs(Ratio(nEd, nRd)), "IR = NEd/NRd = ", {std::fabs(nEd), nRd},
                      nEd < 0 ? " (Ch 6.2.3)" : " (Ch 6.2.4)");
    }

    vb::CheckIndex(an.LastStation, 0, 40, "Check station outside the member. ");
    const double n = Ratio(nEd, d.NRd);
    for (int j = 0; j <= an.LastStation; ++j) {
        const float xl = an.StationXL[static_cast<std::size_t>(j)];
        d.MyEd = vb::ToSingle(an.MyEdSt[static_cast<std::size_t>(j)]);
        d.MzEd = an.MzEdSt[static_cast<std::size_t>(j)];
        d.VyEd = std::fabs(an.VyEdSt[static_cast<std::size_t>(j)]);
        d.VzEd = std::fabs(an.VzEdSt[static_cast<std::size_t>(j)]);
        const double my = d.MyEd + ecc.my, mz = d.MzEd + ecc.mz;
        // 6.2.8 with bending: leg h carries Vz and leg b Vy, and every point takes bending about
        // both axes (the heel lies in both legs), so the larger rho reduces every moment
        // resistance, in the safe form (1 - rho) M,Rd: (1 - rho) fy on the whole section.
        const double rho = my == 0 && mz == 0 ? 0.0 : std::max(ShearRho(d.VzEd, d.VplzRd), ShearRho(d.VyEd, d.VplyRd));
        const double kv = 1 - rho;
        const bool sh = rho > 0;

        // Geometric axes: tip of leg h, heel, tip of leg b. Compression is negative (-n); a
        // positive My compresses the top, the tip of leg h, as it does in the principal-axis
        // evaluation below; a positive Mz compresses the back of leg h.
        const double myTop = kv * d.MyRkM1Top, myBot = kv * d.MyRkM1Bot, mzBack = kv * d.MzRdBack,
                     mzToe = kv * d.MzRdToe;
        const std::array<double, 4> p{0, std::fabs(-n - Ratio(my, myTop) - Ratio(mz, mzBack)),
                                      std::fabs(-n + Ratio(my, myBot) - Ratio(mz, mzBack)),
                                      std::fabs(-n + Ratio(my, myBot) + Ratio(mz, mzToe))};
        // The utilisation is the magnitude of the sum: the values show its terms with the
        // sign of each in -(sum), so that NEd reads as it acts.
        const int kp = GoverningPoint(p);
        if (lines[1].Beats(p[static_cast<std::size_t>(kp)])) {
            const double myRd = kp == 1 ? myTop : myBot;
            const double mzRd = kp == 3 ? mzToe : mzBack;
            const double myTerm = kp == 1 ? my : -my, mzTerm = kp == 3 ? -mz : mz;
            lines[1].Take(p[static_cast<std::size_t>(kp)],
                          sh ? "IR = NEd/NRd+My,Ed/MV,y,Rd+Mz,Ed/MV,z,Rd = " : "IR = NEd/NRd+My,Ed/My,Rd+Mz,Ed/Mz,Rd = ",
                          {nEd, d.NRd, myTerm, myRd, mzTerm, mzRd}, PointTail(xl, kp, ecc, sh));
        }

        // Principal axes. The heel of an equal angle lies on the u axis: no Mu there.
        const float mu = vb::ToSingle(my * ca + mz * sa);
        const double mv = -my * sa + mz * ca;
        auto muRd = [&](std::size_t k) { return kv * d.MuRdPoint[k]; };
        auto mvRd = [&](std::size_t k) { return kv * d.MvRdPoint[k]; };
        auto uTerm = [&](std::size_t k) { return Ratio(mu, muRd(k)); };
        auto vTerm = [&](std::size_t k) { return Ratio(mv, mvRd(k)); };
        const double q2 = code == kLEqual ? std::fabs(-n - vTerm(2)) : std::fabs(-n + uTerm(2) - vTerm(2));
        const std::array<double, 4> q{0, std::fabs(-n - uTerm(1) + vTerm(1)), q2, std::fabs(-n + uTerm(3) + vTerm(3))};
        const int kq = GoverningPoint(q);
        if (lines[2].Beats(q[static_cast<std::size_t>(kq)])) {
            const auto k = static_cast<std::size_t>(kq);
            const double mvTerm = kq == 2 ? mv : -mv;
            if (kq == 2 && code == kLEqual)  // the heel of an equal angle sums no Mu term
                lines[2].Take(q[k], sh ? "IR = NEd/NRd+Mv,Ed/MV,v,Rd = " : "IR = NEd/NRd+Mv,Ed/Mv,Rd = ",
                              {nEd, d.NRd, mvTerm, mvRd(k)}, PointTail(xl, kq, ecc, sh));
            else
                lines[2].Take(q[k], sh ? "IR = NEd/NRd+Mu,Ed/MV,u,Rd+Mv,Ed/MV,v,Rd = " : "IR = NEd/NRd+Mu,Ed/Mu,Rd+Mv,Ed/Mv,Rd = ",
                              {nEd, d.NRd, kq == 1 ? double(mu) : -double(mu), muRd(k), mvTerm, mvRd(k)},
                              PointTail(xl, kq, ecc, sh));
        }

        // Shear.
        if (d.VzEd != 0 && lines[3].Beats(Ratio(d.VzEd, d.VplzRd)))
            lines[3].Take(Ratio(d.VzEd, d.VplzRd), "IR = Vz,Ed/Vz,Rd = ", {d.VzEd, d.VplzRd}, " (" + F2(xl) + "L; Ch 6.2.6)");
        if (d.VyEd != 0 && lines[3].Beats(Ratio(d.VyEd, d.VplyRd)))
            lines[3].Take(Ratio(d.VyEd, d.VplyRd), "IR = Vy,Ed/Vy,Rd = ", {d.VyEd, d.VplyRd}, " (" + F2(xl) + "L; Ch 6.2.6)");
    }
    return lines;
}

float Largest(const std::array<Governing, 4>& lines) { return std::max({lines[1].ir, lines[2].ir, lines[3].ir}); }

}  // namespace

void SectionCheck(Model& m, int16_t code) {
    auto& c = m.checks;
    auto& d = m.design;
    for (ResultLine* t : {&c.SectionText1, &c.SectionText2, &c.SectionText3}) ClearResultLine(*t);
    c.SectionIR1 = c.SectionIR2 = c.SectionIR3 = 0;
    d.NRd = m.analysis.NEd > 0 ? d.NcRd : d.NplRd;

    // With one bolt each connected leg in turn; the worse governs (the first of equal ones).
    std::vector<EndEccentricity> cases = EndEccentricities(m);
    if (cases.empty()) cases.emplace_back();
    std::array<Governing, 4> lines = SectionLines(m, code, cases[0]);
    for (std::size_t i = 1; i < cases.size(); ++i) {
        std::array<Governing, 4> other = SectionLines(m, code, cases[i]);
        if (Largest(other) > Largest(lines)) lines = std::move(other);
    }

    lines[1].Write(m, c.SectionText1, c.SectionIR1, c.SectionColor1);
    lines[2].Write(m, c.SectionText2, c.SectionIR2, c.SectionColor2);
    lines[3].Write(m, c.SectionText3, c.SectionIR3, c.SectionColor3);
    c.SectionIRMax = c.SectionIR1 > c.SectionIR2 ? c.SectionIR1 : c.SectionIR2;
    if (c.SectionIR3 > c.SectionIRMax) c.SectionIRMax = c.SectionIR3;
}

namespace {

// Elements 3 and 4 of a member line: the utilisation, the limit and the clause.
void CloseLine(const Model& m, ResultLine& t, int16_t& color, double ir, const std::string& clause) {
    t[3] = F2(ir);
    WriteVerdict(t, color, ir, m.comb.IRLimit, clause);
}

double FlexuralLine(const Model& m, ResultLine& t, int16_t& color, double nEd, double nbRd, const char* formula) {
    const double ir = std::fabs(vb::Div(nEd, nbRd, "Buckling resistance is zero. "));
    t[1] = formula;
    const RatioTerm values = Quotient(nEd, nbRd);
    t[2] = RatioValues({&values, 1}, ir);
    CloseLine(m, t, color, ir, " (Ch 6.3.1)");
    return ir;
}

// An interaction line closed after its terms, its values written whole so that their decimals
// are those that give the utilisation.
void CloseInteraction(const Model& m, ResultLine& t, int16_t& color, double ir, const std::vector<RatioTerm>& terms,
                      const std::string& clause, const char* tail = "") {
    t[2] = RatioValues(terms, ir) + tail;
    CloseLine(m, t, color, ir, clause);
}

// " (Ch 6.3.3)", with the end eccentricity when the moments took it.
std::string InteractionClause(const EndEccentricity& ecc) {
    return ecc.leg == 0 ? std::string(" (Ch 6.3.3)") : " (" + EccentricityTail(ecc).substr(2) + ", Ch 6.3.3)";
}

// The uniform moment NEd*e: its equivalent uniform moment factor is that of psi = 1, which no
// other diagram exceeds. A plane that it loads takes at least that.
double UniformCmZero(const Model& m, double ncr) {
    return interaction::CmZeroLinear(1.0, m.analysis.NEd, ncr);
}

// The three member lines for one end eccentricity (none: `ecc.leg` 0).
void MemberLines(Model& m, const EndEccentricity& ecc) {
    auto& c = m.checks;
    auto& d = m.design;
    auto& an = m.analysis;
    for (ResultLine* t : {&c.BucklingYText, &c.BucklingZText, &c.BucklingLtText}) ClearResultLine(*t);
    double irY = 0, irZ = 0, irV = 0;

    // Moments and deflections about the principal axes from the magnitudes about y and z: the
    // signs are not known together, so the projections are summed (the safe side), and so is
    // NEd*e with the moments of the loads. The deflections are the design loads', as the
    // moments are: Cm,0 divides one by the other.
    const double a = AlphaRad(m);
    const double ca = std::cos(a), sa = std::sin(a);
    const double eccY = std::fabs(ecc.my), eccZ = std::fabs(ecc.mz);
    an.MyEdMember = std::fabs(an.MyEdMax) > std::fabs(an.MyEdMin) ? an.MyEdMax : static_cast<double>(an.MyEdMin);
    const double myAbs = std::fabs(an.MyEdMember) + eccY, mz = std::fabs(an.MzEdGov) + eccZ;
    const double memberMu = vb::ToSingle(myAbs * ca + mz * sa);
    const double memberMv = myAbs * sa + mz * ca;
    const double myMax = std::fabs(an.MyEdAbsMax) + eccY, mzMax = std::fabs(an.MzEdAbsMax) + eccZ;
    d.MuEd = vb::ToSingle(myMax * ca + mzMax * sa);
    d.MvEd = vb::ToSingle(myMax * sa + mzMax * ca);
    d.DeflVAbs = vb::ToSingle(std::fabs(an.DeflYDesignAbs) * ca + std::fabs(an.DeflZDesignAbs) * sa);
    d.DeflUAbs = vb::ToSingle(std::fabs(an.DeflZDesignAbs) * ca + std::fabs(an.DeflYDesignAbs) * sa);

    CControl::BucklingCurves(m);
    CControl::CriticalForces(m);

    const double nEd = an.NEd;
    const float ky = m.member.BucklingFactorY, kz = m.member.BucklingFactorZ;
    ResultLine& y = c.BucklingYText;
    ResultLine& z = c.BucklingZText;
    ResultLine& v = c.BucklingLtText;
    const bool bending = myAbs != 0 || mz != 0;
    const std::string clause = InteractionClause(ecc);

    // With bending both interaction lines hold, also about an axis whose buckling is held (chi 1).
    const bool lineY = BucklesAbout(ky) || bending, lineZ = BucklesAbout(kz) || bending;
    if (!lineY && !lineZ) {
        y[1] = "No Buckling";
        c.BucklingYColor = kColorWithinLimit;
    } else {
        if (lineY) irY = FlexuralLine(m, y, c.BucklingYColor, nEd, d.NbyRd, "IR = NEd/Nb,y,Rd ");
        if (lineZ) irZ = FlexuralLine(m, z, c.BucklingZColor, nEd, d.NbzRd, "IR = NEd/Nb,z,Rd ");
        irV = FlexuralLine(m, v, c.BucklingLtColor, nEd, d.NbvRd, "IR = NEd/Nb,v,Rd ");

        if (!bending) {
            // The v line stands alone in the results: its values are closed here.
            v[1] += "= ";
            v[2] += " = ";
            // EN 1993-1-1 6.3.1.2(4), about y and z and about v (with the torsional-flexural
            // mode where it governs).
            const double ncrV = std::min<double>(d.NcrV, d.NcrTF);
            const bool yz = (d.LambdaY <= 0.2 && d.LambdaZ <= 0.2) ||
                            (std::fabs(vb::Div(nEd, d.NcrY)) <= 0.04 && std::fabs(vb::Div(nEd, d.NcrZ)) <= 0.04);
            const bool vOk = d.LambdaV <= 0.2 || std::fabs(vb::Div(nEd, ncrV)) <= 0.04;
            if (yz && vOk) {
                for (ResultLine* t : {&y, &z, &v}) ClearResultLine(*t);
                y[1] = "No Buckling, ref ch 6.3.1.2 (4);  lamdaby/lamdabz<=0.2 or Ned/Ncry<=0.04; Ned/Ncry<=0.04";
                irY = irZ = irV = 0;
            }
        } else {
            // Bending and compression about y and z (6.61, 6.62), no lateral-torsional buckling.
            d.ChiLTmod = 1;
            if (m.comb.InteractionMethod == 1) {
                if (m.loads.LoadInputMode == 1)
                    CInteraction::MomentFactorsMethod1(m);
                else
                    CInteraction::MomentFactorsLinear(m);
                if (eccY != 0) d.Cmy0 = std::max(d.Cmy0, UniformCmZero(m, d.NcrY));
                if (eccZ != 0) d.Cmz0 = std::max(d.Cmz0, UniformCmZero(m, d.NcrZ));
                CInteraction::InteractionMethod1(m);
                if (m.state.CalcError) return;
            } else {
                if (m.loads.LoadInputMode == 1)
                    CInteraction::MomentFactorsMethod2(m);
                else
                    CInteraction::MomentFactorsBasic(m);
                if (eccY != 0) d.Cmy = std::max(d.Cmy, interaction::CmLinear(1.0));
                if (eccZ != 0) d.Cmz = std::max(d.Cmz, interaction::CmLinear(1.0));
                d.ChiLTmod = 1;
                CInteraction::InteractionMethod2(m);
            }
            const char* zeroM = "Bending resistance is zero. ";
            std::vector<RatioTerm> termsY{Quotient(nEd, d.NbyRd)}, termsZ{Quotient(nEd, d.NbzRd)};
            if (myAbs != 0) {
                const double term = vb::Div(myAbs, d.ChiLTmod * d.MyRkM1, "Lateral-torsional buckling resistance xLT*My,Rk is zero. ");
                const RatioTerm values = QuotientWithChi(myAbs, d.ChiLTmod, d.MyRkM1);
                irY += d.Kyy * term;
                y[1] += " + kyy*My,Ed/(xLT*My,Rd) ";
                termsY.push_back(Factored(d.Kyy, values));
                irZ += d.Kzy * term;
                z[1] += " + kzy*My,Ed/(xLT*My,Rd) ";
                termsZ.push_back(Factored(d.Kzy, values));
            }
            if (mz != 0) {
                irY += d.Kyz * vb::Div(mz, d.MzRkM1, zeroM);
                y[1] += " + kyz*Mz,Ed/Mz,Rd ";
                termsY.push_back(Factored(d.Kyz, Quotient(mz, d.MzRkM1)));
                irZ += d.Kzz * vb::Div(mz, d.MzRkM1, zeroM);
                z[1] += " + kzz*Mz,Ed/Mz,Rd ";
                termsZ.push_back(Factored(d.Kzz, Quotient(mz, d.MzRkM1)));
            }
            CloseInteraction(m, y, c.BucklingYColor, irY, termsY, ClauseAbout(clause, ky, 'y', d.ChiY));
            CloseInteraction(m, z, c.BucklingZColor, irZ, termsZ, ClauseAbout(clause, kz, 'z', d.ChiZ));

            // Bending and compression about the principal axes: the check about v (6.62
            // about the minor axis), kvv with Mv and kvu with Mu. NEd*e projects on both.
            d.ChiLTmod = 1;
            d.CmLT = 1.0f;
            const bool eccentric = ecc.leg != 0;
            if (m.comb.InteractionMethod == 1) {
                if (m.loads.LoadInputMode == 1)
                    CInteraction::MomentFactorsMethod1Principal(m);
                else
                    CInteraction::MomentFactorsLinearPrincipal(m);
                if (eccentric) {
                    d.CmU0 = std::max(d.CmU0, UniformCmZero(m, d.NcrU));
                    d.CmV0 = std::max(d.CmV0, UniformCmZero(m, d.NcrV));
                }
                CInteraction::InteractionMethod1Principal(m);
                if (m.state.CalcError) return;
            } else {
                d.CmU0 = d.Cmy;
                d.CmV0 = d.Cmz;
                if (eccentric) {
                    d.CmU0 = std::max(d.CmU0, interaction::CmLinear(1.0));
                    d.CmV0 = std::max(d.CmV0, interaction::CmLinear(1.0));
                }
                CInteraction::InteractionMethod2Principal(m);
            }
            // The member resistances W fy / gammaM1.
            const double toM1 = vb::Div(m.comb.GammaM0, m.comb.GammaM1, "gammaM1 is 0. ");
            const double mvRd = d.MvRd * toM1, muRd = d.MuRd * toM1;
            std::vector<RatioTerm> termsV{Quotient(nEd, d.NbvRd)};
            if (memberMv != 0) {
                irV += d.Kvv * vb::Div(memberMv, mvRd, zeroM);
                v[1] += " + kvv*Mv,Ed/Mv,Rd ";
                termsV.push_back(Factored(d.Kvv, Quotient(memberMv, mvRd)));
            }
            if (memberMu != 0) {
                irV += d.Kvu * vb::Div(memberMu, muRd, zeroM);
                v[1] += " + kvu*Mu,Ed/Mu,Rd ";
                termsV.push_back(Factored(d.Kvu, Quotient(memberMu, muRd)));
            }
            v[1] += "= ";
            // The v line stands alone in the results: its values are closed here.
            CloseInteraction(m, v, c.BucklingLtColor, irV, termsV, clause, " = ");
        }
    }

    double irMax = irY > irZ ? irY : irZ;
    if (irV > irMax) irMax = irV;
    c.MemberIRMax = vb::Finite(irMax, "Member utilisation is not a number. ");
}

}  // namespace

void BucklingCheck(Model& m) {
    // With one bolt each connected leg in turn; the worse governs (the first of equal ones).
    const std::vector<EndEccentricity> cases = EndEccentricities(m);
    MemberLines(m, cases.empty() ? EndEccentricity{} : cases[0]);
    for (std::size_t i = 1; i < cases.size() && !m.state.CalcError; ++i) {
        const CheckResults checks = m.checks;
        const DesignValues design = m.design;
        MemberLines(m, cases[i]);
        if (m.state.CalcError) return;
        if (!(m.checks.MemberIRMax > checks.MemberIRMax)) {
            m.checks = checks;
            m.design = design;
        }
    }
}

}  // namespace velkona::angles
