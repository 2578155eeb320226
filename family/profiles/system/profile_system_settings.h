#pragma once

#include <string>

#include "platform/storage/json_fwd.h"

namespace ZevrinFamily::Profiles {

/// Where the children's saves are kept: "profiles" in the settings file. Each is the base address
/// of an environment's cloud storage grant service. As shipped there are none.
struct ProfileSystemSettings {
    /// Also that of the QA environment.
    std::string cloudStorageProduction;
    std::string cloudStorageDev;
    std::string cloudStorageStaging;
    bool syncDebugEnabled = false;

    void Describe(JsonFields& f);
};

}  // namespace ZevrinFamily::Profiles
