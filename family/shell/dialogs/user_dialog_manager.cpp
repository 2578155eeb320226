/*
 * Keeps one provider for each answer type, and a numbered list of the requests that are still
 * open. A request enters the list through Track and leaves it by itself when it ends, so the list
 * is what has to be ended when the manager is disposed.
 */
#include "family/shell/dialogs/user_dialog_manager.h"

#include <utility>

namespace Zevrin::Family::UserDialogSystem {

namespace {

[[noreturn]] void Refuse(const UserDialogProviderBase& provider, const std::string& why) {
    throw ArgumentError("The user dialog request type " + NameOf(provider.requestType()) + why);
}

}  // namespace

void UserDialogManager::DestroyAllRequests() {
    // The list is emptied before the loop, because each request erases its own entry as it ends,
    // which would otherwise change the map being walked.
    for (const auto& [number, request] : std::exchange(requests_, {})) request.Dispose();
}

void UserDialogManager::Dispose() {
    // Set first, so that a request made while the others are ending is refused by Track.
    disposed_ = true;
    DestroyAllRequests();
}

void UserDialogManager::AddProvider(const Ref<UserDialogProviderBase>& provider) {
    // emplace never replaces an entry, so the first provider stays when a second one is refused.
    if (!providerMap_.emplace(provider->requestType(), provider).second)
        Refuse(*provider, " has already a provider");
}

void UserDialogManager::RemoveProvider(const Ref<UserDialogProviderBase>& provider) {
    const auto entry = providerMap_.find(provider->requestType());
    if (entry == providerMap_.end()) Refuse(*provider, " does not have a provider to remove");
    // If another provider serves this type, it stays and nothing is thrown.
    if (entry->second == provider) providerMap_.erase(entry);
}

bool UserDialogManager::HasProvider(const Ref<UserDialogProviderBase>& provider) const {
    // Asks about the type: true also when a different provider serves it.
    return providerMap_.contains(provider->requestType());
}

Ref<UserDialogProviderBase> UserDialogManager::ProviderOf(const std::type_info& type) const {
    const auto entry = providerMap_.find(type);
    if (entry == providerMap_.end())
        throw ArgumentError("Impossible to create a user dialog request for type " + NameOf(type));
    return entry->second;
}

void UserDialogManager::Track(const Disposable& request) {
    if (disposed_) return request.Dispose();
    const int number = ++lastRequest_;
    requests_.emplace(number, request);
    request.Add(Disposable([self = Ref<UserDialogManager>(this), number] {
        if (self) self->requests_.erase(number);
    }));
}

}  // namespace Zevrin::Family::UserDialogSystem
