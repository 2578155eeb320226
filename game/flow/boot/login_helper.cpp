/*
 * Turns a sign-in error into an alert. Localized looks for known phrases in the server's text and
 * swaps the whole text for a translation; the result goes to the generic alert, which other code
 * can also call with its own text and a retry.
 */
#include "game/flow/boot/login_helper.h"

#include "game/content/localization/localization_manager.h"
#include "game/foundation/alerts/alert_config.h"
#include "platform/core/log.h"
#include "platform/text/strings.h"

namespace {

// Searched from the top, anywhere in the error, and the first hit wins: "Account locked, try
// later" gives the AccountLocked text. A phrase that contains another must stand above it.
constexpr std::pair<const char*, const char*> keysByPhrase[] = {
    {"Must be between 5 and 255 characters", "Introduction.Login.Error_1"},
    {"User does not exist.", "Introduction.Login.Error_1"},
    {"Wrong password", "Introduction.Login.Error_1"},
    {"Account locked,", "Introduction.Login.AccountLocked"},
    {"too many new password requests",
     "Introduction.Login.ForgotPassword.TooManyNewPasswordRequests.Description"},
    {"unable to send PIN", "Introduction.Login.ForgotPassword.PinSendFailed"},
    {"Request timeout", "Generic.Alert.NetworkTimeout"},
};

std::string Localized(const std::string& error) {
    if (error.empty()) return "Server did not respond";
    if (error == "NoInternet")
        return LocalizationManager::GetTranslation("Generic.Alert.LanguagePack.NoInternet");
    for (const auto& [phrase, key] : keysByPhrase) {
        if (Strings::Contains(error, phrase)) return LocalizationManager::GetTranslation(key);
    }
    // Unknown errors are shown just as they came, and logged so that the missing phrase can be
    // found.
    Log::Error("No localized error for: \"{}\" exsists!", error);
    return error;
}

}  // namespace

void LoginHelper::DisplayLoginError(const std::string& loginError) {
    DisplayGenericError(Localized(loginError));
}

void LoginHelper::DisplayGenericError(const std::string& localizedError,
                                      std::function<void()> onRetry) {
    Tumo::UI::Alerts::AlertConfig alert("Generic.Alert.Error", localizedError);
    // Retry is offered only with something to run; a login error gets Cancel alone.
    if (onRetry) alert.AddButton("Generic.Alert.Retry", std::move(onRetry));
    alert.AddButton("Generic.Alert.Cancel").Show();
}
