#pragma once

#include "family/shell/rating/slack_message_sender.h"
#include "platform/scene/behaviour.h"

/// Carries out what a parent has chosen in the rate dialog. It outlasts the dialog and its scene.
class RateAppManager final : public Behaviour {
public:
    /// Failures of these two are only logged.
    void RequestInAppRateDialog();
    void SendUserFeedbackToSlackChannel(const SlackMessageSender::Fields& parameters);
};
