#include "design/csection.h"
#include <algorithm>
#include <string>

#include "design/profile_family.h"
#include "model/display/display.h"
#include "model/input_limits.h"
#include "model/vberror.h"

namespace velkona::CSection {

namespace {

// No resistance or effective value of a section is ever negative: one that a family's section
// routines left below 0 ends the calculation here, before a check could show it as a
// utilisation, with a cause that names it and the section and says what to change.
void RequireNoNegativeValues(const Model& m) {
    const auto& p = m.props;
    const auto& d = m.design;
    const auto& t = d.twoFlange;
    struct Value {
        const char* name;
        double value;
        bool effective;  // of the effective section of class 4
    };
    const Value values[] = {
        {"Aeff", p.Aeff, true},
        {"Weff,y", p.Weffy, true},
        {"Weff,z", p.Weffz, true},
        {"Weff,y", p.WeffyTopTop, true},
        {"Weff,y", p.WeffyBotTop, true},
        {"Weff,y", p.WeffyTopBot, true},
        {"Weff,y", p.WeffyBotBot, true},
        {"Weff,y", d.WeffyMinTop, true},
        {"Weff,y", d.WeffyMinBot, true},
        {"Weff,y", t.WeffyMinTop, true},
        {"Weff,y", t.WeffyMinBot, true},
        {"Meff,y,Rd", d.MeffyRd, true},
        {"Meff,z,Rd", d.MeffzRd, true},
        {"Meff,y,Rd", d.MeffyRdTop, true},
        {"Meff,y,Rd", d.MeffyRdBot, true},
        {"Meff,y,Rd", t.MeffyRdTop, true},
        {"Meff,y,Rd", t.MeffyRdBot, true},
        {"Npl,Rd", d.NplRd, false},
        {"Nc,Rd", d.NcRd, false},
        {"Mpl,y,Rd", d.MplyRd, false},
        {"Mel,y,Rd", d.MelyRd, false},
        {"Mpl,z,Rd", d.MplzRd, false},
        {"Mel,z,Rd", d.MelzRd, false},
        {"My,Rd", d.MyRd, false},
        {"Mz,Rd", d.MzRd, false},
        {"My,Rd", d.MyRdTop, false},
        {"My,Rd", d.MyRdBot, false},
        {"My,Rd", t.MyRdTop, false},
        {"My,Rd", t.MyRdBot, false},
        {"N,Rk/gammaM1", d.NRkM1, false},
        {"My,Rk/gammaM1", d.MyRkM1, false},
        {"Mz,Rk/gammaM1", d.MzRkM1, false},
        {"Vpl,z,Rd", d.VplzRd, false},
        {"Vpl,y,Rd", d.VplyRd, false},
        {"Vc,z,Rd", d.VczRd, false},
        {"Vc,y,Rd", d.VcyRd, false},
    };
    for (const Value& v : values) {
        if (!(v.value < 0)) continue;
        const std::string& section = m.display->velkona.obeam;
        throw vb::VbError(vb::kInvalidArgument,
                          std::string("Section values: ") + v.name + " of " + (section.empty() ? "the section" : section) +
                              " is negative: " +
                              (v.effective ? "its effective section leaves nothing: thicken its slender plates or make them narrower. "
                                           : "check the section's dimensions, fy and the setup's partial factors. "));
    }
}

}  // namespace

bool LtbCheckRequired(const Model& m, const FamilyTraits& traits) {
    return traits.ltbCheckWhenMidSpanHogs && m.analysis.MyMid < 0;
}

int16_t LtbCheckUsed(const Model& m, const FamilyTraits& traits) {
    if (LtbCheckRequired(m, traits)) return 1;
    return traits.lateralTorsionalBuckling ? m.member.LtbCheckOn : int16_t{0};
}

float LtbLengthFactorUsed(const MemberSettings& s, const FamilyTraits& traits) {
    const bool stored = s.LtbCheckOn == 1 || s.LtbLengthFactor >= input_limits::kLtbLengthFactor.min;
    if (!traits.ltbCheckWhenMidSpanHogs || stored) return s.LtbLengthFactor;
    return input_limits::OfferedLtbOptionFactor(s.SupportCase, s.LtbLengthOption);
}

LtbLengthFactorScope::LtbLengthFactorScope(Model& m, const FamilyTraits& traits)
    : member_(m.member), users_(m.member.LtbLengthFactor) {
    member_.LtbLengthFactor = LtbLengthFactorUsed(member_, traits);
}

LtbLengthFactorScope::~LtbLengthFactorScope() { member_.LtbLengthFactor = users_; }

void CalcSection(Model& m, const MaterialStep& applySteelGrade) {
    ProfileFamily& family = Families().Get(m.profile.ProfileType);
    NoteFamilyReachesDialogs(m);
    const FamilyTraits traits = family.Traits();

    // Restrictions of the section type, derived afresh from the user's settings.
    auto& d = m.design;
    d.LtbCheckOnUsed = LtbCheckUsed(m, traits);
    d.LateralRestraintCountUsed = traits.lateralTorsionalBuckling ? m.member.LateralRestraintCount : int16_t{0};
    d.LtbMethodUsed = traits.generalCaseLtbOnly ? int16_t{2} : m.member.LtbMethod;
    m.profile.TorsionSusceptible = traits.torsionSusceptible;
    d.WebStiffenersUsed = traits.endSupportInput ? m.member.WebStiffeners : int16_t{0};
    d.EndPostRigidUsed = traits.endSupportInput ? m.member.EndPostRigid : int16_t{0};
    // A panel cannot be longer than the member; the user's spacing stays as entered.
    const float lengthMm = static_cast<float>(static_cast<double>(m.member.MemberLength) * 1000.0);
    d.StiffenerSpacingUsed = std::min(m.member.StiffenerSpacing, lengthMm);
    if (!traits.carriesAxialForce) m.analysis.NEd = 0;

    // A section beyond the dimension boxes' limits (from a file) is refused before its sums.
    Families().CheckDimensions(m);
    family.SelectProfile(m);
    // fy and epsilon for the governing thickness that the first routine has just stored.
    if (!applySteelGrade) throw vb::VbError(vb::kInvalidArgument, "Steel grades are not available. ");
    applySteelGrade(m, m.material.SteelGrade);
    family.CalcEffective(m);
    family.CalcResistances(m);
    RequireNoNegativeValues(m);
}

namespace {
// Only the dialog of the member's own family is written by a calculation; the others are
// already empty and are left alone instead of being rebuilt.
template <class Record>
void Clear(Record& r) {
    static const Record empty{};
    if (!(r == empty)) r = {};
}
}  // namespace

void NoteFamilyReachesDialogs(Model& m) {
    auto& reached = m.display->FamiliesSinceCleared;
    if (std::find(reached.begin(), reached.end(), m.profile.ProfileType) == reached.end())
        reached.push_back(m.profile.ProfileType);
}

void ClearProfileDialogs(Model& m) {
    auto& reached = m.display->FamiliesSinceCleared;
    for (const int16_t code : reached) {
        if (ProfileFamily* family = Families().Find(code))
            family->ClearDialogs(m);
        else
            ClearEveryProfileDialog(m);
    }
    reached.clear();
}

void ClearEveryProfileDialog(Model& m) {
    auto& d = *m.display;
    for (auto* dialog : {&d.P01, &d.P02, &d.P03, &d.P04, &d.P05, &d.P15, &d.P16, &d.P101, &d.P102, &d.P103, &d.P06, &d.P07,
                           &d.P08, &d.P09, &d.P21})
        Clear(*dialog);
    Clear(d.P24);
    Clear(d.P25);
    Clear(d.P41);
    Clear(d.P26);
    for (auto* dialog : {&d.P51, &d.P52, &d.P53, &d.P54, &d.P56}) Clear(*dialog);
    Clear(d.P27);
    Clear(d.P28);
    Clear(d.P31);
    Clear(d.P23);
    Clear(d.P22);
    Clear(d.P10);
    Clear(d.P11);
}

void ShowSection(Model& m) {
    if (ProfileFamily* family = Families().Find(m.profile.ProfileType)) {
        NoteFamilyReachesDialogs(m);
        family->ShowDimensions(m);
        family->ShowProperties(m);
    }
}

void ShowCheckedProperties(Model& m) {
    if (ProfileFamily* family = Families().Find(m.profile.ProfileType)) family->ShowProperties(m);
}

}  // namespace velkona::CSection
