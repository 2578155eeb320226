#pragma once

#include <map>
#include <typeindex>

#include "family/shell/dialogs/user_dialog_provider.h"
#include "platform/async/observable.h"
#include "platform/scene/behaviour.h"

namespace Zevrin::Family::UserDialogSystem {

/// The broker of every question that the framework puts to a parent. A dialog is asked for by the
/// type of its answer. There is no queue: each is shown at once, on top of those that are open.
class UserDialogManager final : public Behaviour {
public:
    /// Each subscription shows a dialog and gets its one answer. Disposing it withdraws the dialog.
    template <class T>
    Observable<T> Request(UserDialogParameters parameters = {}) {
        return Observable<T>::Create(
            [self = Ref<UserDialogManager>(this), parameters](Observer<T> observer) {
                const auto provider = self->ProviderOf(typeid(T));
                self->Track(observer.subscription());
                provider.template As<UserDialogProvider<T>>()->Request(parameters).Feed(observer);
                return Disposable();
            });
    }

    int requestCount() const { return static_cast<int>(requests_.size()); }
    /// Withdraws every dialog. Those who asked hear nothing more.
    void DestroyAllRequests();
    /// The same for good: later requests are dropped as they come.
    void Dispose();

    /// Throws ArgumentError if the answer's type has a provider already.
    void AddProvider(const Ref<UserDialogProviderBase>& provider);
    /// Throws ArgumentError if the type has none. Another provider's entry stays.
    void RemoveProvider(const Ref<UserDialogProviderBase>& provider);
    /// Whether its type has any.
    bool HasProvider(const Ref<UserDialogProviderBase>& provider) const;

private:
    Ref<UserDialogProviderBase> ProviderOf(const std::type_info& type) const;
    void Track(const Disposable& request);

    std::map<std::type_index, Ref<UserDialogProviderBase>> providerMap_;
    std::map<int, Disposable> requests_;
    int lastRequest_ = 0;
    bool disposed_ = false;
};

using IUserDialogManager = UserDialogManager;

}  // namespace Zevrin::Family::UserDialogSystem
