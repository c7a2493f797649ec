// Cross-section check of I and channel sections (EN 1993-1-1 6.2) at every check station,
// with the three section control lines.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "design/isection.h"
#include "design/isection_station.h"
#include "design/shear_reduction.h"
#include "model/check_texts.h"
#include "model/profile_type.h"
#include "model/ratio_values.h"
#include "model/vberror.h"
#include "model/vbformat.h"

namespace velkona::isection {

namespace {

using Line = ResultLine;

// A formula text of one or two pieces, joined when the line's texts are written.
struct FormulaText {
    const char* head;
    const char* tail = "";
};

// Ratio of an action to its resistance; a resistance of zero cannot carry anything.
double Ratio(double action, double resistance) {
    return vb::Div(action, resistance, "Section check: a resistance Rd of the section is zero: reduce the forces or enlarge the section. ");
}

// The utilisation of a moment row whose resistance the shear has taken whole (6.2.8(3),
// rho = 1): no finite ratio says it, so the row records this value and its line names the
// cause instead of a number. Which row has no resistance is told by the ratio (infinite), not
// by this value: a real ratio of huge loads can be larger and is shown as the number it is.
constexpr double kNoMomentResistance = 1e6;
constexpr const char* kNoMomentText = "no MV,Rd";
constexpr const char* kNoMomentTail = " No moment resistance left: VEd >= Vpl,Rd";

// Ratio of a moment to its shear-reduced (or axially reduced) resistance. A moment with no
// resistance left gives +infinity, which the sums and powers of a row keep; Govern records such
// a row as kNoMomentResistance and marks its line. A resistance below 0 is no resistance that
// the shear took: it ends the check.
inline double MomentRatio(double moment, double resistance) {
    if (resistance < 0) vb::Raise(vb::kInvalidArgument, kNegativeMoment);
    if (moment != 0 && !(resistance > 0)) return std::numeric_limits<double>::infinity();
    return Ratio(moment, resistance);
}

// The values text of a row, kept as its numbers: they are copied when the row governs and
// formatted once, after the last station. Formatting every governing row at every station would
// dominate the whole recalculation. A row shows its quotients ("12.3/45.6 = ", "a/b+c/d+e/f =
// ", the biaxial rows' powers "[a/b]^alfa+(c/d)^beta = ") with the decimals that give its shown
// result (model/ratio_values.h).
class ValuesText {
public:
    ValuesText() = default;
    // Copies the terms in use only: a row that governs copies its text at every station.
    ValuesText(const ValuesText& o) { *this = o; }
    ValuesText& operator=(const ValuesText& o) {
        terms_ = o.terms_;
        plus_ = o.plus_;
        std::copy_n(o.quotients_.begin(), terms_, quotients_.begin());
        return *this;
    }
    // The terms of a row, summed and joined by `plus`.
    static ValuesText Sum(std::initializer_list<RatioTerm> quotients, const char* plus = "+") {
        ValuesText v;
        if (quotients.size() > v.quotients_.size()) throw std::out_of_range("ValuesText: more terms than a row has");
        std::copy(quotients.begin(), quotients.end(), v.quotients_.begin());
        v.terms_ = static_cast<int>(quotients.size());
        v.plus_ = plus;
        return v;
    }
    // `s` becomes the text of a row whose result shows as `result`.
    void WriteTo(std::string& s, double result) const {
        vb::AssignText(s, RatioValues(std::span(quotients_.data(), static_cast<std::size_t>(terms_)), result, plus_), " = ");
    }

private:
    std::array<RatioTerm, 3> quotients_;  // [0, terms_) in use
    int terms_ = 0;
    const char* plus_ = "+";
};

struct Checker {
    Model& m;
    float xl = 0;  // position of the current station, x/L
    std::string_view noMomentCause = kNoMomentTail;  // appended to a line without moment resistance

    // What a governing row leaves for its line's values, utilisation and verdict texts.
    struct Pending {
        bool set = false;
        FormulaText formula{""};
        ValuesText values;
        float value = 0;
        bool noMoment = false;    // a moment with no resistance left governs the line
        std::string_view clause;  // a text of the program, not of the model
        std::string tail;         // the shear line's tail, as it was when the row governed
        bool positioned = true;
        float xl = 0;
    };
    std::array<Pending, 4> pending{};  // lines 1..3

    static Line& TextOf(CheckResults& c, int line) {
        return line == 1 ? c.SectionText1 : line == 2 ? c.SectionText2 : c.SectionText3;
    }

    // A row's utilisation governs its line when it is strictly greater than the line's.
    // `clause` (then `tail`) follows the position; with `positioned` false it follows the limit
    // directly. `formula` is a text or a callable giving it; `values` is a callable giving the
    // row's ValuesText. Both are called only when the row governs; the texts are written by
    // Finish, for the rows that govern at the end.
    template <class Formula, class Values>
    void Govern(int line, double irValue, Formula&& formula, Values&& values, std::string_view clause,
                bool positioned = true, std::string_view tail = {}) {
        auto& c = m.checks;
        float* ir = line == 1 ? &c.SectionIR1 : line == 2 ? &c.SectionIR2 : &c.SectionIR3;
        const bool noMoment = std::isinf(irValue) && irValue > 0;
        const float value = noMoment ? float(kNoMomentResistance)
                                     : vb::ToSingle(irValue, "Section check: a utilisation is too large to compute: reduce the loads or enlarge the section. ");
        if (!(value > *ir)) return;
        *ir = value;
        Pending& p = pending[static_cast<std::size_t>(line)];
        if constexpr (std::is_invocable_v<Formula>)
            p.formula = formula();
        else
            p.formula = {formula};
        p.set = true;
        p.values = values();
        p.value = value;
        p.noMoment = noMoment;
        p.clause = clause;
        if (!tail.empty() || !p.tail.empty()) p.tail.assign(tail);
        p.positioned = positioned;
        p.xl = xl;
    }

    // The colours of the lines whose rows governed, and their texts: written here, or left
    // for later with the numbers they are formed of (model/check_texts.h).
    void Finish() {
        auto& c = m.checks;
        const double limit = m.comb.IRLimit;
        for (int line = 1; line <= 3; ++line) {
            const Pending& p = pending[static_cast<std::size_t>(line)];
            if (!p.set) continue;
            int16_t& color = line == 1 ? c.SectionColor1 : line == 2 ? c.SectionColor2 : c.SectionColor3;
            color = VerdictColor(p.value, limit);
        }
        // The last use of the pending rows: they move into the writer.
        WriteText(m, [lines = std::move(pending), cause = noMomentCause, limit](Model& mm) { WriteLines(mm, lines, cause, limit); });
    }

    // The texts of the rows that govern their lines.
    static void WriteLines(Model& m, const std::array<Pending, 4>& lines, std::string_view noMomentCause, double limit) {
        for (int line = 1; line <= 3; ++line) {
            const Pending& p = lines[static_cast<std::size_t>(line)];
            if (!p.set) continue;
            Line& text = TextOf(m.checks, line);
            vb::AssignText(text[1], p.formula.head, p.formula.tail);
            p.values.WriteTo(text[2], p.value);
            const bool noMoment = p.noMoment;
            if (noMoment)
                text[3] = kNoMomentText;
            else
                vb::FormatTo(text[3], p.value, "0.00");
            if (p.positioned) {
                WriteVerdictText(text, p.value, limit);
                vb::AppendText(text[4], " (", vb::Number{p.xl, "0.00"}, p.clause, p.tail);
            } else {
                WriteVerdictText(text, p.value, limit, p.clause);
                text[4].append(p.tail);
            }
            if (noMoment) text[4].append(noMomentCause);
        }
    }
};

// The shear resistances at the stations. A core's shear routine writes the shear resistances,
// their text and the shear areas, and reads the station's forces, the member's axial force and
// what no row of a station writes; where it reads no station force (shearReadsStation) it gives
// at every station what it gave at the first, and no row writes over that, so it is asked there
// only. It is asked there as before, so a fault it raises ends the check where it did.
class StationShear {
public:
    explicit StationShear(const SectionCheckRoutines& core) : core_(core) {}
    void At(Model& m) {
        if (same_) return;
        core_.shearBucklingResistance(m);
        same_ = core_.shearReadsStation && !core_.shearReadsStation(m);
    }

private:
    const SectionCheckRoutines& core_;
    bool same_ = false;  // the first station's answer holds for every station
};

// The classes under N and M about one axis at a check's stations: the core's own routines
// keep what the check's axial force alone gives (AxialClassParts) and work out the moment's part
// only; another core's routine is asked as it is.
class KeptClasses {
public:
    using Classify = int16_t (*)(Model&, float, float);
    using OwnClassify = int16_t (*)(Model&, float, float, AxialClassParts*);
    KeptClasses(Classify routine, Classify own, OwnClassify ownKeeping)
        : routine_(routine), own_(routine == own ? ownKeeping : nullptr) {}

    int16_t At(Model& m, float n, float moment) { return own_ ? own_(m, n, moment, &axial_) : routine_(m, n, moment); }

private:
    Classify routine_;
    OwnClassify own_;        // null: another core's routine
    AxialClassParts axial_;  // one axis, one check: one section
};

// The moment resistance about one axis reduced for the axial force, kept for the shear-reduced
// resistance it was found from: at most stations the shear reduces nothing, and that resistance
// is the same from station to station.
//
// Why a kept answer may be taken again: AxialReducedMomentY (Z) reads the member's axial force,
// the section's plastic axial resistance, geometry, area, profile type, material and partial
// factor, none of which a station's rows write, and MV,y,Rd (MV,z,Rd), the key; it writes
// MN,y,Rd (MN,z,Rd) only. The same key gives the same answer bit for bit; a fault it raises
// ends the check the first time. Another core's routine is asked every time.
template <class Reduced>
class KeptReduction {
public:
    using Routine = void (*)(Model&);
    KeptReduction(Routine routine, Routine own, double DesignValues::*from, Reduced DesignValues::*to)
        : routine_(routine), keep_(routine == own), from_(from), to_(to) {}

    void At(Model& m) {
        auto& d = m.design;
        const auto key = std::bit_cast<uint64_t>(d.*from_);
        if (known_ && key == key_) {
            d.*to_ = answer_;
            return;
        }
        routine_(m);
        known_ = keep_;
        key_ = key;
        answer_ = d.*to_;
    }

private:
    Routine routine_;
    bool keep_;
    double DesignValues::*from_;
    Reduced DesignValues::*to_;
    bool known_ = false;
    uint64_t key_ = 0;
    Reduced answer_{};
};

// The rows of 6.2 at every station; the governing rows' texts are left to k.Finish().
void CheckStations(Model& m, Checker& k, const SectionCheckRoutines& core) {
    auto& c = m.checks;
    auto& d = m.design;
    const auto& an = m.analysis;
    const bool conservative = m.comb.ConservativeControl;

    for (Line* t : {&c.SectionText1, &c.SectionText2, &c.SectionText3}) ClearResultLine(*t);
    c.SectionIR1 = c.SectionIR2 = c.SectionIR3 = 0;

    const double nEd = an.NEd;
    const float nEdS = vb::ToSingle(nEd);
    d.NRd = nEd > 0 ? d.NcRd : d.NplRd;
    core.biaxialExponents(m);
    const double alpha = d.AlphaBiax, beta = d.BetaBiax;

    // Axial line, once for the member.
    if (nEd < 0) {
        k.Govern(1, std::fabs(Ratio(nEd, d.NplRd)), "IR = NEd/NRd = ", [&] { return ValuesText::Sum({Quotient(std::fabs(nEd), d.NplRd)}); },
                 " (Ch 6.2.3)", false);
    } else if (nEd > 0) {
        k.Govern(1, std::fabs(Ratio(nEd, d.NcRd)), "IR = NEd/NRd = ", [&] { return ValuesText::Sum({Quotient(std::fabs(nEd), d.NcRd)}); },
                 " (Ch 6.2.4)", false);
    }

    vb::CheckIndex(an.LastStation, 0, 40, "Check station outside the member. ");
    StationShear shear(core);
    StationBending bending(m, core);
    KeptClasses classesY(core.classifyY, ClassifyY, ClassifyY), classesZ(core.classifyZ, ClassifyZ, ClassifyZ);
    KeptReduction<double> axialY(core.axialReducedMomentY, AxialReducedMomentY, &DesignValues::MVyRd, &DesignValues::MNyRd);
    KeptReduction<float> axialZ(core.axialReducedMomentZ, AxialReducedMomentZ, &DesignValues::MVzRd, &DesignValues::MNzRd);
    for (int j = 0; j <= an.LastStation; ++j) {
        k.xl = an.StationXL[j];
        d.MyEd = vb::ToSingle(core.signedMyClass ? double(an.MyEdSt[j]) : std::fabs(an.MyEdSt[j]));
        d.MzEd = core.strongAxisOnly ? 0.0f : std::fabs(an.MzEdSt[j]);
        d.VyEd = core.strongAxisOnly ? 0.0 : std::fabs(an.VyEdSt[j]);
        d.VzEd = std::fabs(an.VzEdSt[j]);
        if (core.signedMyClass) core.signedMyClass(m);
        bending.NextStation();
        const double myEd = std::fabs(d.MyEd), mzEd = d.MzEd;

        // Which label names the shear-reduced resistance: single actions and biaxial bending
        // from half the plastic shear resistance on, the forms with axial force above it.
        const bool vY = d.VzEd >= 0.5 * d.VplzRd, vZ = d.VyEd >= 0.5 * d.VplyRd;
        const bool vYn = d.VzEd > 0.5 * d.VplzRd, vZn = d.VyEd > 0.5 * d.VplyRd;
        auto nQ = [&] { return Quotient(std::fabs(nEd), d.NRd); };
        auto yQ = [&](double r) { return Quotient(myEd, r); };
        auto zQ = [&](double r) { return Quotient(mzEd, r); };
        // "[y]^alpha+(z)^beta = " of the biaxial rows (the y term in square brackets or not); the
        // circular sections show their exponents with one decimal.
        auto biaxial = [&](bool square, double ry, double rz, const char* plus = "+") {
            const int decimals = core.circular ? 1 : 2;
            return ValuesText::Sum({Powered(yQ(ry), alpha, decimals, square), Powered(zQ(rz), beta, decimals)}, plus);
        };

        // The linear rows take each resistance for the class of the stresses that act: a web
        // that N and My together make class 3 or 4 may not use the plastic My resistance of
        // its class in pure bending (6.2.9.2: elastic stresses; 6.2.1(7): resistances by the
        // cross-section's classification).
        // After a row of N + M, linear or plastic, the station's moduli and reduced resistances
        // are again those of the class in pure bending: the lateral-torsional buckling check
        // reads WyUsed after the section check, and its My,Rk belongs to that class (a tension
        // that leaves no part of the section in compression makes the plastic row's class 1).
        auto PureBendingY = [&] { bending.Y(d.ClassMy); };
        auto PureBendingZ = [&] { bending.Z(d.ClassMz); };
        auto linearY = [&](int16_t classNM) {  // N + My, linear sum
            bending.Y(std::max(d.ClassMy, classNM));
            k.Govern(2, std::fabs(Ratio(nEd, d.NRd)) + MomentRatio(myEd, d.MVyRd),
                     vYn ? "IR = NEd/NRd+My,Ed/MV,y,Rd = " : "IR = NEd/NRd+My,Ed/My,Rd = ",
                     [&] { return ValuesText::Sum({nQ(), yQ(d.MVyRd)}); }, "L; Ch 6.2.1/6.2.9)");
            PureBendingY();
        };
        auto linearZ = [&](int16_t classNM) {  // N + Mz, linear sum
            bending.Z(std::max(d.ClassMz, classNM));
            k.Govern(2, std::fabs(Ratio(nEd, d.NRd)) + MomentRatio(mzEd, d.MVzRd),
                     vZn ? "IR = NEd/NRd+Mz,Ed/MV,z,Rd = " : "IR = NEd/NRd+Mz,Ed/Mz,Rd = ",
                     [&] { return ValuesText::Sum({nQ(), zQ(d.MVzRd)}); }, "L; Ch 6.2.1/6.2.9)");
            PureBendingZ();
        };
        auto linearYZ = [&] {  // N + My + Mz, linear sum
            bending.Y(std::max(d.ClassMy, d.ClassNMy));
            bending.Z(std::max(d.ClassMz, d.ClassNMz));
            k.Govern(2, std::fabs(Ratio(nEd, d.NRd)) + MomentRatio(myEd, d.MVyRd) + MomentRatio(mzEd, d.MVzRd),
                     [&] {
                         return FormulaText{vYn ? "IR = NEd/NRd+My,Ed/MV,y,Rd" : "IR = NEd/NRd+My,Ed/My,Rd",
                                    vZn ? "+Mz,Ed/MV,z,Rd = " : "+Mz,Ed/Mz,Rd = "};
                     },
                     [&] { return ValuesText::Sum({nQ(), yQ(d.MVyRd), zQ(d.MVzRd)}); }, "L; Ch 6.2.1/6.2.9)");
            PureBendingY();
            PureBendingZ();
        };

        if (myEd != 0) {  // My alone
            bending.Y(d.ClassMy);
            k.Govern(1, MomentRatio(myEd, d.MVyRd), vY ? "IR = My,Ed/MV,y,Rd = " : "IR = My,Ed/My,Rd = ",
                     [&] { return ValuesText::Sum({yQ(d.MVyRd)}); }, vY ? "L; Ch 6.2.8)" : "L; Ch 6.2.5)");
        }
        if (mzEd != 0) {  // Mz alone
            bending.Z(d.ClassMz);
            k.Govern(1, MomentRatio(mzEd, d.MVzRd), vZ ? "IR = Mz,Ed/MV,z,Rd = " : "IR = Mz,Ed/Mz,Rd = ",
                     [&] { return ValuesText::Sum({zQ(d.MVzRd)}); }, vZ ? "L; Ch 6.2.8)" : "L; Ch 6.2.5)");
        }
        if (myEd != 0 && mzEd != 0 && nEd == 0) {
            bending.Y(d.ClassMy);
            bending.Z(d.ClassMz);
            const double ry = MomentRatio(myEd, d.MVyRd), rz = MomentRatio(mzEd, d.MVzRd);
            if (!conservative && d.ClassMy <= 2 && d.ClassMz <= 2) {  // My + Mz, plastic (6.41)
                k.Govern(2, std::pow(ry, alpha) + std::pow(rz, beta),
                         [&] {
                             return FormulaText{vY ? "IR = [My,Ed/MV,y,Rd]^alfa" : "IR = [My,Ed/My,Rd]^alfa",
                                        vZ ? " + [Mz,Ed/MV,z,Rd]^beta = " : " + [Mz,Ed/Mz,Rd]^beta = "};
                         },
                         [&] { return biaxial(true, d.MVyRd, d.MVzRd); },
                         "L; Ch 6.2.5/6.2.9)");
            } else {  // My + Mz, linear sum
                k.Govern(2, ry + rz,
                         [&] {
                             return FormulaText{vY ? "IR = My,Ed/MV,y,Rd" : "IR = My,Ed/My,Rd",
                                        vZ ? " + Mz,Ed/MV,z,Rd = " : " + Mz,Ed/Mz,Rd = "};
                         },
                         [&] { return ValuesText::Sum({yQ(d.MVyRd), zQ(d.MVzRd)}); }, "L; Ch 6.2.1)");
            }
        }
        // The classes under N + My and N + Mz at this station, which the N + My + Mz rows
        // ask for again: a class depends on the section and the two forces only.
        int16_t classNMy = 0, classNMz = 0;
        if (nEd != 0 && myEd != 0) {
            const int16_t classNM = classNMy = classesY.At(m, nEdS, d.MyEd);
            bending.Y(classNM);
            bool plastic = d.SectionClass <= 2 && !conservative;
            if (plastic) {
                axialY.At(m);
                // With the whole section yielded by the axial force nothing is left for the
                // moment; the linear form then shows the exceedance with finite values.
                plastic = d.MNyRd > 0;
            }
            if (plastic) {  // N + My, plastic (MN,y,Rd)
                k.Govern(2, MomentRatio(myEd, d.MNyRd), vYn ? "IR = My,Ed/MVN,y,Rd = " : "IR = My,Ed/MN,y,Rd = ",
                         [&] { return ValuesText::Sum({yQ(d.MNyRd)}); }, "L; Ch 6.2.9)");
                PureBendingY();
            } else {
                linearY(classNM);
            }
        }
        if (nEd != 0 && mzEd != 0) {
            const int16_t classNM = classNMz = classesZ.At(m, nEdS, d.MzEd);
            bending.Z(classNM);
            bool plastic = d.SectionClass <= 2 && !conservative;
            if (plastic) {
                axialZ.At(m);
                plastic = d.MNzRd > 0;
            }
            if (plastic) {  // N + Mz, plastic (MN,z,Rd)
                k.Govern(2, MomentRatio(mzEd, d.MNzRd), vZn ? "IR = Mz,Ed/MVN,z,Rd = " : "IR = Mz,Ed/MN,z,Rd = ",
                         [&] { return ValuesText::Sum({zQ(d.MNzRd)}); }, "L; Ch 6.2.9)");
                PureBendingZ();
            } else {
                linearZ(classNM);
            }
        }
        if (nEd != 0 && myEd != 0 && mzEd != 0) {
            d.ClassNMy = classNMy;
            bending.Y(classNMy);
            d.ClassNMz = classNMz;
            bending.Z(classNMz);
            bool plastic = !conservative && d.ClassNMy <= 2 && d.ClassNMz <= 2;
            if (plastic) {
                axialY.At(m);
                axialZ.At(m);
                plastic = d.MNyRd > 0 && d.MNzRd > 0;
            }
            if (plastic) {  // N + My + Mz, plastic (6.41 with MN)
                k.Govern(2, std::pow(MomentRatio(myEd, d.MNyRd), alpha) + std::pow(std::fabs(MomentRatio(mzEd, d.MNzRd)), beta),
                         [&] {
                             return FormulaText{vYn ? "IR = (My,Ed/MVN,y,Rd)^alfa " : "IR = (My,Ed/MN,y,Rd)^alfa ",
                                        vZn ? " + (Mz,Ed/MVN,z,Rd)^beta = " : " + (Mz,Ed/MN,z,Rd)^beta = "};
                         },
                         [&] { return biaxial(false, d.MNyRd, d.MNzRd, core.circular ? " + " : "+"); },
                         "L; Ch 6.2.9)");
                PureBendingY();
                PureBendingZ();
            } else {
                linearYZ();
            }
        }

        shear.At(m);
        if (d.VzEd != 0) {  // shear Vz
            k.Govern(3, Ratio(d.VzEd, d.VczRd), "IR = Vz,Ed/Vz,Rd = ", [&] { return ValuesText::Sum({Quotient(d.VzEd, d.VczRd)}); },
                     "L; Ch 6.2.6", true, d.ShearTextTail);
        }
        if (d.VyEd != 0) {  // shear Vy
            k.Govern(3, Ratio(d.VyEd, d.VcyRd), "IR = Vy,Ed/Vy,Rd = ", [&] { return ValuesText::Sum({Quotient(d.VyEd, d.VcyRd)}); },
                     "L; Ch 6.2.6)");
        }
    }
}

// Exponents of the biaxial criterion, 6.2.9.1(6): I and H sections α = 2, β = 5n ≥ 1;
// other sections conservatively 1.
void IExponents(Model& m) {
    auto& d = m.design;
    if (IsChannel(m.profile.ProfileType)) {
        d.AlphaBiax = 1;
        d.BetaBiax = 1;
    } else {
        d.AlphaBiax = 2;
        d.BetaBiax = vb::ToSingle(std::max(1.0, 5 * std::fabs(Ratio(m.analysis.NEd, d.NplRd))));
    }
}

}  // namespace

void SectionCheck(Model& m) {
    // The web's shear resistance reads the station's moment and the member's axial force only
    // where the web buckles in shear (the flanges' contribution).
    static constexpr SectionCheckRoutines kICore{
        ClassifyY,           ClassifyZ,           ShearReducedMomentY,     ShearReducedMomentZ,
        AxialReducedMomentY, AxialReducedMomentZ, ShearBucklingResistance, IExponents,
        /*signedMyClass=*/nullptr, /*circular=*/false, /*strongAxisOnly=*/false, /*noMomentCause=*/nullptr,
        /*shearReadsStation=*/WebBucklesInShear, /*shearReducesY=*/ShearReducesY, /*shearReducesZ=*/ShearReducesZ};
    SectionCheck(m, kICore);
}

void SectionCheck(Model& m, const SectionCheckRoutines& core) {
    Checker k{m};
    if (core.noMomentCause) k.noMomentCause = core.noMomentCause;
    try {
        CheckStations(m, k, core);
    } catch (...) {
        k.Finish();  // a fault leaves the rows that governed so far as complete texts
        throw;
    }
    k.Finish();
    auto& c = m.checks;
    c.SectionIRMax = std::max(c.SectionIR1, c.SectionIR2);
    if (c.SectionIR3 > c.SectionIRMax) c.SectionIRMax = c.SectionIR3;
}

}  // namespace velkona::isection
