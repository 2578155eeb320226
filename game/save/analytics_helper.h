#pragma once

#include "platform/core/ref.h"
#include "platform/core/static.h"
#include "services/analytics/analytics_client.h"

namespace Tumo::AnalyticsManagement {

/// The game's way to the analytics client, which it starts with a key of its own.
class AnalyticsHelper final {
public:
    /// May be called again at any time. A failure is only logged.
    static void InitAnalytics();
    static bool IsInitialized() { return *isInitialized_; }

    /// Empty until analytics have started and, unless that is overridden, a child has a profile.
    static Ref<AnalyticsClient> GetAPI(bool overrideAccountAndProfilesExists);
    static bool MayLogAnalytics(bool overrideAccountAndProfilesExists);

private:
    static void ContinueInit();
    static void SetUserProperties();

    static inline Ref<AnalyticsClient> sdkInstance_;
    static inline Static<bool> isInitialized_;
};

}  // namespace Tumo::AnalyticsManagement
