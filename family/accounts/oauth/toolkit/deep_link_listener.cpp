/*
 * Takes the links that open the running app and raises AuthorizationCodeReceived for those that
 * carry a code and match neither ignore list. The state is passed on as it came, for the receiver
 * to compare.
 */
#include "family/accounts/oauth/toolkit/deep_link_listener.h"

#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/text/strings.h"
#include "platform/text/url.h"

namespace ORVO::Backend::OAuth {

void DeepLinkListener::OnCreate() {
    Device::onDeepLink.Subscribe(this, &DeepLinkListener::URLOpened);
}

void DeepLinkListener::URLOpened(const std::string& url) {
    const auto parts = Url::Parse(url);
    if (!parts) return Log::Info("DeepLinkListener ignoring a link that is no valid URI");
    const std::string code = parts->Parameter("code").value_or("");
    const std::string state = parts->Parameter("state").value_or("");
    // A refusal, which brings an error and no code, ends here without an event.
    if (Strings::IsBlank(code)) return;

    Log::Info("DeepLinkListener.URLOpened code: present");
    Log::Info("DeepLinkListener.URLOpened state: {}", state);
    // The whole link has to be equal, query included.
    if (urlsToIgnore_.contains(url)) {
        // Cut before the query, to keep the code out of the log.
        Log::Info("DeepLinkListener.URLOpened ignoring url: {}", url.substr(0, url.find('?')));
    } else if (schemesToIgnore_.contains(parts->scheme)) {
        Log::Info("DeepLinkListener.URLOpened ignoring uri.Scheme: {}", parts->scheme);
    } else {
        Log::Info("OnAuthCodeReceived !");
        AuthorizationCodeReceived.Raise(code, state);
    }
}

}  // namespace ORVO::Backend::OAuth
