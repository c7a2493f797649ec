// The plate families as the driver and the section display reach them: each family's own
// section, the shared plate design, and the checks of every plate member.
#include <memory>

#include "profiles/plated/plates.h"

namespace velkona {

namespace {

class PlateFamily : public ProfileFamily {
public:
    explicit PlateFamily(int16_t code) : code_(code) {}
    FamilyTraits Traits() const override { return StandardTraits(code_); }
    void SectionCheck(Model& m) override { p51bas::SectionCheck(m); }
    void BucklingCheck(Model& m) override { p51bas::LtbCheck(m); }

private:
    int16_t code_;
};

class FlatBarPlate final : public PlateFamily {
public:
    FlatBarPlate() : PlateFamily(51) {}
    void SelectProfile(Model& m) override { p51bas::CalcProperties(m); }
    void CalcEffective(Model& m) override { p51bas::CalcEffective(m); }
    void CalcResistances(Model& m) override { p51bas::CalcResistances(m); }
};

// A plate with a flanged stiffener: its own section, the shared flanged-stiffener design.
class FlangedPlate final : public PlateFamily {
public:
    FlangedPlate(int16_t code, void (*properties)(Model&), int flangeStrips)
        : PlateFamily(code), properties_(properties), strips_(flangeStrips) {}
    void SelectProfile(Model& m) override { properties_(m); }
    void CalcEffective(Model& m) override { p52bas::CalcEffective(m, strips_); }
    void CalcResistances(Model& m) override { p52bas::CalcResistances(m); }

private:
    void (*properties_)(Model&);
    int strips_;
};

}  // namespace

void RegisterPlateFamilies(FamilyRegistry& registry) {
    registry.Register(51, std::make_shared<FlatBarPlate>());
    // One flange outstand for the welded angle, two for the T.
    registry.Register(53, std::make_shared<FlangedPlate>(53, &p53bas::CalcProperties, 1));
    registry.Register(56, std::make_shared<FlangedPlate>(56, &p56bas::CalcProperties, 2));
}

}  // namespace velkona
