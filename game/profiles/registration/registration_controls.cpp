/*
 * Runs a prompt for a name, whose confirm button shows by its colour whether the text will do, and
 * a button that flips a global flag and shows its state. The prompt judges the text at each change
 * and again on confirming, then hands it to the callback.
 */
#include "game/profiles/registration/registration_controls.h"

#include <fmt/format.h>

#include "game/content/localization/localization_manager.h"
#include "game/foundation/alerts/alert_config.h"
#include "game/foundation/config/globals.h"
#include "game/profiles/registration/validators.h"
#include "platform/text/strings.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/text_input.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/label.h"

void NameInput::OnCreate() {
    nameField->onValueChanged.Subscribe(this, &NameInput::OnValueChanged);
    confirmButton->onClick.Subscribe(this, &NameInput::OnConfirm);
}

void NameInput::Initalize(const std::string& defaultText, Callback callback,
                          const std::string& alternateTitleTextPath) {
    callback_ = std::move(callback);
    nameField->SetText(defaultText);
    if (!alternateTitleTextPath.empty()) {
        const std::string pattern = LocalizationManager::GetTranslation(
            alternateTitleTextPath, LocalizationManager::GetLanguage());
        title->SetText(Strings::Fill(pattern, {defaultText}));
    }
    // Called by hand so that the button's colour fits the default text from the start, even if
    // setting the text raised no change.
    OnValueChanged();
}

// Only the colour changes: the button can still be pressed, and OnConfirm then shows the error
// that is dropped here.
void NameInput::OnValueChanged() {
    std::string error;
    const bool nameValid = NameValidator::NameIsValid(nameField->text(), error);
    confirmButton->image->SetColor(nameValid ? ValidColor : InvalidColor);
}

void NameInput::OnConfirm() {
    std::string error;
    if (!NameValidator::NameIsValid(nameField->text(), error)) {
        Tumo::UI::Alerts::AlertConfig("Generic.Alert.InvalidName", error)
            .AddButton("Generic.Alert.Confirm")
            .Show();
    } else if (const Callback callback = std::exchange(callback_, nullptr)) {
        // The member was emptied before this call, so a second press does nothing, and the
        // callback may itself call Initalize without its new callback being lost.
        callback(nameField->text());
    }
}

void ToggleCloudsavingButton::OnClick() {
    bool& enabled = Globals::webConstants().enabledDeviceVerification;
    enabled = !enabled;
    Show();
}

void ToggleCloudsavingButton::Show() {
    const bool enabled = Globals::webConstants().enabledDeviceVerification;
    label->SetText(fmt::format("Cloud\nsaving\n({})", enabled ? "enabled" : "disabled"));
}
