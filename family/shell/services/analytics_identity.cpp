/*
 * Ties analytics to who is playing and who is signed in. The two setters report the present value
 * in their constructors and then subscribe to changes, while the handler subscribes to the profile
 * menu once its object starts.
 */
#include "family/shell/services/analytics_identity.h"

#include "family/accounts/session/session_providers.h"
#include "family/profiles/menu/game_profile_management_view_controller.h"
#include "family/profiles/model/profile_manager.h"
#include "family/shell/family_manager.h"
#include "services/analytics/analytics.h"

AnalyticsProfileIdSetter::AnalyticsProfileIdSetter(
    Zevrin::Profiles::IProfileManager& profileManager, std::shared_ptr<IAnalytics> analytics) {
    // The lambda holds its own shared pointer, since this class has no field to keep analytics
    // alive for the later calls.
    const auto report = [analytics](const Zevrin::Profiles::ProfilePtr& child) {
        analytics->SetUserProperty("profile_id", child ? child->id() : "not_set");
    };
    // Reported at once, because the subscription only brings later selections.
    report(profileManager.current());
    profileManager.onSelected().Subscribe(this, report);
}

AnalyticsUserIdSetter::AnalyticsUserIdSetter(IUserIdProvider& provider,
                                             std::shared_ptr<IAnalytics> analytics)
    : analytics_(std::move(analytics)) {
    SetUserId(provider.GetUserIdOrDefault());
    provider.onUserIdModified.Subscribe(this, &AnalyticsUserIdSetter::SetUserId);
}

void AnalyticsUserIdSetter::SetUserId(const std::string& userID) {
    // A skipped id leaves the earlier one standing: after "42", neither "" nor "auto_7" changes
    // what analytics holds.
    if (!userID.empty() && !userID.starts_with("auto_")) analytics_->SetUserID(userID);
}

void GameProfileAnalyticsHandler::OnStart() {
    const auto& family = ZevrinFamilyManager::Instance;
    if (!family || !family->Analytics) return;
    const auto analytics = family->Analytics;
    const auto menu = Get<ZevrinFamily::Profiles::GameProfileManagementViewController>();
    menu->onProfileCreated.Subscribe(this, [analytics] { analytics->LogEvent("Create Profile"); });
    menu->onProfileLaunched.Subscribe(this, [analytics] { analytics->LogEvent("Choose Profile"); });
}
