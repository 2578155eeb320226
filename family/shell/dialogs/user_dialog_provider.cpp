/*
 * Turns a template into a dialog on the screen and ties its life to the request that asked for it.
 * A provider enters itself with the scene's manager when it starts and withdraws when it is
 * destroyed. In between, the typed Request calls Open, which hangs the later hiding and removal on
 * the request's subscription.
 */
#include "family/shell/dialogs/user_dialog_provider.h"

#include "family/shell/dialogs/user_dialog_manager.h"
#include "platform/scene/resources.h"

namespace Zevrin::Family::UserDialogSystem {

namespace {

/// Time for a dialog to fade before it is destroyed.
constexpr float removalSeconds = 0.5f;

}  // namespace

Ref<SceneObject> UserDialogProviderBase::Open(const Disposable& request) {
    const Template recipe = Resources::LoadTemplate(templatePath_);
    if (!recipe) throw InvalidOperationError("There is no dialog template " + templatePath_);
    Ref<SceneObject> ownCanvas;
    if (!userDialogContainer)
        ownCanvas = Resources::LoadTemplate(canvasTemplateResourcePath).Instantiate();
    const auto object = recipe.Instantiate(ownCanvas ? ownCanvas : userDialogContainer);

    // The object may be gone or doomed by the time the request ends, so that is checked before
    // anything is touched.
    request.EndWith(this).Add(Disposable([object, ownCanvas] {
        if (!object || object->isDoomed()) return;
        if (const auto dialog = object->Get<UserDialogBase>()) dialog->SetVisible(false);
        (ownCanvas ? ownCanvas : object)->DestroyAfter(removalSeconds);
    }));
    return object;
}

void UserDialogProviderBase::RefuseTemplate(const std::type_info& dialogType) const {
    throw InvalidOperationError(templatePath_ + " is not of the adequate type " +
                                NameOf(dialogType));
}

void UserDialogProviderBase::OnStart() {
    const auto manager = SceneObject::FindAny<UserDialogManager>();
    if (!manager) throw InvalidOperationError("A dialog provider needs a UserDialogManager");
    manager->AddProvider(this);
    // Set only after AddProvider has returned, so a provider refused as a duplicate never tries to
    // remove itself in OnDestroy.
    manager_ = manager;
}

void UserDialogProviderBase::OnDestroy() {
    if (manager_) manager_->RemoveProvider(this);
}

}  // namespace Zevrin::Family::UserDialogSystem
