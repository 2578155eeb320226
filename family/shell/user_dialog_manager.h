#pragma once

#include <map>
#include <string>

#include "platform/async/observable.h"

enum class RateAppDialogResult { RatingRequested, RateSkipped, FeedbackSkipped, FeedbackSubmitted };

/// The dialogs that the framework shows a parent on the game's behalf.
class IUserDialogManager {
public:
    virtual ~IUserDialogManager() = default;

    /// Answers once. The parameters replace the dialog's texts, by name.
    virtual Observable<RateAppDialogResult> RequestRateApp(
        std::map<std::string, std::string> parameters) = 0;
};
