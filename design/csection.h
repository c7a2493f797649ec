#pragma once
// The section dispatch by profile type, and the display of the section in its profile
// dialog's record. Both reach the families only through the family registry.
#include <cstdint>
#include <functional>

#include "model/model.h"
#include "model/profile_type_table.h"

namespace velkona::CSection {

// The material step that the driver passes: sets fy and epsilon of a steel grade for the
// governing thickness that the family's first routine has stored.
using MaterialStep = std::function<void(Model&, int16_t)>;

// The restrictions that the family implies, applied to working copies (the user's own
// settings are never rewritten); then the chosen family's first routine, the material for
// the governing thickness, the class 4 effective section and the resistances. A profile
// type without a family, or no material step, ends the calculation with a cause.
void CalcSection(Model& m, const MaterialStep& applySteelGrade);

// Whether the lateral-torsional buckling check is required whatever the user's box holds: on
// a section type that takes it by its mid-span moment (a stiffened plate) whose moment at
// mid-span hogs, in the combination analysed last.
bool LtbCheckRequired(const Model& m, const FamilyTraits& traits);

// The check as it runs (1 on): required, or as the user's box holds it on a section type
// that has the check.
int16_t LtbCheckUsed(const Model& m, const FamilyTraits& traits);

// The length factor k the check takes: the member's. Unticking the box stores a factor of its
// own (0.001) that no check can take: a check that runs while the box is off holding that
// factor (one that a plate requires) takes the factor of the user's length option where the
// member's support offers it, else the one choosing that support gives (the cantilever's free
// tip 2.0, 1.0 for the others): never a factor the support's buttons do not offer.
float LtbLengthFactorUsed(const MemberSettings& s, const FamilyTraits& traits);

// For its lifetime the member holds the factor of LtbLengthFactorUsed, which every step of
// the check reads from it; the user's factor is put back at its end, also after a fault.
class LtbLengthFactorScope {
public:
    LtbLengthFactorScope(Model& m, const FamilyTraits& traits);
    ~LtbLengthFactorScope();
    LtbLengthFactorScope(const LtbLengthFactorScope&) = delete;
    LtbLengthFactorScope& operator=(const LtbLengthFactorScope&) = delete;

private:
    MemberSettings& member_;
    float users_;
};

// The family's dimensions, then its properties, classes and resistances; a profile type
// without a family shows nothing.
void ShowSection(Model& m);

// The family's properties again, once the checks have run: the resistances that the checks
// take (the shear resistance of a web that may buckle) are shown as the checks took them.
void ShowCheckedProperties(Model& m);

// Empties the profile dialogs' values: the dialogs of the other section types show nothing of
// an earlier section or project; ShowSection then fills the current family's.
void ClearProfileDialogs(Model& m);

// Empties every profile dialog that holds a value, whichever family wrote it.
void ClearEveryProfileDialog(Model& m);

// Notes that the family of the member's profile type reaches the dialogs (so that the next
// ClearProfileDialogs empties its records).
void NoteFamilyReachesDialogs(Model& m);

}  // namespace velkona::CSection
