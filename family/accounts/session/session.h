#pragma once

#include <memory>
#include <optional>
#include <string>

#include "family/accounts/backend/backend_environment.h"
#include "family/accounts/oauth/authorization_token.h"
#include "family/accounts/session/account_records.h"
#include "family/accounts/session/session_providers.h"
#include "services/persistence/data_storage.h"

/// Which account is signed in on this device, as it is stored.
struct SessionData {
    /// Stands in for the user id while there is no account.
    std::string defaultUserId;
    Zevrin::OAuth::AuthorizationToken token;
    /// These two outlast a refreshed token that comes without them.
    std::string deviceSecret;
    std::string idToken;
    BackendEnvironment backendEnvironment = BackendEnvironment::production;
    /// The launches that got as far as the game.
    int sessionCount = 0;
    UserData userData;

    /// Empty without an account.
    std::string userId() const { return userData.user ? userData.user->uuid : ""; }
    bool IsStubUser() const { return userData.user && userData.user->IsStub(); }
    void GenerateDefaultUserId();
    /// Indented JSON, in which each secret only shows whether it is there.
    std::string ToString() const;
    void Describe(JsonFields& f);
};

/// Keeps the session record from run to run. Whoever changes `data` calls Save.
class Session final : public IUserIdProvider, public IAuthorizationTokenProvider {
public:
    /// Loads what is stored.
    explicit Session(std::shared_ptr<ORVO::Persistence::IDataStorage> storage);

    SessionData data;

    /// A record that cannot be read is logged, and leaves `data` as it is.
    void Load();
    /// Waits for the disk.
    void Save();
    /// Empties the record and erases every preference of the app.
    void Delete();

    /// Whether the last Load found a record that it could not read. `data.backendEnvironment` then
    /// says nothing of where the children's saves belong, and is no reason to clear them.
    bool wasUnreadable() const { return wasUnreadable_; }

    std::string GetUserIdOrDefault() const override;
    const Zevrin::OAuth::AuthorizationToken& AuthorizationToken() const override {
        return data.token;
    }
    std::string ToString() const { return data.ToString(); }

private:
    std::optional<SessionData> ReadStored() const;

    std::shared_ptr<ORVO::Persistence::IDataStorage> storage_;
    bool wasUnreadable_ = false;
};
