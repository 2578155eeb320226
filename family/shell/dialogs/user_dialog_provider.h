#pragma once

#include <string>
#include <typeinfo>

#include "family/shell/dialogs/user_dialog.h"
#include "platform/async/observable.h"
#include "platform/scene/behaviour.h"

namespace Zevrin::Family::UserDialogSystem {

class UserDialogManager;

/// What all providers share. One serves the dialog manager from its start until it is destroyed.
class UserDialogProviderBase : public Behaviour {
public:
    static constexpr const char* canvasTemplateResourcePath = "Dialogs/Canvas";

    /// Where the dialogs go. Without one, each gets a canvas of its own in the active scene.
    Ref<SceneObject> userDialogContainer;

    virtual const std::type_info& requestType() const = 0;

protected:
    explicit UserDialogProviderBase(std::string userDialogTemplateResourcePath)
        : templatePath_(std::move(userDialogTemplateResourcePath)) {}

    /// Makes a dialog's object, which is hidden and then destroyed when the request ends.
    Ref<SceneObject> Open(const Disposable& request);
    [[noreturn]] void RefuseTemplate(const std::type_info& dialogType) const;

private:
    void OnStart() override;
    void OnDestroy() override;

    std::string templatePath_;
    Ref<UserDialogManager> manager_;
};

/// Makes the dialogs that answer with a T, from a template whose root is a UserDialog<T>.
template <class T>
class UserDialogProvider : public UserDialogProviderBase {
public:
    explicit UserDialogProvider(std::string userDialogTemplateResourcePath)
        : UserDialogProviderBase(std::move(userDialogTemplateResourcePath)) {}

    const std::type_info& requestType() const final { return typeid(T); }

    /// For the manager.
    Observable<T> Request(UserDialogParameters parameters) {
        return Observable<T>::Create(
            [self = Ref<UserDialogProvider>(this), parameters](Observer<T> observer) {
                const Ref<SceneObject> object = self->Open(observer.subscription());
                const auto dialog = object->Get<UserDialog<T>>();
                if (!dialog) self->RefuseTemplate(typeid(UserDialog<T>));
                dialog->SetVisible(true);
                dialog->DisplayRequest(parameters).Feed(observer);
                return Disposable();
            });
    }
};

}  // namespace Zevrin::Family::UserDialogSystem
