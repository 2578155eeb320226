/*
 * Runs the life of one request in a dialog. Begin fills in the texts and ties the request to its
 * subscription; when that ends, by an answer or by being dropped, End unhooks the buttons and
 * tells the subclass.
 */
#include "family/shell/dialogs/user_dialog.h"

#include <utility>

#include "platform/input/input.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/label.h"

namespace Zevrin::Family::UserDialogSystem {

void UserDialogBase::Dispose() {
    // Ending the request comes first, so End has run before the dialog hides.
    request_.Dispose();
    SetVisible(false);
}

void UserDialogBase::OnClick(const Ref<Button>& button, std::function<void()> action) {
    button->onClick.Subscribe(this, std::move(action));
    buttons_.push_back(button);
}

void UserDialogBase::OnStart() {
    // Read before Initialize(false) sets the view to hidden; showing it afterwards lets it fade
    // in.
    const bool wanted = visible();
    Initialize(false);
    if (wanted) SetVisible(true);
}

void UserDialogBase::OnUpdate() {
    if (isWaitingForUser_ && Input::WasPressed(KeyCode::Escape)) OnRequestEscaped();
}

void UserDialogBase::Begin(const UserDialogParameters& parameters, const Disposable& subscription) {
    isWaitingForUser_ = true;
    cancellable_ = parameters.cancel.has_value();
    if (title) {
        title->sceneObject()->SetActive(parameters.title.has_value());
        if (parameters.title) title->SetText(*parameters.title);
    }
    if (message && parameters.message) message->SetText(*parameters.message);

    request_ = subscription.EndWith(this);
    request_.Add(Disposable([self = Ref<UserDialogBase>(this)] {
        if (self) self->End();
    }));
}

void UserDialogBase::End() {
    isWaitingForUser_ = false;
    for (const Ref<Button>& button : std::exchange(buttons_, {})) {
        // Without this, a button would still run the action of a finished request during the next
        // one.
        if (button) button->onClick.Unsubscribe(this);
    }
    OnRequestDisposed();
}

}  // namespace Zevrin::Family::UserDialogSystem
