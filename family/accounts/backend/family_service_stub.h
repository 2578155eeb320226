#pragma once

#include "family/accounts/backend/family_service.h"

/// The back end of the stub environment: sample answers, and no network.
class ZevrinFamilyServiceStub : public IZevrinFamilyService {
public:
    /// Both apply to the calls that give an account's data or a token.
    explicit ZevrinFamilyServiceStub(bool shouldHaveInternalError = false,
                                     int requestLatencySeconds = 0)
        : shouldHaveInternalError_(shouldHaveInternalError),
          requestLatencySeconds_(requestLatencySeconds) {}

    Observable<std::string> GetEmail() override;
    Observable<UserData> GetUserData(const std::string& userID) override;
    Observable<bool> UsernameAvailable(const std::string& username) override;
    Observable<std::string> LoadSubtitles(const std::string& httpLiveStreamingLink,
                                          const std::string& language) override;
    Task<Token> SharedLoginTokenExchange(std::string idToken, std::string deviceSecret,
                                         std::string oauthClientId) override;
    Task<Token> CreateStubUser(CancellationToken cancellation = {}) override;
    /// Throws.
    Task<> MigrateStubUser(std::string sourceUserId, std::string sourceUserAccessToken,
                           std::string destinationUserId,
                           CancellationToken cancellation = {}) override;
    Observable<std::string> UploadAppReport(const std::string& userID, const std::string& profileId,
                                            const std::string& json) override;

private:
    template <class T>
    Observable<T> SimulateNetwork(T answer) const;

    bool shouldHaveInternalError_;
    int requestLatencySeconds_;
};
