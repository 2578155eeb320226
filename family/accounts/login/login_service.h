#pragma once

#include <exception>
#include <functional>
#include <string>

#include "family/accounts/access/shared_login_users.h"
#include "family/accounts/oauth/authorization_token.h"
#include "platform/async/task.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "services/analytics/analytics_value.h"

struct SessionData;
class ZevrinFamilyManager;

/// The three ways of signing in. Each gets a token under the spinner, fetches the account's data
/// and its children, and puts it in the keystore. If that fails it signs out and tells the parent.
/// One that cannot even begin fails with InvalidLoginOperationException and does nothing.
/// Make it with std::make_shared.
class LoginService final : public Object {
public:
    using Token = Zevrin::OAuth::AuthorizationToken;

    explicit LoginService(Ref<ZevrinFamilyManager> manager) : manager_(std::move(manager)) {}

    Task<> CreateStubUser(CancellationToken cancellation = {}, bool bypassLoginCheck = false);
    Task<> LoginWithSharedLoginUser(SharedLoginUser user, CancellationToken cancellation = {});
    /// Its failure shows no alert, and the task succeeds with nobody signed in.
    Task<> LoginWithBrowserToken(Token token, CancellationToken cancellation = {});

    Task<> RefreshLogin();
    Task<> RefreshUserData() { return GetUserData(); }

private:
    struct Flow;
    using Retry = std::function<Task<>()>;

    static const Flow stubUserFlow, sharedLoginFlow, browserFlow;

    Task<> SignIn(const Flow* flow, std::function<Task<Token>()> getToken,
                  CancellationToken cancellation, Retry onRetry);
    Task<Token> RequestStubUser();
    Task<> ContinueLogin(Token token, CancellationToken cancellation);
    Task<> GetUserData();
    Task<> SynchronizeProfiles(CancellationToken cancellation);
    Task<> HandleFailedLogin(const Flow* flow, std::exception_ptr failure, Retry onRetry);

    AnalyticsProperties FlowProperties() const;

    Ref<ZevrinFamilyManager> manager_;
    /// Of the flow that began last.
    std::string authenticationAction_;
    std::string authenticationSource_;
};

/// The signed-in account as an entry of the keystore.
SharedLoginUser GetSharedLoginUserFromCurrentSession(const SessionData& session,
                                                     std::string environment);

namespace MissingDeviceSecretPatch {

/// Mends a session that has no device secret. A guest cannot sign in again without one, and so is
/// replaced by the keystore's guest or by a new one.
Task<> Patch(Ref<ZevrinFamilyManager> manager);

}  // namespace MissingDeviceSecretPatch
