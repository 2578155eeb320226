#pragma once

#include <memory>
#include <string>

#include "platform/scene/behaviour.h"

class IAnalytics;
class IUserIdProvider;
namespace Zevrin::Profiles {
class IProfileManager;
}

/// Keeps the user property "profile_id" at the current child, for as long as it lasts.
class AnalyticsProfileIdSetter final : public Object {
public:
    AnalyticsProfileIdSetter(Zevrin::Profiles::IProfileManager& profileManager,
                             std::shared_ptr<IAnalytics> analytics);

    void Dispose() { EndLife(); }
};

/// Keeps the analytics user id at the account that was last signed in, for as long as it lasts.
class AnalyticsUserIdSetter final : public Object {
public:
    AnalyticsUserIdSetter(IUserIdProvider& provider, std::shared_ptr<IAnalytics> analytics);

    /// Passes over an empty id, and the device's anonymous one.
    void SetUserId(const std::string& userID);
    void Dispose() { EndLife(); }

private:
    std::shared_ptr<IAnalytics> analytics_;
};

/// Logs that a child was made or chosen in the profile menu on its object.
class GameProfileAnalyticsHandler final : public Behaviour {
private:
    void OnStart() override;
};
