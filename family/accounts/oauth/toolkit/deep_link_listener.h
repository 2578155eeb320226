#pragma once

#include <set>
#include <string>

#include "family/accounts/oauth/toolkit/toolkit_records.h"
#include "platform/scene/behaviour.h"

namespace ORVO::Backend::OAuth {

/// Announces the authorization code of each link that reaches the running app.
class DeepLinkListener final : public Behaviour {
public:
    AuthorizationCodeEvent AuthorizationCodeReceived;

    void IgnoreScheme(std::string scheme) { schemesToIgnore_.insert(std::move(scheme)); }
    void IgnoreUrl(std::string url) { urlsToIgnore_.insert(std::move(url)); }
    void URLOpened(const std::string& url);

private:
    void OnCreate() override;

    std::set<std::string> schemesToIgnore_;
    std::set<std::string> urlsToIgnore_;
};

}  // namespace ORVO::Backend::OAuth
