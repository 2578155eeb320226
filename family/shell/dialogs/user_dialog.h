#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/observable.h"
#include "services/views/view.h"

class Button;
class Label;

namespace Zevrin::Family::UserDialogSystem {

/// What a request says about its dialog. Each kind of dialog reads what concerns it.
struct UserDialogParameters {
    /// Without one the title is hidden.
    std::optional<std::string> title;
    /// Without one the dialog keeps its own wording.
    std::optional<std::string> message;
    std::optional<std::string> ok;
    /// With one the dialog is cancellable.
    std::optional<std::string> cancel;
    bool closeButton = false;
    bool progress = false;
    /// The page of the browser dialog.
    std::string url;
};

/// What all dialogs share, whatever their answer. It fades in when it starts.
class UserDialogBase : public orvo::ViewSystem::View {
public:
    /// Both are optional.
    Ref<Label> title;
    Ref<Label> message;

    bool isWaitingForUser() const { return isWaitingForUser_; }
    bool cancellable() const { return cancellable_; }

    /// Drops the request without an answer, and hides.
    void Dispose();

protected:
    /// Has a button do something until the request ends.
    void OnClick(const Ref<Button>& button, std::function<void()> action);

    /// The back key, while the dialog waits.
    virtual void OnRequestEscaped() {}
    /// The request has been answered or dropped.
    virtual void OnRequestDisposed() {}

    /// An override calls these first.
    void OnStart() override;
    void OnUpdate() override;

    /// Takes up a request, which lasts as long as its subscription.
    void Begin(const UserDialogParameters& parameters, const Disposable& subscription);

private:
    void End();

    bool isWaitingForUser_ = false;
    bool cancellable_ = false;
    Disposable request_;
    std::vector<Ref<Button>> buttons_;
};

/// The base of a dialog that answers with a T, once.
template <class T>
class UserDialog : public UserDialogBase {
public:
    Observable<T> DisplayRequest(UserDialogParameters parameters) {
        return Observable<T>::Create(
            [self = Ref<UserDialog>(this), parameters](Observer<T> observer) {
                self->observer_ = observer;
                self->Begin(parameters, observer.subscription());
                self->OnRequestSubscribed(parameters);
                return Disposable();
            });
    }

protected:
    /// Wires the buttons. The title and the message are filled in already.
    virtual void OnRequestSubscribed(const UserDialogParameters& parameters) = 0;

    /// Only the first answer counts.
    void Answer(const T& value) {
        if (observer_) observer_->Answer(value);
    }
    void AnswerOnClick(const Ref<Button>& button, T value) {
        OnClick(button, [this, value] { Answer(value); });
    }

private:
    std::optional<Observer<T>> observer_;
};

}  // namespace Zevrin::Family::UserDialogSystem
