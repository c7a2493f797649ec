#include "design/csection.h"
#include <algorithm>

#include "design/profile_family.h"
#include "model/display/display.h"
#include "model/vberror.h"

namespace velkona::CSection {

void CalcSection(Model& m, const MaterialStep& applySteelGrade) {
    ProfileFamily& family = Families().Get(m.profile.ProfileType);
    NoteFamilyReachesDialogs(m);
    const FamilyTraits traits = family.Traits();

    // Restrictions of the section type, derived afresh from the user's settings.
    auto& d = m.design;
    d.LtbCheckOnUsed = traits.lateralTorsionalBuckling ? m.member.LtbCheckOn : int16_t{0};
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

}  // namespace velkona::CSection
