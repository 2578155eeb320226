/*
 * Passes links from the device, and from code that raises manualDeepLinkActivation, to a list of
 * listeners. The link that started the app is handed out by HandleLaunchUrl, which reaches just
 * the listeners added before it is called.
 */
#include "family/shell/core/deep_link_manager.h"

#include <utility>

#include "platform/async/task_combinators.h"
#include "platform/device/device.h"
#include "platform/text/strings.h"
#include "platform/text/unicode.h"

namespace com::zevrin::deeplink {

DeepLinkManager::DeepLinkManager() {
    Device::onDeepLink.Subscribe(this, &DeepLinkManager::OnDeepLinkActivated);
    manualDeepLinkActivation.Subscribe(this, &DeepLinkManager::OnDeepLinkActivated);
}

void DeepLinkManager::AddListener(std::shared_ptr<IDeepLinkListener> listener) {
    deepLinkListeners_.push_back(std::move(listener));
}

Task<> DeepLinkManager::HandleLaunchUrl() {
    const std::string& url = Device::launchUrl();
    if (url.empty()) return Task<>::Completed();
    std::vector<Task<>> tasks;
    // A copy of the list is walked, so a listener may add another or call Dispose meanwhile, and
    // each one stays alive until its turn.
    for (const auto& listener : std::vector(deepLinkListeners_))
        tasks.push_back(listener->OnLaunchWithDeepLink(url));
    return WhenAll(tasks);
}

void DeepLinkManager::OnDeepLinkActivated(const std::string& url) {
    for (const auto& listener : std::vector(deepLinkListeners_))
        listener->OnDeepLinkActivated(url).Forget();
}

void DeepLinkManager::Dispose() {
    Device::onDeepLink.Unsubscribe(this);
    manualDeepLinkActivation.Unsubscribe(this);
    // The member is emptied before any listener is disposed, so a Dispose called from inside one
    // finds an empty list.
    for (const auto& listener : std::exchange(deepLinkListeners_, {})) listener->Dispose();
}

}  // namespace com::zevrin::deeplink

bool Zevrin::Family::DeepLink::DeepLinkParameters::Mentions(std::string_view url,
                                                            std::string_view text) {
    return Strings::Contains(Unicode::ToLower(url), Unicode::ToLower(text));
}
