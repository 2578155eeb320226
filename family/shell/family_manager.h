#pragma once

#include <memory>

#include "platform/scene/behaviour.h"

class ILoginAccessController;
class IZevrinFamilyService;

namespace Zevrin::Profiles {
class IProfileManager;
}

/// The family framework's one lasting object, through which the game reaches its services.
class ZevrinFamilyManager final : public Behaviour {
public:
    std::shared_ptr<Zevrin::Profiles::IProfileManager> ProfileManager;
    std::shared_ptr<IZevrinFamilyService> Service;
    std::shared_ptr<ILoginAccessController> LoginAccessController;
};
