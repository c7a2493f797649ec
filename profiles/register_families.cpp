// The families of the program, one registration per profile type code. The calculation
// driver and the section display reach the families only through this registry.
#include "design/profile_family.h"
#include "profiles/angles/angles.h"
#include "profiles/dimension_limits.h"
#include "profiles/hollow/hollow.h"
#include "profiles/plated/hsq.h"
#include "profiles/plated/plates.h"
#include "profiles/rolled/channels.h"
#include "profiles/rolled/rolled_i.h"
#include "profiles/plated/tee_section.h"
#include "profiles/welded/general_profile.h"
#include "profiles/welded/welded_i.h"
#include "profiles/welded/box_unequal.h"
#include "profiles/hollow/tube.h"
#include "profiles/bars/flat_bar.h"
#include "profiles/welded/welded_box.h"

namespace velkona {

void RegisterStandardFamilies(FamilyRegistry& registry) {
    RegisterRolledIFamilies(registry);
    RegisterChannelFamilies(registry);
    RegisterHollowFamilies(registry);
    RegisterHsqFamilies(registry);
    RegisterGeneralProfile(registry);
    RegisterTeeSection(registry);
    RegisterWeldedIFamilies(registry);
    RegisterPlateFamilies(registry);
    RegisterBoxUnequalFamily(registry);
    RegisterTube(registry);
    RegisterFlatBar(registry);
    RegisterWeldedBox(registry);
    RegisterAngleFamilies(registry);
    registry.SetDimensionCheck(&limits::CheckDimensions);
}

}  // namespace velkona
