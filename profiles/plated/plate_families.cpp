// The plate families as the driver and the section display reach them: each family's own
// section, the shared plate design, and the checks of every plate member.
#include <memory>

#include "model/defaults.h"
#include "profiles/plated/plates.h"

namespace velkona {

namespace {

class PlateFamily : public ProfileFamily {
public:
    explicit PlateFamily(int16_t code) : code_(code) {}
    FamilyTraits Traits() const override { return StandardTraits(code_); }
    void SectionCheck(Model& m) override { p51bas::SectionCheck(m); }
    void BucklingCheck(Model& m) override { p51bas::LtbCheck(m); }
    void ShowDimensions(Model& m) override { plated::ShowDimensions(m, code_); }
    void ShowProperties(Model& m) override { plated::ShowProperties(m, code_); }
    void ClearDialogs(Model& m) override { ResetToDefaults(plated::DialogOf(m, code_)); }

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
    using List = std::vector<std::string> (*)(const Model&);
    FlangedPlate(int16_t code, void (*properties)(Model&), int flangeStrips, List list = nullptr)
        : PlateFamily(code), properties_(properties), strips_(flangeStrips), list_(list) {}
    std::vector<std::string> FillList(const Model& m) const override { return list_ ? list_(m) : std::vector<std::string>{}; }
    void SelectProfile(Model& m) override { properties_(m); }
    void CalcEffective(Model& m) override { p52bas::CalcEffective(m, strips_); }
    void CalcResistances(Model& m) override { p52bas::CalcResistances(m); }

private:
    void (*properties_)(Model&);
    int strips_;
    List list_;
};

}  // namespace

void RegisterPlateFamilies(FamilyRegistry& registry) {
    // One flange outstand for the angles and the bulb, two for the T.
    registry.Register(51, std::make_shared<FlatBarPlate>());
    registry.Register(52, std::make_shared<FlangedPlate>(52, &p52bas::CalcProperties, 1, &p52bas::FillList));
    registry.Register(54, std::make_shared<FlangedPlate>(54, &p54bas::CalcProperties, 1, &p54bas::FillList));
    registry.Register(53, std::make_shared<FlangedPlate>(53, &p53bas::CalcProperties, 1));
    registry.Register(56, std::make_shared<FlangedPlate>(56, &p56bas::CalcProperties, 2));
}

}  // namespace velkona
