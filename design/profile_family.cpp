#include "design/profile_family.h"

#include "design/profile_types.h"
#include "model/vberror.h"

namespace velkona {

std::shared_ptr<ProfileFamily> FamilyRegistry::Register(int16_t code, std::shared_ptr<ProfileFamily> family) {
    auto it = families_.find(code);
    std::shared_ptr<ProfileFamily> previous = it == families_.end() ? nullptr : it->second;
    if (family)
        families_[code] = std::move(family);
    else if (it != families_.end())
        families_.erase(it);
    return previous;
}

ProfileFamily* FamilyRegistry::Find(int16_t code) const {
    auto it = families_.find(code);
    return it == families_.end() ? nullptr : it->second.get();
}

ProfileFamily& FamilyRegistry::Get(int16_t code) const {
    if (ProfileFamily* f = Find(code)) return *f;
    throw vb::VbError(vb::kInvalidArgument, "Profile type " + std::to_string(code) + " is not available. ");
}

FamilyTraits StandardTraits(int16_t code) {
    FamilyTraits t;
    const bool hollow = IsHollow(code);
    const bool angle = IsAngle(code);
    const bool hsq = code == 24 || code == 25;
    const bool plate = code >= 51 && code <= 56;
    if (hollow || angle || hsq || code == 26 || code == 27) {
        t.lateralTorsionalBuckling = false;
        t.torsionSusceptible = false;
    }
    if (IsChannel(code)) t.generalCaseLtbOnly = true;
    if (hsq || code == 27 || plate) t.carriesAxialForce = false;
    if (hsq || plate) t.zeroAxialForceInChecks = true;
    if (angle || code == 26 || code == 28 || code == 31) t.memberCheckNeedsCompression = true;
    return t;
}

FamilyRegistry& Families() {
    static FamilyRegistry registry;
    static const bool filled = (RegisterStandardFamilies(registry), true);
    (void)filled;
    return registry;
}

}  // namespace velkona
