/*
 * Builds a web address from a configured pattern and an app's identifier, and has Device::OpenUrl
 * open it; an empty pattern means that there is no such page.
 */
#include "platform/device/app_store.h"

#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/storage/json.h"
#include "platform/text/strings.h"
#include "platform/text/url.h"

namespace {

bool Open(const std::string& address, const std::string& identifier) {
    // Escaped first, so that characters with a meaning in URLs stay part of the identifier.
    return Device::OpenUrl(Strings::Fill(address, {Url::EscapeData(identifier)}));
}

}  // namespace

void AppStore::OpenPage(const std::string& identifier) const {
    if (pageAddress.empty())
        return Log::Warning("Not available on this platform {}", Device::facts().platform);
    Open(pageAddress, identifier);
}

AppStore::ReviewError AppStore::RequestReview() const {
    if (reviewAddress.empty()) return ReviewError::StoreNotFound;
    // A headless run gives NoError too, once the URL has been recorded.
    return Open(reviewAddress, Device::app().identifier) ? ReviewError::NoError
                                                         : ReviewError::ErrorLaunchingFlow;
}

void AppStore::Describe(JsonFields& f) {
    f("pageAddress", pageAddress);
    f("reviewAddress", reviewAddress);
}
