/*
 * Builds the dialog that answers with a bool and fits it to each request. Build creates the parts
 * once and stores them. When a request is subscribed, the base class first fills in title and
 * message, then OnRequestSubscribed sets captions, shows or hides the optional parts and wires the
 * buttons. The Request functions at the end only translate their arguments into parameters, and
 * the answer type bool selects the provider.
 */
#include "family/shell/dialogs/user_choice_dialog.h"

#include "family/shell/dialogs/dialog_frame.h"
#include "services/views/spinners/spinner_templates.h"
#include "services/views/spinners/spinner_view.h"

namespace Zevrin::Family::UserDialogSystem {

namespace {

constexpr float buttonSpacing = 20;
constexpr float progressSize = 64;

void SetCaption(const Ref<Button>& button, const std::string& text) {
    // Inactive objects are searched too, so a caption can be set while the button or something
    // above it is hidden.
    button->sceneObject()->GetInChildren<Label>(Inactive::Include)->SetText(text);
}

}  // namespace

void UserChoiceDialog::Build(Ref<SceneObject> root) {
    using namespace Quillnest::Views::Spinners;
    const DialogFrame frame(root);
    const auto dialog = root->Add<UserChoiceDialog>();
    dialog->overlayButton_ = frame.overlayButton;
    dialog->title = frame.AddHeading();
    dialog->message = frame.AddText("Message");

    // Request by request this holder is switched on or off, and the spinner inside follows it.
    dialog->progress_ =
        AddRect(frame.panel, "Progress", Place::Sized(progressSize, progressSize))->sceneObject();
    const auto dots = dialog->progress_->AddChild("Spinner");
    BuildSmallSpinner(dots);
    // Nothing here shows the spinner later, so it must not start out invisible.
    dots->Get<SpinnerView>()->invisibleOnStart = false;
    dialog->progress_->SetActive(false);

    // The panel stacks its parts in the order they are added, which puts this row below the
    // message and the progress.
    const auto buttons = AddRow(frame.panel, "Buttons", Place::Wide(), {.spacing = buttonSpacing});
    dialog->cancelButton_ = AddTextButton(buttons, "Cancel", {}, {.color = Theme::sand});
    dialog->okButton_ = AddTextButton(buttons, "Ok", {});
    dialog->closeButton_ = frame.AddCloseButton();
}

void UserChoiceDialog::OnRequestSubscribed(const UserDialogParameters& parameters) {
    // Checked before any button is wired, because the confirming button is the one part that every
    // request has.
    if (!parameters.ok) throw ArgumentError("A choice dialog needs a text for \"ok\"");
    SetCaption(okButton_, *parameters.ok);
    AnswerOnClick(okButton_, true);

    // Set in both directions, so a request without `cancel` also hides a button that an earlier
    // one had shown. Begin has derived cancellable() from `cancel`, which is why the text may be
    // read below.
    cancelButton_->sceneObject()->SetActive(cancellable());
    if (cancellable()) {
        SetCaption(cancelButton_, *parameters.cancel);
        AnswerOnClick(cancelButton_, false);
    }

    closeButton_->sceneObject()->SetActive(parameters.closeButton);
    overlayButton_->SetInteractable(cancellable() || parameters.closeButton);
    // Both answer false, just as the cancel button does, so the requester cannot tell the three
    // apart.
    if (parameters.closeButton) {
        AnswerOnClick(closeButton_, false);
        AnswerOnClick(overlayButton_, false);
    }
    progress_->SetActive(parameters.progress);
}

inline namespace UserChoiceDialogExtension {

Observable<bool> RequestChoice(UserDialogManager& manager, std::string title, std::string message,
                               std::string ok, std::optional<std::string> cancel, bool progress) {
    return manager.Request<bool>(
        {.title = title, .message = message, .ok = ok, .cancel = cancel, .progress = progress});
}

Observable<bool> RequestAlert(UserDialogManager& manager, std::string title, std::string message,
                              std::string ok) {
    return manager.Request<bool>({.title = title, .message = message, .ok = ok});
}

Observable<bool> RequestAlert(UserDialogManager& manager, std::string message, std::string ok) {
    // Leaving out the title makes Begin hide its label, so the panel shows no empty heading.
    return manager.Request<bool>({.message = message, .ok = ok});
}

Observable<bool> RequestCancellableAlert(UserDialogManager& manager, std::string message,
                                         std::string ok) {
    return manager.Request<bool>({.message = message, .ok = ok, .closeButton = true});
}

}  // namespace UserChoiceDialogExtension

}  // namespace Zevrin::Family::UserDialogSystem
