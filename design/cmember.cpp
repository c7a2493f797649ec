#include "design/cmember.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "design/ccontrol.h"
#include "design/cinteraction.h"
#include "design/cvipping.h"
#include "design/cvipping_length.h"
#include "design/isection.h"
#include "design/shift_moment.h"
#include "model/vberror.h"
#include "model/vbformat.h"

namespace velkona::isection {

namespace {

// A buckling length factor below this is the "no buckling" option (it stores 0.001).
constexpr double kNoBuckling = 0.002;

vb::Number F0_0(double v) { return {v, "0.0"}; }
vb::Number F0_00(double v) { return {v, "0.00"}; }

// Elements 3 and 4 of a member line and its colour, for the utilisation `ir`.
void CloseLine(const Model& m, ResultLine& t, int16_t& color, double ir, std::string_view clause) {
    vb::FormatTo(t[3], ir, "0.00");
    WriteVerdict(t, color, ir, m.comb.IRLimit, clause);
}

// The flexural buckling line about one axis (6.3.1); returns its utilisation NEd/Nb,Rd.
double FlexuralLine(const Model& m, ResultLine& t, int16_t& color, double NEd, double nbRd, const char* formula,
                    const char* zeroCause) {
    const double ir = std::fabs(vb::Div(NEd, nbRd, zeroCause));
    t[1] = formula;
    vb::AssignText(t[2], F0_0(NEd), '/', F0_0(nbRd));
    CloseLine(m, t, color, ir, " (Ch 6.3.1)");
    return ir;
}

// My,Rk/gammaM1 and Mz,Rk/gammaM1 of the interaction terms: those of the member classes where
// a MemberClassScope set them, else the section's.
double MyRkInteraction(const DesignValues& d) { return d.MyRkM1Member > 0 ? d.MyRkM1Member : d.MyRkM1; }
double MzRkInteraction(const DesignValues& d) { return d.MzRkM1Member > 0 ? d.MzRkM1Member : d.MzRkM1; }

// "+k*..." of one interaction term, appended to `s`.
void AppendTerm(std::string& s, double k, const std::string& values) { vb::AppendText(s, '+', F0_00(k), values); }

// Interaction factors by the chosen method; false when the axial force exceeded a critical
// force (the check stops).
bool InteractionFactors(Model& m) {
    if (m.comb.InteractionMethod == 1) {
        if (m.loads.LoadInputMode == 1) {
            CInteraction::MomentFactorsMethod1(m);
        } else {
            CInteraction::MomentFactorsLinear(m);
        }
        BoundShiftMomentFactors(m);
        CVipping::LtbLengthTerms(m);
        CInteraction::InteractionMethod1(m);
        return !m.state.CalcError;
    }
    if (m.loads.LoadInputMode == 1) {
        CInteraction::MomentFactorsMethod2(m);
    } else {
        CInteraction::MomentFactorsBasic(m);
    }
    BoundShiftMomentFactors(m);
    CInteraction::InteractionMethod2(m);
    return true;
}

// EN 1993-1-1 gives no interaction of bending with axial tension, and a tension that
// straightens the member must not hide its bending lines: for its lifetime (one member
// check) a tension reads as no axial force. The member then gets the lines of a member
// without axial force, which say that the tension was not counted.
class TensionNotCounted {
public:
    explicit TensionNotCounted(Model& m) : m_(m), nEd_(m.analysis.NEd) {
        if (Active()) m.analysis.NEd = 0;
    }
    ~TensionNotCounted() { m_.analysis.NEd = nEd_; }
    TensionNotCounted(const TensionNotCounted&) = delete;
    TensionNotCounted& operator=(const TensionNotCounted&) = delete;
    bool Active() const { return nEd_ < 0; }

private:
    Model& m_;
    double nEd_;
};

}  // namespace

void BucklingCheck(Model& m) { BucklingCheck(m, false); }

void BucklingCheck(Model& m, bool spacedTerms) {
    MemberLineStyle style;
    if (spacedTerms) style.plus = " + ";
    BucklingCheck(m, style);
}

void BucklingCheck(Model& m, const MemberLineStyle& style) {
    const std::string_view plus = style.plus;
    CheckResults& c = m.checks;
    DesignValues& d = m.design;
    const TensionNotCounted tension(m);
    ClearResultLine(c.BucklingLtText);
    ClearResultLine(c.BucklingYText);
    ClearResultLine(c.BucklingZText);
    double irY = 0, irZ = 0;
    float irLT = 0;

    // Lateral-torsional buckling (6.3.2).
    if (d.LtbCheckOnUsed == 1) {
        CVipping::CalcLtb(m);
        const float myEd = m.analysis.MyEdGov;
        if (myEd != 0) {
            irLT = vb::ToSingle(std::fabs(vb::Div(myEd, d.ChiLTmod * d.MyRdLT, "Lateral-torsional buckling resistance is zero. ")),
                                "Lateral-torsional buckling: My,Ed/(xLT*My,Rd) is too large to compute: reduce the moment or enlarge the section. ");
            ResultLine& t = c.BucklingLtText;
            t[1] = "IR = My,Ed/(xLT*My,Rd) = ";
            vb::AssignText(t[2], F0_0(myEd), "/(", F0_00(d.ChiLTmod), '*', F0_0(d.MyRdLT), ") = ");
            std::string_view clause = " (Ch 6.3.2)";
            std::string segmentClause;
            if (d.LateralRestraintCountUsed != 0) {
                const int g = m.member.LtbGoverningIndex;
                vb::CheckIndex(g, 0, 6);
                vb::AssignText(segmentClause, " (", d.LtbSegmentText[static_cast<size_t>(g)], ";  (Ch 6.3.2))");
                clause = segmentClause;
            }
            CloseLine(m, t, c.BucklingLtColor, irLT, clause);
        }
    } else {
        d.ChiLTmod = 1;
    }

    CControl::BucklingCurves(m);
    CControl::CriticalForces(m);

    const double NEd = m.analysis.NEd;
    const double ky = m.member.BucklingFactorY;
    const double kz = m.member.BucklingFactorZ;
    const double myEd = m.analysis.MyEdMember;
    const double myAbs = std::fabs(myEd);
    const double mzEd = m.analysis.MzEdGov;
    const bool bending = mzEd != 0 || myEd != 0;
    const double myRk = MyRkInteraction(d), mzRk = MzRkInteraction(d);
    ResultLine& y = c.BucklingYText;
    ResultLine& z = c.BucklingZText;

    if (NEd > 0 && ky < kNoBuckling && kz < kNoBuckling) {
        y[1] = "No Buckling";
        c.BucklingYColor = kColorWithinLimit;  // a line's text and colour are set together
    } else if (NEd > 0) {
        const bool bothAxes = bending && style.interactionAboutBothAxes;
        const bool lineY = ky > kNoBuckling || bothAxes, lineZ = kz > kNoBuckling || bothAxes;
        // Flexural buckling (6.3.1).
        if (lineY)
            irY = FlexuralLine(m, y, c.BucklingYColor, NEd, d.NbyRd, "IR = NEd/Nb,y,Rd ",
                               "Buckling resistance Nb,y,Rd is zero. ");
        if (lineZ)
            irZ = FlexuralLine(m, z, c.BucklingZColor, NEd, d.NbzRd, "IR = NEd/Nb,z,Rd ",
                               "Buckling resistance Nb,z,Rd is zero. ");
        if (!bending) {
            // EN 1993-1-1 6.3.1.2(4): buckling effects may be ignored.
            const bool stocky = d.LambdaY <= 0.2 && d.LambdaZ <= 0.2;
            const bool lowForce = std::fabs(vb::Div(NEd, d.NcrY)) <= 0.04 && std::fabs(vb::Div(NEd, d.NcrZ)) <= 0.04;
            if (stocky || lowForce) {
                ClearResultLine(y);
                ClearResultLine(z);
                y[1] = "No Buckling, ref ch 6.3.1.2 (4);  lamdaby/lamdabz<=0.2 or Ned/Ncry<=0.04; Ned/Ncry<=0.04";
                c.BucklingYColor = kColorWithinLimit;
                irY = 0;
                irZ = 0;
            }
        } else {
            // Bending and axial compression (6.3.3), expressions 6.61 and 6.62.
            if (!InteractionFactors(m)) return;
            if (myEd != 0) {
                const double term = vb::Div(myAbs, d.ChiLTmod * myRk, "Lateral-torsional buckling resistance xLT*My,Rd is zero. ");
                std::string values;
                vb::AppendText(values, '*', F0_0(myAbs), "/(", F0_00(d.ChiLTmod), '*', F0_0(myRk), ')');
                if (lineY) {
                    irY += d.Kyy * term;
                    vb::AppendText(y[1], plus, "kyy*My,Ed/(xLT*My,Rd) ");
                    AppendTerm(y[2], d.Kyy, values);
                }
                if (lineZ) {
                    irZ += d.Kzy * term;
                    vb::AppendText(z[1], plus, "kzy*My,Ed/(xLT*My,Rd) ");
                    AppendTerm(z[2], d.Kzy, values);
                }
            }
            if (mzEd != 0) {
                std::string values;
                vb::AppendText(values, '*', F0_0(mzEd), '/', F0_0(mzRk));
                if (lineY) {
                    irY += vb::Div(d.Kyz * mzEd, mzRk, "Bending resistance Mz,Rd is zero. ");
                    vb::AppendText(y[1], plus, "kyz*Mz,Ed/Mz,Rd ");
                    AppendTerm(y[2], d.Kyz, values);
                }
                if (lineZ) {
                    const float kzzMz = d.Kzz * static_cast<float>(mzEd);
                    irZ += vb::Div(kzzMz, mzRk, "Bending resistance Mz,Rd is zero. ");
                    vb::AppendText(z[1], plus, "kzz*Mz,Ed/Mz,Rd ");
                    AppendTerm(z[2], d.Kzz, values);
                }
            }
            if (lineY) CloseLine(m, y, c.BucklingYColor, irY, style.clauseY);
            if (lineZ) CloseLine(m, z, c.BucklingZColor, irZ, style.clauseZ);
        }
    }

    // Bending about both axes without axial force (or with a tension, not counted).
    if (NEd == 0 && myEd != 0 && mzEd != 0) {
        const char* clause = tension.Active() ? " (tension not counted; Ch 6.3.1)" : " (Ch 6.3.1)";
        if (!InteractionFactors(m)) return;
        const double termY = vb::Div(myAbs, myRk * d.ChiLTmod, "Lateral-torsional buckling resistance xLT*My,Rd is zero. ");
        const double termZ = vb::Div(mzEd, mzRk, "Bending resistance Mz,Rd is zero. ");
        std::string myValues, mzValues;
        vb::AppendText(myValues, '*', F0_0(myAbs), "/(", F0_00(d.ChiLTmod), '*', F0_0(myRk), ')');
        vb::AppendText(mzValues, '*', F0_0(mzEd), '/', F0_0(mzRk));

        irY = d.Kyy * termY + d.Kyz * termZ;
        y[1] = std::string("IR = kyy*My,Ed/(xLT*My,Rd) ") + " + kyz*Mz,Ed/Mz,Rd ";
        vb::AssignText(y[2], F0_00(d.Kyy), myValues);
        AppendTerm(y[2], d.Kyz, mzValues);
        CloseLine(m, y, c.BucklingYColor, irY, clause);

        irZ = d.Kzy * termY + d.Kzz * termZ;
        z[1] = std::string("IR = kzy*My,Ed/(xLT*My,Rd) ") + " + kzz*Mz,Ed/Mz,Rd ";
        vb::AssignText(z[2], F0_00(d.Kzy), myValues);
        AppendTerm(z[2], d.Kzz, mzValues);
        z[2] += ')';
        CloseLine(m, z, c.BucklingZColor, irZ, clause);
    }

    double irMax = irY > irZ ? irY : irZ;
    if (irLT > irMax) irMax = irLT;
    c.MemberIRMax = vb::Finite(irMax, "Member utilisation is not a number. ");
}

double ResistanceByClass(const Model& m, int16_t cls, double plastic, double elastic, double effective) {
    if (cls <= 2 && !m.comb.ElasticCheck) return plastic;
    return cls == 4 ? effective : elastic;
}

MemberClassScope::MemberClassScope(Model& m, const MemberClassRules& rules)
    : m_(m), classMy_(m.design.ClassMy), classMz_(m.design.ClassMz) {
    auto& d = m.design;
    const double nEd = m.analysis.NEd;
    const double m0m1 = vb::Div(m.comb.GammaM0, m.comb.GammaM1, "Partial factor gammaM1 must be greater than 0. ");
    const double myEd = m.analysis.MyEdMember, mzEd = m.analysis.MzEdGov;
    int16_t classY = classMy_, classZ = classMz_;
    if (nEd != 0 && myEd != 0) classY = std::max(classY, rules.classifyY(m, vb::ToSingle(nEd), vb::ToSingle(myEd)));
    if (nEd != 0 && mzEd != 0)
        classZ = std::max(classZ, rules.classifyZ(m, vb::ToSingle(nEd), vb::ToSingle(std::fabs(mzEd))));
    if (classY != classMy_) d.MyRkM1Member = vb::Finite(rules.resistanceY(m, classY) * m0m1);
    if (classZ != classMz_) d.MzRkM1Member = vb::Finite(rules.resistanceZ(m, classZ) * m0m1);
    d.ClassMy = d.ClassMyMember = classY;
    d.ClassMz = d.ClassMzMember = classZ;
}

MemberClassScope::~MemberClassScope() {
    auto& d = m_.design;
    d.ClassMy = classMy_;
    d.ClassMz = classMz_;
    d.MyRkM1Member = 0;
    d.MzRkM1Member = 0;
}

void MemberCheck(Model& m) {
    static constexpr MemberClassRules kICore{
        [](Model& mm, float nEd, float myEd) { return ClassifyY(mm, nEd, std::fabs(myEd)); }, ClassifyZ,
        [](const Model& mm, int16_t cls) {
            const auto& d = mm.design;
            return ResistanceByClass(mm, cls, d.MplyRd, d.MelyRd, d.MeffyRd);
        },
        [](const Model& mm, int16_t cls) {
            const auto& d = mm.design;
            return ResistanceByClass(mm, cls, d.MplzRd, d.MelzRd, d.MeffzRd);
        }};
    const MemberClassScope classes(m, kICore);
    BucklingCheck(m);
}

}  // namespace velkona::isection
