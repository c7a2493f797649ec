// The rolled channel families as the driver and the section display reach them: each is its
// own row selection, list and dimension display over the channel effective section and the
// I-section core's resistances and checks.
#include <memory>

#include "design/cmember.h"
#include "design/isection.h"
#include "model/display/display.h"
#include "model/vberror.h"
#include "profiles/rolled/channels.h"
#include "profiles/rolled/rolled_i.h"

namespace velkona {

namespace {

class ChannelFamily : public ProfileFamily {
public:
    explicit ChannelFamily(int16_t code) : code_(code) {}
    // Channels design lateral-torsional buckling by the general case.
    FamilyTraits Traits() const override { return StandardTraits(code_); }
    void CalcEffective(Model& m) override { p16bas::CalcEffective(m); }
    void CalcResistances(Model& m) override { isection::CalcResistances(m); }
    void SectionCheck(Model& m) override {
        RefuseShiftedCentroid(m);
        isection::SectionCheck(m);
    }
    void BucklingCheck(Model& m) override { isection::BucklingCheck(m); }

private:
    // A class 4 channel in compression loses parts of its web and flange tips: the centroid
    // of what is left moves along y and the axial force bends it about z (NEd*eN, 6.2.9.3 and
    // 6.3.3). That moment is not designed for channels yet, so the calculation ends with the
    // cause rather than showing a resistance that leaves it out.
    static void RefuseShiftedCentroid(const Model& m) {
        if (m.analysis.NEd > 0 && m.design.ClassN == 4 && m.props.Aeff < m.props.Area)
            throw vb::VbError(vb::kInvalidArgument,
                              "A class 4 channel in compression (its centroid shifts) is not designed yet; "
                              "choose a stockier channel. ");
    }

    int16_t code_;
};

class UpeFamily final : public ChannelFamily {
public:
    UpeFamily() : ChannelFamily(5) {}
    void SelectProfile(Model& m) override { p05bas::SelectProfile(m); }
    void ShowDimensions(Model& m) override { p05bas::ShowDimensions(m); }
    void ShowProperties(Model& m) override { p01bas::ShowProperties(m, m.display->P05); }
    std::vector<std::string> FillList(const Model& m) const override { return p05bas::FillList(m); }
};

class UnpFamily final : public ChannelFamily {
public:
    UnpFamily() : ChannelFamily(16) {}
    void SelectProfile(Model& m) override { p16bas::SelectProfile(m); }
    void ShowDimensions(Model& m) override { p16bas::ShowDimensions(m); }
    void ShowProperties(Model& m) override { p01bas::ShowProperties(m, m.display->P16); }
    std::vector<std::string> FillList(const Model& m) const override { return p16bas::FillList(m); }
};

class BritishChannelFamily final : public ChannelFamily {
public:
    BritishChannelFamily() : ChannelFamily(103) {}
    void SelectProfile(Model& m) override { p103bas::SelectProfile(m); }
    void ShowDimensions(Model& m) override { p103bas::ShowDimensions(m); }
    void ShowProperties(Model& m) override { p103bas::ShowProperties(m); }
    std::vector<std::string> FillList(const Model& m) const override { return p103bas::FillList(m); }
};

}  // namespace

void RegisterChannelFamilies(FamilyRegistry& registry) {
    registry.Register(5, std::make_shared<UpeFamily>());
    registry.Register(16, std::make_shared<UnpFamily>());
    registry.Register(103, std::make_shared<BritishChannelFamily>());
}

}  // namespace velkona
