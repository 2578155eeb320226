/*
 * Reads code, state and error from an activated link and hands them to the callback.
 */
#include "family/accounts/oauth/auth_token_listener.h"

#include "platform/text/url.h"

namespace Zevrin::OAuth {

std::string AuthTokenListener::GetParameterValueFromUrl(std::string_view url,
                                                        std::string_view paramName) {
    const auto parts = Url::Parse(url);
    // A URL that does not parse and a missing key give the same empty string.
    return parts ? parts->Parameter(paramName).value_or("") : "";
}

Task<> AuthTokenListener::OnLaunchWithDeepLink(std::string /*url*/) {
    throw InvalidOperationError("A sign-in cannot be completed by a launch link");
}

Task<> AuthTokenListener::OnDeepLinkActivated(std::string url) {
    const AuthorizationResponse response{.code = GetParameterValueFromUrl(url, "code"),
                                         .state = GetParameterValueFromUrl(url, "state"),
                                         .error = GetParameterValueFromUrl(url, "error")};
    // Links with neither a code nor an error are passed over, and after Dispose the callback is
    // null and nothing is called.
    if (onResponse_ && (!response.code.empty() || !response.error.empty())) onResponse_(response);
    return Task<>::Completed();
}

}  // namespace Zevrin::OAuth
