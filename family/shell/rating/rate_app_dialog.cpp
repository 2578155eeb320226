/*
 * Builds a dialog of two panels and turns a parent's clicks into analytics events and one result.
 * The rating panel comes first: yes asks for the store's review and answers, while no swaps in the
 * feedback panel. Submitting there sends the text with details of the app and device. Where
 * feedback cannot be sent, no ends the dialog at once. Finish is the shared exit of the close
 * buttons, the submission and that shortcut.
 */
#include "family/shell/rating/rate_app_dialog.h"

#include "family/accounts/access/login_access.h"
#include "family/shell/dialogs/dialog_frame.h"
#include "family/shell/family_manager.h"
#include "family/shell/localization/localize_text.h"
#include "family/shell/rating/rate_app_manager.h"
#include "platform/async/delayed_call.h"
#include "platform/device/device.h"
#include "platform/tween/tween.h"
#include "services/analytics/analytics.h"
#include "services/reports/diagnostic_report_builder.h"

namespace Zevrin::Family::UserDialogSystem {

namespace {

constexpr float portraitHeight = 170;
constexpr float buttonWidth = 260;
constexpr float fieldHeight = 220;
constexpr int longestReview = 2000;
constexpr float formStartScale = 0.85f;
constexpr float formSeconds = 0.25f;

void Report(const std::string& event) {
    ZevrinFamilyManager::Instance->Analytics->LogEvent(event);
}

// Gathers the review, the app's identity and the device's metadata into one form. The user ID is
// added only when there is one, so the field is absent rather than blank.
SlackMessageSender::Fields FeedbackForm(const std::string& review) {
    SlackMessageSender::Fields form{{"review", review},
                                    {"app", Device::app().identifier},
                                    {"appVersion", Device::app().version}};
    for (auto& [name, value] : DeviceMetadata()) form.Set(name, std::move(value));
    const std::string user = ZevrinFamilyManager::Instance->LoginAccessController->CurrentUserID();
    if (!user.empty()) form.Set("zUserID", user);
    return form;
}

}  // namespace

void RateAppDialog::Build(Ref<SceneObject> root) {
    DialogFrame frame(root);
    const auto dialog = root->Add<RateAppDialog>();

    // Kept now, because frame.panel is pointed at the second panel further down.
    dialog->ratePanel_ = frame.panel->sceneObject();
    AddImage(frame.panel, "Troll", Place::Wide(portraitHeight),
             {.sprite = "troll/portraits/cheering", .preservesAspect = true});
    // Remembered so that OnRequestSubscribed can put an app's own question in place of this
    // general one.
    dialog->messageLocalizeText_ =
        Localized(frame.AddHeading(), "enjoying_long_question")->Get<LocalizeText>();
    const auto buttons = AddRow(frame.panel, "Buttons", Place::Wide(), {.spacing = 20});
    const Place place = Place::Sized(buttonWidth, 0);
    dialog->noButton_ =
        Localized(AddTextButton(buttons, "No", place, {.color = Theme::sand}), "no");
    dialog->yesButton_ = Localized(AddTextButton(buttons, "Yes", place), "yes");
    dialog->closeButtonRatePanel_ = frame.AddCloseButton();

    // Redirects the frame, so that the heading and close button added from here on land in the
    // feedback panel.
    frame.panel = AddColumnPanel(root, "FeedbackPanel", Place::Center({DialogFrame::width, 0}));
    dialog->feedbackPanel_ = frame.panel->sceneObject();
    Localized(frame.AddHeading(), "rate_feedback_title");
    dialog->inputField_ = AddTextField(frame.panel, "Review", Place::Wide(fieldHeight),
                                       {.characterLimit = longestReview, .multiLine = true});
    Localized(dialog->inputField_->placeholder, "rate_feedback_placeholder");
    dialog->submitButton_ =
        Localized(AddTextButton(frame.panel, "Submit", place), "rate_feedback_submit");
    dialog->closeButtonFeedbackPanel_ = frame.AddCloseButton();
    // Starts hidden. ShowForm also reads this state to tell whether the form is already open.
    dialog->feedbackPanel_->SetActive(false);
}

void RateAppDialog::OnRequestSubscribed(const UserDialogParameters&) {
    using enum RateAppDialogResult;
    OnClick(yesButton_, [this] { RequestReview(); });
    OnClick(noButton_, [this] { ShowForm(); });
    OnClick(submitButton_, [this] { Submit(); });
    // The two close buttons answer differently, RateSkipped here and FeedbackSkipped on the form,
    // so the caller can tell how far the parent went.
    OnClick(closeButtonRatePanel_, [this] { Finish("Rate Dialog Closed", RateSkipped); });
    OnClick(closeButtonFeedbackPanel_,
            [this] { Finish("Rate Dialog Closed Negative Feedback", FeedbackSkipped); });

    // Apps with this prefix have a question of their own, looked up by the full identifier:
    // com.zevrin.example would use enjoying_long_question_com.zevrin.example. Others keep the
    // heading from Build.
    if (const std::string& app = Device::app().identifier; app.starts_with("com.zevrin"))
        messageLocalizeText_->SetStringReference(FamilyText("enjoying_long_question_" + app));
    Report("Rate Dialog Question Shown");
}

void RateAppDialog::OnUpdate() {
    UserDialog::OnUpdate();
    // Checked at every update, so the button follows the typing and an empty review cannot be
    // submitted by a click.
    submitButton_->SetInteractable(!inputField_->text().empty());
}

// The result says that a review was requested, not that the parent wrote one.
void RateAppDialog::RequestReview() {
    Report("Rate Dialog Request Review");
    SceneObject::FindAny<RateAppManager>()->RequestInAppRateDialog();
    Answer(RateAppDialogResult::RatingRequested);
}

// Both the No button and the back key lead here, so it can run with the form already open. It then
// gives the field its focus back and stops before the swap of panels.
void RateAppDialog::ShowForm() {
    // With nobody to read it, a form would only swallow what a parent writes.
    if (!RateAppManager::CanSendFeedback())
        return Finish("Rate Dialog Closed Negative Feedback", RateAppDialogResult::FeedbackSkipped);
    Report("Rate Dialog Negative Feedback Input Box Shown");
    // Afterwards, since the back key also ends a field's editing.
    CallAfter(this, 0, [this] { inputField_->Focus(); });
    if (feedbackPanel_->activeSelf()) return;
    ratePanel_->SetActive(false);
    feedbackPanel_->SetActive(true);
    // Grows the form from 0.85 to full size in a quarter of a second; OutBack goes slightly past 1
    // before it settles.
    Tween::Scale(feedbackPanel_, 1, formSeconds).From(Vec3(formStartScale)).SetEase(Ease::OutBack);
}

// Nothing here waits for the message to arrive, so FeedbackSubmitted means that it was handed
// over, not that it was delivered.
void RateAppDialog::Submit() {
    SceneObject::FindAny<RateAppManager>()->SendUserFeedbackToSlackChannel(
        FeedbackForm(inputField_->text()));
    Finish("Rate Dialog Submit Negative Feedback", RateAppDialogResult::FeedbackSubmitted);
}

// Pairs an event with the answer that ends the request. RequestReview does the same by hand,
// because the store request has to go between the two.
void RateAppDialog::Finish(const std::string& event, RateAppDialogResult result) {
    Report(event);
    Answer(result);
}

}  // namespace Zevrin::Family::UserDialogSystem
