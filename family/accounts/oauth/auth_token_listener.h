#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "family/shell/core/deep_link_manager.h"

namespace Zevrin::OAuth {

/// What the authorization server sent the browser back with: a code, or why there is none.
struct AuthorizationResponse {
    std::string code;
    std::string state;
    std::string error;
};

/// Picks the authorization server's redirects out of the deep links.
class AuthTokenListener final : public com::zevrin::deeplink::IDeepLinkListener {
public:
    using Callback = std::function<void(const AuthorizationResponse&)>;

    explicit AuthTokenListener(Callback onResponse) : onResponse_(std::move(onResponse)) {}

    /// Unescaped; empty if the URL's query has no such key.
    static std::string GetParameterValueFromUrl(std::string_view url, std::string_view paramName);

    /// Throws: no sign-in is waiting when the app starts.
    Task<> OnLaunchWithDeepLink(std::string url) override;
    Task<> OnDeepLinkActivated(std::string url) override;
    void Dispose() override { onResponse_ = nullptr; }

private:
    Callback onResponse_;
};

}  // namespace Zevrin::OAuth
