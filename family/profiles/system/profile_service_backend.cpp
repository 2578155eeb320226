/*
 * Turns the calls of the profile service into HTTP requests for the current account, and the JSON
 * answers into profiles. BuildRequest makes the address and the common headers from userId_ and
 * authenticator_, which two subscriptions keep up to date; Send transfers and logs HTTP errors,
 * and SendForProfile also parses. Only Create leaves something in the preferences: a key stored
 * before the request goes out and deleted once a profile has been read from the answer.
 */
#include "family/profiles/system/profile_service_backend.h"

#include <fmt/format.h>

#include "family/accounts/backend/family_service.h"
#include "family/profiles/model/profile_id.h"
#include "platform/core/guid.h"
#include "platform/core/log.h"
#include "platform/net/http.h"
#include "platform/storage/json.h"
#include "platform/storage/preferences.h"
#include "services/web/http_status_code.h"
#include "services/web/web_request_builder.h"

namespace ZevrinFamily::Profiles {
namespace {

using namespace Zevrin::Profiles;
using namespace Quillnest::Net::Http;

constexpr int timeoutSeconds = 10;
constexpr const char* idempotencyKeyHeader = "Idempotency-Key";
/// The latest creation that has not been seen to succeed.
constexpr const char* unsettledCreationKey = "Zevrin.Profiles.UnsettledCreation";

struct UnsettledCreation {
    std::string userId;
    std::string nickname;
    std::string key;

    // Serves both writing and reading, so a renamed field no longer matches records already
    // stored. An empty key counts as no record in IdempotencyKey.
    void Describe(JsonFields& f) {
        f("userId", userId);
        f("nickname", nickname);
        f("key", key);
    }
};

/// The key of the unsettled creation of this nickname for this account, else a new one, which
/// becomes the unsettled creation.
std::string IdempotencyKey(const std::string& userId, const std::string& nickname) {
    const std::string stored = Preferences::GetString(unsettledCreationKey);
    if (!stored.empty()) {
        try {
            const auto unsettled = ReadJson<UnsettledCreation>(stored);
            // There is room for one record. If a creation of "Mia" for "u1" is unsettled, the same
            // pair gets its key back, while "Leo" for "u1" does not match and overwrites it.
            if (unsettled.userId == userId && unsettled.nickname == nickname &&
                !unsettled.key.empty())
                return unsettled.key;
        } catch (const FormatError&) {
            Log::Warning("The unsettled creation of a profile is unreadable, and is forgotten.");
        }
    }
    UnsettledCreation unsettled{userId, nickname, Guid::New()};
    Preferences::SetString(unsettledCreationKey, WriteJson(unsettled));
    // Must happen before the request is sent: a key saved only after the answer would be missing
    // in the very case that needs it, a lost answer.
    Preferences::Save();
    return unsettled.key;
}

void SettleCreation(const std::string& key) {
    const std::string stored = Preferences::GetString(unsettledCreationKey);
    try {
        // A different key means that another creation replaced the record during the wait: k1 is
        // sent, "Leo" stores k2, and settling k1 must leave k2 alone. An unreadable record is
        // deleted.
        if (ReadJson<UnsettledCreation>(stored).key != key) return;
    } catch (const FormatError&) {
    }
    Preferences::Delete(unsettledCreationKey);
}

/// Unlike a stored profile, one that comes without an id is not the default child.
struct ProfileRecord {
    std::string id;
    std::string nickname;

    ProfilePtr ToProfile() const {
        return std::make_shared<Profile>(CheckedProfileId(id), nickname);
    }
    void Describe(JsonFields& f) {
        f("id", id);
        f("nickname", nickname);
    }
};

struct ProfileList {
    // Absent and empty differ: GetProfiles rejects an answer without the list, but takes an empty
    // list as an account with no children.
    std::optional<std::vector<ProfileRecord>> profiles;

    void Describe(JsonFields& f) { f("profiles", profiles); }
};

std::string GetRequestParametersJson(const std::string& nickname) {
    return WriteJson(Json{{"nickname", nickname}});
}

/// Gives the body of the answer.
Task<std::string> Send(HttpRequest request, CancellationToken token) {
    try {
        co_return (co_await Http::Send(std::move(request), token)).body;
    } catch (const HttpError& error) {
        const HttpResponse& response = error.response();
        Log::Error("Error{} | StatusCode : {} | Description : {}", response.error,
                   EnumName(static_cast<HttpStatusCode>(response.status)), response.body);
        throw;
    }
}

Task<ProfilePtr> SendForProfile(HttpRequest request, CancellationToken token) {
    co_return ReadJson<ProfileRecord>(co_await Send(std::move(request), token)).ToProfile();
}

}  // namespace

// userId_ is read at once and then followed, while authenticator_ stays null until its
// subscription delivers one. The lambdas hold a bare this, so they must not run once the object is
// gone.
ProfileServiceBackend::ProfileServiceBackend(std::string xZevrinTracking, std::string domain,
                                             IAuthenticatorProvider& authenticatorProvider,
                                             IUserIdProvider& userIdProvider)
    : xZevrinTracking_(std::move(xZevrinTracking)),
      domain_(std::move(domain)),
      userId_(userIdProvider.GetUserIdOrDefault()) {
    authenticatorProvider.onAuthenticatorSet.Subscribe(
        this, [this](const IAuthenticatorProvider::AuthenticatorPtr& authenticator) {
            authenticator_ = authenticator;
        });
    userIdProvider.onUserIdModified.Subscribe(this,
                                              [this](const std::string& id) { userId_ = id; });
}

HttpRequest ProfileServiceBackend::BuildRequest(std::string method,
                                                const std::optional<std::string>& id) const {
    if (!authenticator_) throw InvalidOperationError("Nobody is signed in");
    // With domain "D", account "u1" and child "c7" the address is "D/u1/family/c7"; without an id
    // it is "D/u1/family", which serves creation and listing.
    std::string url = fmt::format("{}/{}/family", domain_, userId_);
    if (id) url += '/' + CheckedProfileId(*id);

    HttpRequest request = WebRequestBuilder::BuildRequest(std::move(method), url, timeoutSeconds);
    authenticator_->AuthenticateRequestHeaders(request.headers);
    request.headers.Set(trackingHeader, xZevrinTracking_);
    return request;
}

Task<ProfilePtr> ProfileServiceBackend::Create(std::string nickname, CancellationToken token) {
    Log::Info("Creating profile for {} in the zevrin backend.", nickname);
    HttpRequest request = BuildRequest("POST").SetJson(GetRequestParametersJson(nickname));
    // Comes after BuildRequest, which throws when nobody is signed in, so that such a call stores
    // no key.
    const std::string key = IdempotencyKey(userId_, nickname);
    request.headers.Set(idempotencyKeyHeader, key);

    ProfilePtr profile = co_await SendForProfile(std::move(request), token);
    // Reached only when the answer gave a profile. An exception from the await, even for an
    // unreadable answer, skips this and leaves the key for the next attempt.
    SettleCreation(key);
    co_return profile;
}

Task<ProfilePtr> ProfileServiceBackend::Delete(ProfilePtr profile, CancellationToken token) {
    co_await Send(BuildRequest("DELETE", profile->id()), token);
    co_return profile;
}

Task<ProfilePtr> ProfileServiceBackend::Update(ProfilePtr profile, CancellationToken token) {
    co_return co_await SendForProfile(
        BuildRequest("PUT", profile->id()).SetJson(GetRequestParametersJson(profile->nickname)),
        token);
}

Task<ProfilePtr> ProfileServiceBackend::Get(std::string id, CancellationToken token) {
    co_return co_await SendForProfile(BuildRequest("GET", id), token);
}

Task<std::vector<ProfilePtr>> ProfileServiceBackend::GetProfiles(CancellationToken token) {
    const auto list = ReadJson<ProfileList>(co_await Send(BuildRequest("GET"), token));
    if (!list.profiles) throw FormatError("The answer has no list of profiles");
    std::vector<ProfilePtr> profiles;
    // An exception from one record ends the whole call, so a shortened list is never returned.
    for (const ProfileRecord& record : *list.profiles) profiles.push_back(record.ToProfile());
    co_return profiles;
}

}  // namespace ZevrinFamily::Profiles
