// The families of the program, one registration per profile type code. The calculation
// driver and the section display reach the families only through this registry.
#include "design/profile_family.h"
#include "profiles/hollow/hollow.h"
#include "profiles/plated/hsq.h"
#include "profiles/rolled/channels.h"
#include "profiles/rolled/rolled_i.h"

namespace velkona {

void RegisterStandardFamilies(FamilyRegistry& registry) {
    RegisterRolledIFamilies(registry);
    RegisterChannelFamilies(registry);
    RegisterHollowFamilies(registry);
    RegisterHsqFamilies(registry);
}

}  // namespace velkona
