/*
 * Ties each setting to a JSON field of the same name, so renaming one here breaks settings files
 * already written.
 */
#include "family/profiles/system/profile_system_settings.h"

#include "platform/storage/json.h"

namespace ZevrinFamily::Profiles {

void ProfileSystemSettings::Describe(JsonFields& f) {
    f("cloudStorageProduction", cloudStorageProduction);
    f("cloudStorageDev", cloudStorageDev);
    f("cloudStorageStaging", cloudStorageStaging);
    f("syncDebugEnabled", syncDebugEnabled);
}

}  // namespace ZevrinFamily::Profiles
