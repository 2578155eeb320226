/*
 * Hands on the services layer's client, and holds it back while no profile exists unless the
 * caller overrides that, so that callers need test one reference only.
 */
#include "game/diagnostics/analytics/analytics_helper.h"

#include "game/save/save_manager.h"
#include "services/analytics/analytics_helper.h"

namespace Tumo::AnalyticsManagement {

Ref<AnalyticsClient> AnalyticsHelper::GetAPI(bool overrideAccountAndProfilesExists) {
    const auto client = Quillnest::Analytics::AnalyticsHelper::api();
    if (client && (overrideAccountAndProfilesExists || SaveManager::ProfilesExist())) return client;
    return {};
}

}  // namespace Tumo::AnalyticsManagement
