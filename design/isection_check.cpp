// Cross-section check of I and channel sections (EN 1993-1-1 6.2) at every check station,
// with the three section control lines.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "design/isection.h"
#include "design/profile_types.h"
#include "model/vberror.h"
#include "model/vbformat.h"

namespace velkona::p01bas {

namespace {

using Line = ResultLine;

// Joins texts; appending avoids a false overlap warning of GCC 12 on chained operator+.
template <class... T>
std::string Cat(const T&... parts) {
    std::string s;
    (s.append(parts), ...);
    return s;
}

std::string F1(double x) { return vb::Format(x, "0.0"); }
std::string F2(double x) { return vb::Format(x, "0.00"); }

// Ratio of an action to its resistance; a resistance of zero cannot carry anything.
double Ratio(double action, double resistance) {
    return vb::Div(action, resistance, "Section resistance is zero. ");
}

struct Checker {
    Model& m;
    float xl = 0;  // position of the current station, x/L

    // The verdict begins " > " when the utilisation exceeds the limit.
    std::string Verdict(float ir) const {
        const float limit = m.comb.IRLimit;
        return (ir > limit ? " > " : " < ") + F1(limit);
    }

    // A row's utilisation governs its line when it is strictly greater than the line's.
    // `clause` follows the position; with `positioned` false it follows the limit directly.
    // `values` is a callable giving the values text: it is formatted only when the row governs,
    // since formatting every row at every station would dominate the whole recalculation.
    template <class Values>
    void Govern(int line, double irValue, const std::string& formula, Values&& values,
                const std::string& clause, bool positioned = true) {
        auto& c = m.checks;
        Line* text = line == 1 ? &c.SectionText1 : line == 2 ? &c.SectionText2 : &c.SectionText3;
        float* ir = line == 1 ? &c.SectionIR1 : line == 2 ? &c.SectionIR2 : &c.SectionIR3;
        int16_t* color = line == 1 ? &c.SectionColor1 : line == 2 ? &c.SectionColor2 : &c.SectionColor3;
        const float value = vb::ToSingle(irValue);
        if (!(value > *ir)) return;
        *ir = value;
        (*text)[1] = formula;
        (*text)[2] = values();
        (*text)[3] = F2(value);
        (*text)[4] = Verdict(value) + (positioned ? " (" + F2(xl) + clause : clause);
        *color = (value > m.comb.IRLimit) ? kColorExceeded : kColorWithinLimit;
    }
};

}  // namespace

void SectionCheck(Model& m) {
    auto& c = m.checks;
    auto& d = m.design;
    const auto& an = m.analysis;
    const bool conservative = m.comb.ConservativeControl;
    const bool channel = IsChannel(m.profile.ProfileType);

    for (Line* t : {&c.SectionText1, &c.SectionText2, &c.SectionText3})
        for (int i = 1; i <= 4; ++i) (*t)[i].clear();
    c.SectionIR1 = c.SectionIR2 = c.SectionIR3 = 0;

    const double nEd = an.NEd;
    const float nEdS = vb::ToSingle(nEd);
    d.NRd = nEd > 0 ? d.NcRd : d.NplRd;
    // Exponents of the biaxial criterion, 6.2.9.1(6): I and H sections α = 2, β = 5n ≥ 1;
    // other sections conservatively 1.
    if (channel) {
        d.AlphaBiax = 1;
        d.BetaBiax = 1;
    } else {
        d.AlphaBiax = 2;
        d.BetaBiax = vb::ToSingle(std::max(1.0, 5 * std::fabs(Ratio(nEd, d.NplRd))));
    }
    const double alpha = d.AlphaBiax, beta = d.BetaBiax;

    Checker k{m};

    // Axial line, once for the member.
    if (nEd < 0) {
        k.Govern(1, std::fabs(Ratio(nEd, d.NplRd)), "IR = NEd/NRd = ", [&] { return std::string(F1(nEd) + "/" + F1(d.NplRd) + " = "); },
                 " (Ch 6.2.3)", false);
    } else if (nEd > 0) {
        k.Govern(1, std::fabs(Ratio(nEd, d.NcRd)), "IR = NEd/NRd = ", [&] { return std::string(F1(nEd) + "/" + F1(d.NcRd) + " = "); },
                 " (Ch 6.2.4)", false);
    }

    vb::CheckIndex(an.LastStation, 0, 40, "Check station outside the member. ");
    for (int j = 0; j <= an.LastStation; ++j) {
        k.xl = an.StationXL[j];
        d.MyEd = vb::ToSingle(std::fabs(an.MyEdSt[j]));
        d.MzEd = std::fabs(an.MzEdSt[j]);
        d.VyEd = std::fabs(an.VyEdSt[j]);
        d.VzEd = std::fabs(an.VzEdSt[j]);
        const double myEd = d.MyEd, mzEd = d.MzEd;

        // Which label names the shear-reduced resistance: single actions and biaxial bending
        // from half the plastic shear resistance on, the forms with axial force above it.
        const bool vY = d.VzEd >= 0.5 * d.VplzRd, vZ = d.VyEd >= 0.5 * d.VplyRd;
        const bool vYn = d.VzEd > 0.5 * d.VplzRd, vZn = d.VyEd > 0.5 * d.VplyRd;
        auto nPart = [&] { return Cat(F1(nEd), "/", F1(d.NRd)); };
        auto yPart = [&](double r) { return Cat(F1(myEd), "/", F1(r)); };
        auto zPart = [&](double r) { return Cat(F1(mzEd), "/", F1(r)); };

        // The linear rows take each resistance for the class of the stresses that act: a web
        // that N and My together make class 3 or 4 may not use the plastic My resistance of
        // its class in pure bending (6.2.9.2: elastic stresses; 6.2.1(7): resistances by the
        // cross-section's classification).
        // After a linear row the station's moduli and reduced resistances are again those of
        // the class in pure bending: the lateral-torsional buckling check reads WyUsed after
        // the section check, and its My,Rk belongs to that class.
        auto PureBendingY = [&] {
            d.SectionClass = d.ClassMy;
            ShearReducedMomentY(m);
        };
        auto PureBendingZ = [&] {
            d.SectionClass = d.ClassMz;
            ShearReducedMomentZ(m);
        };
        auto linearY = [&](int16_t classNM) {  // row 8
            d.SectionClass = std::max(d.ClassMy, classNM);
            ShearReducedMomentY(m);
            k.Govern(2, std::fabs(Ratio(nEd, d.NRd)) + Ratio(myEd, d.MVyRd),
                     vYn ? "IR = NEd/NRd+My,Ed/MV,y,Rd = " : "IR = NEd/NRd+My,Ed/My,Rd = ",
                     [&] { return std::string(Cat(nPart(), "+", yPart(d.MVyRd), " = ")); }, "L; Ch 6.2.1/6.2.9)");
            PureBendingY();
        };
        auto linearZ = [&](int16_t classNM) {  // row 10
            d.SectionClass = std::max(d.ClassMz, classNM);
            ShearReducedMomentZ(m);
            k.Govern(2, std::fabs(Ratio(nEd, d.NRd)) + Ratio(mzEd, d.MVzRd),
                     vZn ? "IR = NEd/NRd+Mz,Ed/MV,z,Rd = " : "IR = NEd/NRd+Mz,Ed/Mz,Rd = ",
                     [&] { return std::string(Cat(nPart(), "+", zPart(d.MVzRd), " = ")); }, "L; Ch 6.2.1/6.2.9)");
            PureBendingZ();
        };
        auto linearYZ = [&] {  // row 12
            d.SectionClass = std::max(d.ClassMy, d.ClassNMy);
            ShearReducedMomentY(m);
            d.SectionClass = std::max(d.ClassMz, d.ClassNMz);
            ShearReducedMomentZ(m);
            k.Govern(2, std::fabs(Ratio(nEd, d.NRd)) + Ratio(myEd, d.MVyRd) + Ratio(mzEd, d.MVzRd),
                     Cat(vYn ? "IR = NEd/NRd+My,Ed/MV,y,Rd" : "IR = NEd/NRd+My,Ed/My,Rd",
                         vZn ? "+Mz,Ed/MV,z,Rd = " : "+Mz,Ed/Mz,Rd = "),
                     [&] { return std::string(Cat(nPart(), "+", yPart(d.MVyRd), "+", zPart(d.MVzRd), " = ")); }, "L; Ch 6.2.1/6.2.9)");
            PureBendingY();
            PureBendingZ();
        };

        if (myEd != 0) {  // row 3
            d.SectionClass = d.ClassMy;
            ShearReducedMomentY(m);
            k.Govern(1, Ratio(myEd, d.MVyRd), vY ? "IR = My,Ed/MV,y,Rd = " : "IR = My,Ed/My,Rd = ",
                     [&] { return std::string(yPart(d.MVyRd) + " = "); }, vY ? "L; Ch 6.2.8)" : "L; Ch 6.2.5)");
        }
        if (mzEd != 0) {  // row 4
            d.SectionClass = d.ClassMz;
            ShearReducedMomentZ(m);
            k.Govern(1, Ratio(mzEd, d.MVzRd), vZ ? "IR = Mz,Ed/MV,z,Rd = " : "IR = Mz,Ed/Mz,Rd = ",
                     [&] { return std::string(zPart(d.MVzRd) + " = "); }, vZ ? "L; Ch 6.2.8)" : "L; Ch 6.2.5)");
        }
        if (myEd != 0 && mzEd != 0 && nEd == 0) {
            d.SectionClass = d.ClassMy;
            ShearReducedMomentY(m);
            d.SectionClass = d.ClassMz;
            ShearReducedMomentZ(m);
            const double ry = Ratio(myEd, d.MVyRd), rz = Ratio(mzEd, d.MVzRd);
            if (!conservative && d.ClassMy <= 2 && d.ClassMz <= 2) {  // row 5
                k.Govern(2, std::pow(ry, alpha) + std::pow(rz, beta),
                         Cat(vY ? "IR = [My,Ed/MV,y,Rd]^alfa" : "IR = [My,Ed/My,Rd]^alfa",
                             vZ ? " + [Mz,Ed/MV,z,Rd]^beta = " : " + [Mz,Ed/Mz,Rd]^beta = "),
                         [&] { return std::string(Cat("[", yPart(d.MVyRd), "]^", F2(alpha), "+", "(", zPart(d.MVzRd), ")^", F2(beta), " = ")); },
                         "L; Ch 6.2.5/6.2.9)");
            } else {  // row 6
                k.Govern(2, ry + rz,
                         Cat(vY ? "IR = My,Ed/MV,y,Rd" : "IR = My,Ed/My,Rd", vZ ? " + Mz,Ed/MV,z,Rd = " : " + Mz,Ed/Mz,Rd = "),
                         [&] { return std::string(Cat(yPart(d.MVyRd), "+", zPart(d.MVzRd), " = ")); }, "L; Ch 6.2.1)");
            }
        }
        if (nEd != 0 && myEd != 0) {
            const int16_t classNM = d.SectionClass = ClassifyY(m, nEdS, d.MyEd);
            ShearReducedMomentY(m);
            bool plastic = d.SectionClass <= 2 && !conservative;
            if (plastic) {
                AxialReducedMomentY(m);
                // With the whole section yielded by the axial force nothing is left for the
                // moment; the linear form then shows the exceedance with finite values.
                plastic = d.MNyRd > 0;
            }
            if (plastic) {  // row 7
                k.Govern(2, Ratio(myEd, d.MNyRd), vYn ? "IR = My,Ed/MVN,y,Rd = " : "IR = My,Ed/MN,y,Rd = ",
                         [&] { return std::string(yPart(d.MNyRd) + " = "); }, "L; Ch 6.2.9)");
            } else {
                linearY(classNM);
            }
        }
        if (nEd != 0 && mzEd != 0) {
            const int16_t classNM = d.SectionClass = ClassifyZ(m, nEdS, d.MzEd);
            ShearReducedMomentZ(m);
            bool plastic = d.SectionClass <= 2 && !conservative;
            if (plastic) {
                AxialReducedMomentZ(m);
                plastic = d.MNzRd > 0;
            }
            if (plastic) {  // row 9
                k.Govern(2, Ratio(mzEd, d.MNzRd), vZn ? "IR = Mz,Ed/MVN,z,Rd = " : "IR = Mz,Ed/MN,z,Rd = ",
                         [&] { return std::string(zPart(d.MNzRd) + " = "); }, "L; Ch 6.2.9)");
            } else {
                linearZ(classNM);
            }
        }
        if (nEd != 0 && myEd != 0 && mzEd != 0) {
            d.ClassNMy = d.SectionClass = ClassifyY(m, nEdS, d.MyEd);
            ShearReducedMomentY(m);
            d.ClassNMz = d.SectionClass = ClassifyZ(m, nEdS, d.MzEd);
            ShearReducedMomentZ(m);
            bool plastic = !conservative && d.ClassNMy <= 2 && d.ClassNMz <= 2;
            if (plastic) {
                AxialReducedMomentY(m);
                AxialReducedMomentZ(m);
                plastic = d.MNyRd > 0 && d.MNzRd > 0;
            }
            if (plastic) {  // row 11
                k.Govern(2, std::pow(Ratio(myEd, d.MNyRd), alpha) + std::pow(std::fabs(Ratio(mzEd, d.MNzRd)), beta),
                         Cat(vYn ? "IR = (My,Ed/MVN,y,Rd)^alfa " : "IR = (My,Ed/MN,y,Rd)^alfa ",
                             vZn ? " + (Mz,Ed/MVN,z,Rd)^beta = " : " + (Mz,Ed/MN,z,Rd)^beta = "),
                         [&] { return std::string(Cat("(", yPart(d.MNyRd), ")^", F2(alpha), "+", "(", zPart(d.MNzRd), ")^", F2(beta), " = ")); },
                         "L; Ch 6.2.9)");
            } else {
                linearYZ();
            }
        }

        ShearBucklingResistance(m);
        if (d.VzEd != 0) {  // row 13
            k.Govern(3, Ratio(d.VzEd, d.VczRd), "IR = Vz,Ed/Vz,Rd = ", [&] { return std::string(F1(d.VzEd) + "/" + F1(d.VczRd) + " = "); },
                     "L; Ch 6.2.6" + d.ShearTextTail);
        }
        if (d.VyEd != 0) {  // row 14
            k.Govern(3, Ratio(d.VyEd, d.VcyRd), "IR = Vy,Ed/Vy,Rd = ", [&] { return std::string(F1(d.VyEd) + "/" + F1(d.VcyRd) + " = "); },
                     "L; Ch 6.2.6)");
        }
    }

    c.SectionIRMax = std::max(c.SectionIR1, c.SectionIR2);
    if (c.SectionIR3 > c.SectionIRMax) c.SectionIRMax = c.SectionIR3;
}

}  // namespace velkona::p01bas
