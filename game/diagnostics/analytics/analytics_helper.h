#pragma once

#include "platform/core/ref.h"
#include "services/analytics/analytics_client.h"

namespace Tumo::AnalyticsManagement {

/// The game's way to the analytics client.
class AnalyticsHelper final {
public:
    /// Empty until analytics have started and, unless that is overridden, a child has a profile.
    static Ref<AnalyticsClient> GetAPI(bool overrideAccountAndProfilesExists);
};

}  // namespace Tumo::AnalyticsManagement
