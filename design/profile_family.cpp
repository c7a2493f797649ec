#include "design/profile_family.h"

#include "design/csection.h"
#include "model/vberror.h"

namespace velkona {

void ProfileFamily::ClearDialogs(Model& m) { CSection::ClearEveryProfileDialog(m); }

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

std::vector<int16_t> FamilyRegistry::Codes() const {
    std::vector<int16_t> codes;
    for (const auto& [code, family] : families_)
        if (family) codes.push_back(code);
    return codes;
}

ProfileFamily& FamilyRegistry::Get(int16_t code) const {
    if (ProfileFamily* f = Find(code)) return *f;
    throw vb::VbError(vb::kInvalidArgument, "Profile type " + std::to_string(code) + " is not available. ");
}

FamilyTraits StandardTraits(int16_t code) { return TypeRules(code).traits; }

FamilyRegistry& Families() {
    static FamilyRegistry registry;
    static const bool filled = (RegisterStandardFamilies(registry), true);
    (void)filled;
    return registry;
}

}  // namespace velkona
