/*
 * Routes the two outcomes of the rate dialog through the family manager singleton: the store's own
 * review, or a message to the feedback relay. The two checks put up with a missing manager, and
 * the second with a missing sender. The two actions dereference both outright, so a caller has to
 * ask the matching check first.
 */
#include "family/shell/rating/rate_app_manager.h"

#include "family/shell/core/product_settings.h"
#include "family/shell/family_manager.h"
#include "platform/core/enum_names.h"
#include "platform/core/log.h"
#include "services/analytics/analytics_helper.h"

bool RateAppManager::CanRequestReview() {
    const auto family = ZevrinFamilyManager::Instance;
    return family && family->Settings->store.CanRequestReview();
}

bool RateAppManager::CanSendFeedback() {
    const auto family = ZevrinFamilyManager::Instance;
    return family && family->SlackMessageSender && family->SlackMessageSender->CanSend();
}

void RateAppManager::RequestInAppRateDialog() {
    const auto error = ZevrinFamilyManager::Instance->Settings->store.RequestReview();
    if (error == AppStore::ReviewError::NoError) return;
    Quillnest::Analytics::AnalyticsHelper::LogEvent("Rate Dialog Error Requesting Review");
    Log::Error("RateAppManager.OnShowInAppRateDialogRequestError error:{}", EnumName(error));
}

void RateAppManager::SendUserFeedbackToSlackChannel(const SlackMessageSender::Fields& parameters) {
    // The empty handler passes over the reply, which SlackMessageSender has already logged; only a
    // failure is dealt with here.
    ZevrinFamilyManager::Instance->SlackMessageSender->SendMessage(parameters)
        .Subscribe(this, {}, [](const std::exception_ptr& error) {
            Log::Error("RateAppManager.SendUserFeedbackToSlackChannel exception:{}",
                       Errors::Describe(error));
        });
}
