#pragma once
// The profile family interface: the one seam between the calculation driver (and the section
// display) and the thirty-one profile types. Every family implements it in its own module
// (a family may call another family's routine for one of its roles), and one registry maps
// each profile type code to the family that serves it. The dispatchers call only the
// registry, so a family is added without touching them: it is registered in
// RegisterStandardFamilies (profiles/register_families.cpp).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/model.h"
#include "model/profile_type_table.h"

namespace velkona {

// The traits of the program's section types by profile type code, from the table of rules
// by type (model/profile_type_table.h): what each family returns from Traits(). Codes
// without a section type get the defaults.
FamilyTraits StandardTraits(int16_t code);

class ProfileFamily {
public:
    virtual ~ProfileFamily() = default;

    virtual FamilyTraits Traits() const { return {}; }

    // The family's first routine: SelectProfile for the table families (the chosen row into
    // the section geometry and properties), CalcProperties for the dimensioned families (the
    // properties from the typed dimensions). Sets the governing thickness SecTmax, the
    // figure outline and the designation. A table row outside the table is a fault.
    virtual void SelectProfile(Model& m) = 0;
    // Class 4 effective section (Aeff and effective moduli); families without one do nothing.
    virtual void CalcEffective(Model&) {}
    // Classes and design resistances (including NRkM1, MyRkM1, MzRkM1).
    virtual void CalcResistances(Model& m) = 0;
    // Cross-section checks at every station: the section lines and SectionIRMax.
    virtual void SectionCheck(Model& m) = 0;
    // Member check: BucklingCheck (6.3.1, 6.3.3) or LtbCheck (6.3.2) of the family; writes
    // the member lines and MemberIRMax, and sets CalcError when the axial force reaches a
    // critical force. Families without a member check do nothing.
    virtual void BucklingCheck(Model&) {}
    // The dimensions, then the properties, classes and resistances, into the family's
    // profile dialog's display record.
    virtual void ShowDimensions(Model&) {}
    virtual void ShowProperties(Model&) {}
    // The entries of the family dialog's list (table families: one designation per row).
    virtual std::vector<std::string> FillList(const Model&) const { return {}; }
    // Empties the dialog records that this family's routines write. A family that does not
    // say which ones they are empties every profile dialog that holds a value.
    virtual void ClearDialogs(Model& m);
};

class FamilyRegistry {
public:
    // Registers `family` for `code`, replacing what was there; returns what was there.
    std::shared_ptr<ProfileFamily> Register(int16_t code, std::shared_ptr<ProfileFamily> family);
    // The family of `code`, or nullptr when none is registered.
    ProfileFamily* Find(int16_t code) const;
    // The family of `code`; raises VbError with a cause for the user when none serves it
    // (a code from an old or damaged project file, or a family not yet available).
    ProfileFamily& Get(int16_t code) const;
    // The codes with a registered family, ascending.
    std::vector<int16_t> Codes() const;

    // The limits of the dimensions the user types (the dimension boxes' limits), which the
    // families own: registered with them, so that the calculation checks a section from a
    // file against its boxes without knowing the families.
    using DimensionCheck = void (*)(const Model&);
    void SetDimensionCheck(DimensionCheck check) { dimensionCheck_ = check; }
    // Ends the calculation (VbError) with a cause that names the dimension when one of the
    // member's dimensions is beyond its limit; does nothing when no check is registered.
    void CheckDimensions(const Model& m) const {
        if (dimensionCheck_) dimensionCheck_(m);
    }

private:
    std::map<int16_t, std::shared_ptr<ProfileFamily>> families_;
    DimensionCheck dimensionCheck_ = nullptr;
};

// The program's registry, filled on first use by RegisterStandardFamilies.
FamilyRegistry& Families();

// Registers every family of the program and the limits of their dimensions
// (profiles/register_families.cpp).
void RegisterStandardFamilies(FamilyRegistry& registry);

// Registers a family for a code for the life of a scope (tests' stand-ins), then restores
// what was registered before.
class ScopedFamily {
public:
    ScopedFamily(int16_t code, std::shared_ptr<ProfileFamily> family)
        : code_(code), previous_(Families().Register(code, std::move(family))) {}
    ~ScopedFamily() { Families().Register(code_, previous_); }
    ScopedFamily(const ScopedFamily&) = delete;
    ScopedFamily& operator=(const ScopedFamily&) = delete;

private:
    int16_t code_;
    std::shared_ptr<ProfileFamily> previous_;
};

}  // namespace velkona
