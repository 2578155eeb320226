#pragma once

#include <string>

#include "family/accounts/oauth/authorization_token.h"
#include "family/accounts/session/account_records.h"
#include "platform/async/observable.h"
#include "platform/async/task.h"

/// The header in which requests to the back end say which app and version they come from.
inline constexpr const char* trackingHeader = "X-Zevrin-Tracking";

/// The client of the family back end, for all but OAuth and the children's list. Each stream is
/// cold, and gives one value or fails.
class IZevrinFamilyService {
public:
    using Token = Zevrin::OAuth::AuthorizationToken;

    virtual ~IZevrinFamilyService() = default;

    /// Of the account that is signed in.
    virtual Observable<std::string> GetEmail() = 0;
    virtual Observable<UserData> GetUserData(const std::string& userID) = 0;
    /// Throws ArgumentError for a name that is blank or has a line break.
    virtual Observable<bool> UsernameAvailable(const std::string& username) = 0;
    /// Gives a streamed video's WebVTT text.
    virtual Observable<std::string> LoadSubtitles(const std::string& httpLiveStreamingLink,
                                                  const std::string& language) = 0;
    /// Gets a token for an account of the keystore. A refusal is a LoginException.
    virtual Task<Token> SharedLoginTokenExchange(std::string idToken, std::string deviceSecret,
                                                 std::string oauthClientId) = 0;
    /// Makes a guest account. A request that fails is an HttpError.
    virtual Task<Token> CreateStubUser(CancellationToken cancellation = {}) = 0;
    /// Has the back end move a guest's data to another account.
    virtual Task<> MigrateStubUser(std::string sourceUserId, std::string sourceUserAccessToken,
                                   std::string destinationUserId,
                                   CancellationToken cancellation = {}) = 0;
    /// Gives the body of the answer.
    virtual Observable<std::string> UploadAppReport(const std::string& userID,
                                                    const std::string& profileId,
                                                    const std::string& json) = 0;
    virtual void Dispose() {}
};
