#include "design/cmember.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "design/ccontrol.h"
#include "design/cinteraction.h"
#include "design/ltb/cvipping.h"
#include "design/ltb/cvipping_length.h"
#include "design/isection.h"
#include "design/no_buckling.h"
#include "design/shift_moment.h"
#include "model/check_texts.h"
#include "model/ratio_values.h"
#include "model/vberror.h"
#include "model/vbformat.h"

namespace velkona::isection {

namespace {

// The member lines, as the writers of their texts reach them on the model.
using Line = ResultLine CheckResults::*;
constexpr Line kLineLt = &CheckResults::BucklingLtText;
constexpr Line kLineY = &CheckResults::BucklingYText;
constexpr Line kLineZ = &CheckResults::BucklingZText;

// Elements 3 and 4 of a member line, for the utilisation `ir`.
void CloseLine(ResultLine& t, double ir, double limit, std::string_view clause) {
    vb::FormatTo(t[3], ir, "0.00");
    WriteVerdictText(t, ir, limit, clause);
}

// The flexural buckling line about one axis (6.3.1) and its colour; returns its utilisation
// NEd/Nb,Rd.
double FlexuralLine(Model& m, Line line, int16_t& color, double NEd, double nbRd, const char* formula,
                    const char* zeroCause) {
    const double ir = std::fabs(vb::Div(NEd, nbRd, zeroCause));
    const double limit = m.comb.IRLimit;
    WriteText(m, [=](Model& mm) {
        ResultLine& t = mm.checks.*line;
        t[1] = formula;
        const RatioTerm term = Quotient(NEd, nbRd);
        t[2] = RatioValues({&term, 1}, ir);
        CloseLine(t, ir, limit, " (Ch 6.3.1)");
    });
    color = VerdictColor(ir, limit);
    return ir;
}

// My,Rk/gammaM1 and Mz,Rk/gammaM1 of the interaction terms: those of the member classes where
// a MemberClassScope set them, else the section's.
double MyRkInteraction(const DesignValues& d) { return d.MyRkM1Member > 0 ? d.MyRkM1Member : d.MyRkM1; }
double MzRkInteraction(const DesignValues& d) { return d.MzRkM1Member > 0 ? d.MzRkM1Member : d.MzRkM1; }

// The values, utilisation and verdict of an interaction line after its formula, and its colour:
// the values are written whole, so that their decimals are those that give the utilisation.
void CloseInteraction(Model& m, Line line, int16_t& color, double ir, std::vector<RatioTerm> terms,
                      std::string clause) {
    const double limit = m.comb.IRLimit;
    WriteText(m, [=, terms = std::move(terms), clause = std::move(clause)](Model& mm) {
        ResultLine& t = mm.checks.*line;
        t[2] = RatioValues(terms, ir);
        CloseLine(t, ir, limit, clause);
    });
    color = VerdictColor(ir, limit);
}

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
    const char* const clauseY = style.clauseY;
    const char* const clauseZ = style.clauseZ;
    CheckResults& c = m.checks;
    DesignValues& d = m.design;
    const double limit = m.comb.IRLimit;
    const TensionNotCounted tension(m);
    ClearResultLine(c.BucklingLtText);
    ClearResultLine(c.BucklingYText);
    ClearResultLine(c.BucklingZText);
    double irY = 0, irZ = 0;
    float irLT = 0;
    c.BucklingYIR = c.BucklingZIR = c.BucklingLtIR = 0;

    // Lateral-torsional buckling (6.3.2).
    if (d.LtbCheckOnUsed == 1) {
        CVipping::CalcLtb(m);
        const float myEd = m.analysis.MyEdGov;
        if (myEd != 0) {
            irLT = vb::ToSingle(std::fabs(vb::Div(myEd, d.ChiLTmod * d.MyRdLT, "Lateral-torsional buckling resistance is zero. ")),
                                "Lateral-torsional buckling: My,Ed/(xLT*My,Rd) is too large to compute: reduce the moment or enlarge the section. ");
            // Between restraints the line names the governing segment, from its number.
            const int n = d.LateralRestraintCountUsed, g = m.member.LtbGoverningIndex;
            if (n != 0) vb::CheckIndex(g, 0, 6);
            WriteText(m, [=, chi = d.ChiLTmod, rd = d.MyRdLT](Model& mm) {
                ResultLine& t = mm.checks.*kLineLt;
                t[1] = "IR = My,Ed/(xLT*My,Rd) = ";
                const RatioTerm term = QuotientWithChi(std::fabs(myEd), chi, rd);
                vb::AssignText(t[2], RatioValues({&term, 1}, irLT), " = ");
                std::string_view clause = " (Ch 6.3.2)";
                std::string segmentClause;
                if (n != 0) {
                    vb::AssignText(segmentClause, " (", CVipping::SegmentText(g, n), "; Ch 6.3.2)");
                    clause = segmentClause;
                }
                CloseLine(t, irLT, limit, clause);
            });
            c.BucklingLtColor = VerdictColor(irLT, limit);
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
    const double chiLT = CVipping::MemberChiLT(d);  // with the member's largest My

    if (NEd > 0 && !bending && !BucklesAbout(ky) && !BucklesAbout(kz)) {
        WriteText(m, [](Model& mm) { (mm.checks.*kLineY)[1] = "No Buckling"; });
        c.BucklingYColor = kColorWithinLimit;  // a line's text and colour are set together
    } else if (NEd > 0) {
        // With bending both expressions 6.61 and 6.62 hold (6.3.3(4)), also about an axis whose
        // buckling is held: its chi is 1, its Nb,Rd is NRk/gammaM1 (Nb,y,Rd and Nb,z,Rd of the
        // factor 0.001 are), and its bending terms stay.
        const bool lineY = BucklesAbout(ky) || bending, lineZ = BucklesAbout(kz) || bending;
        // Flexural buckling (6.3.1).
        if (lineY)
            irY = FlexuralLine(m, kLineY, c.BucklingYColor, NEd, d.NbyRd, "IR = NEd/Nb,y,Rd ",
                               "Buckling resistance Nb,y,Rd is zero. ");
        if (lineZ)
            irZ = FlexuralLine(m, kLineZ, c.BucklingZColor, NEd, d.NbzRd, "IR = NEd/Nb,z,Rd ",
                               "Buckling resistance Nb,z,Rd is zero. ");
        if (!bending) {
            // EN 1993-1-1 6.3.1.2(4): buckling effects may be ignored.
            const bool stocky = d.LambdaY <= 0.2 && d.LambdaZ <= 0.2;
            const bool lowForce = std::fabs(vb::Div(NEd, d.NcrY)) <= 0.04 && std::fabs(vb::Div(NEd, d.NcrZ)) <= 0.04;
            if (stocky || lowForce) {
                WriteText(m, [](Model& mm) {
                    ClearResultLine(mm.checks.*kLineY);
                    ClearResultLine(mm.checks.*kLineZ);
                    (mm.checks.*kLineY)[1] =
                        "No Buckling, ref ch 6.3.1.2 (4);  lamdaby/lamdabz<=0.2 or Ned/Ncry<=0.04; Ned/Ncry<=0.04";
                });
                c.BucklingYColor = kColorWithinLimit;
                irY = 0;
                irZ = 0;
            }
        } else {
            // Bending and axial compression (6.3.3), expressions 6.61 and 6.62.
            if (!InteractionFactors(m)) return;
            // Each line's terms after its NEd/Nb,Rd, with the formula's names.
            std::vector<RatioTerm> termsY{Quotient(NEd, d.NbyRd)}, termsZ{Quotient(NEd, d.NbzRd)};
            const auto addTerm = [&](Line line, std::vector<RatioTerm>& terms, RatioTerm term, const char* formula) {
                terms.push_back(term);
                WriteText(m, [=](Model& mm) { vb::AppendText((mm.checks.*line)[1], plus, formula); });
            };
            if (myEd != 0) {
                const double term = vb::Div(myAbs, chiLT * myRk, "Lateral-torsional buckling resistance xLT*My,Rd is zero. ");
                const RatioTerm values = QuotientWithChi(myAbs, chiLT, myRk);
                if (lineY) {
                    irY += d.Kyy * term;
                    addTerm(kLineY, termsY, Factored(d.Kyy, values), "kyy*My,Ed/(xLT*My,Rd) ");
                }
                if (lineZ) {
                    irZ += d.Kzy * term;
                    addTerm(kLineZ, termsZ, Factored(d.Kzy, values), "kzy*My,Ed/(xLT*My,Rd) ");
                }
            }
            if (mzEd != 0) {
                if (lineY) {
                    irY += vb::Div(d.Kyz * mzEd, mzRk, "Bending resistance Mz,Rd is zero. ");
                    addTerm(kLineY, termsY, Factored(d.Kyz, Quotient(mzEd, mzRk)), "kyz*Mz,Ed/Mz,Rd ");
                }
                if (lineZ) {
                    const float kzzMz = d.Kzz * static_cast<float>(mzEd);
                    irZ += vb::Div(kzzMz, mzRk, "Bending resistance Mz,Rd is zero. ");
                    addTerm(kLineZ, termsZ, Factored(d.Kzz, Quotient(mzEd, mzRk)), "kzz*Mz,Ed/Mz,Rd ");
                }
            }
            CloseInteraction(m, kLineY, c.BucklingYColor, irY, std::move(termsY), ClauseAbout(clauseY, ky, 'y', d.ChiY));
            CloseInteraction(m, kLineZ, c.BucklingZColor, irZ, std::move(termsZ), ClauseAbout(clauseZ, kz, 'z', d.ChiZ));
        }
    }

    // Bending about both axes without axial force (or with a tension, not counted).
    if (NEd == 0 && myEd != 0 && mzEd != 0) {
        const char* clause = tension.Active() ? " (tension not counted; Ch 6.3.1)" : " (Ch 6.3.1)";
        if (!InteractionFactors(m)) return;
        const double termY = vb::Div(myAbs, myRk * chiLT, "Lateral-torsional buckling resistance xLT*My,Rd is zero. ");
        const double termZ = vb::Div(mzEd, mzRk, "Bending resistance Mz,Rd is zero. ");
        // The line about one axis: its factors on My and Mz.
        const auto biaxial = [&](Line line, int16_t& color, double ir, const char* formula, double kMy, double kMz) {
            WriteText(m, [=, chi = chiLT](Model& mm) {
                ResultLine& t = mm.checks.*line;
                const RatioTerm terms[] = {Factored(kMy, QuotientWithChi(myAbs, chi, myRk)), Factored(kMz, Quotient(mzEd, mzRk))};
                t[1] = formula;
                t[2] = RatioValues(terms, ir);
                CloseLine(t, ir, limit, clause);
            });
            color = VerdictColor(ir, limit);
        };
        irY = d.Kyy * termY + d.Kyz * termZ;
        biaxial(kLineY, c.BucklingYColor, irY, "IR = kyy*My,Ed/(xLT*My,Rd)  + kyz*Mz,Ed/Mz,Rd ", d.Kyy, d.Kyz);
        irZ = d.Kzy * termY + d.Kzz * termZ;
        biaxial(kLineZ, c.BucklingZColor, irZ, "IR = kzy*My,Ed/(xLT*My,Rd)  + kzz*Mz,Ed/Mz,Rd ", d.Kzy, d.Kzz);
    }

    c.BucklingYIR = irY;
    c.BucklingZIR = irZ;
    c.BucklingLtIR = irLT;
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
