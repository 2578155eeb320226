#pragma once

#include "family/shell/dialogs/rate_app_request.h"
#include "family/shell/dialogs/user_dialog.h"
#include "family/shell/dialogs/user_dialog_provider.h"

class LocalizeText;
class TextInput;

namespace Zevrin::Family::UserDialogSystem {

/// Asks a parent whether the app is enjoyed. Yes leads to the store's review; no, or the back key,
/// to a form for saying why, if there is a relay to send that to. It needs a RateAppManager.
class RateAppDialog final : public UserDialog<RateAppDialogResult> {
public:
    static constexpr const char* templatePath = "Dialogs/RateApp";
    static void Build(Ref<SceneObject> root);

private:
    void OnRequestSubscribed(const UserDialogParameters& parameters) override;
    void OnRequestEscaped() override { ShowForm(); }
    void OnUpdate() override;

    void RequestReview();
    void ShowForm();
    void Submit();
    void Finish(const std::string& event, RateAppDialogResult result);

    Ref<SceneObject> ratePanel_;
    Ref<LocalizeText> messageLocalizeText_;
    Ref<Button> yesButton_;
    Ref<Button> noButton_;
    Ref<Button> closeButtonRatePanel_;

    Ref<SceneObject> feedbackPanel_;
    Ref<TextInput> inputField_;
    Ref<Button> submitButton_;
    Ref<Button> closeButtonFeedbackPanel_;
};

class RateAppDialogProvider final : public UserDialogProvider<RateAppDialogResult> {
public:
    RateAppDialogProvider() : UserDialogProvider(RateAppDialog::templatePath) {}
};

}  // namespace Zevrin::Family::UserDialogSystem
