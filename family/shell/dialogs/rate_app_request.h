#pragma once

#include "family/shell/dialogs/user_dialog_manager.h"

namespace Zevrin::Family::UserDialogSystem {

enum class RateAppDialogResult { RatingRequested, RateSkipped, FeedbackSkipped, FeedbackSubmitted };

namespace RateAppeDialogExtension {

/// Asks a parent to rate the app, in a dialog that can be cancelled.
inline Observable<RateAppDialogResult> RequestRateApp(UserDialogManager& manager) {
    return manager.Request<RateAppDialogResult>({.cancel = "X"});
}

}  // namespace RateAppeDialogExtension
}  // namespace Zevrin::Family::UserDialogSystem
