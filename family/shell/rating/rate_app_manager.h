#pragma once

#include "family/shell/rating/slack_message_sender.h"
#include "platform/scene/behaviour.h"

/// Carries out what a parent has chosen in the rate dialog. It outlasts the dialog and its scene.
class RateAppManager final : public Behaviour {
public:
    /// Whether the store's review is there to hand a parent over to.
    static bool CanRequestReview();
    /// Whether the relay is there to take what a parent writes.
    static bool CanSendFeedback();
    /// Whether either answer would lead anywhere, without which the question is not worth asking.
    static bool CanTakeAnswer() { return CanRequestReview() || CanSendFeedback(); }

    /// Failures of these two are only logged.
    void RequestInAppRateDialog();
    void SendUserFeedbackToSlackChannel(const SlackMessageSender::Fields& parameters);
};
