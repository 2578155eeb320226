/*
 * Keeps one session record as JSON under a single storage key. The constructor loads it, and
 * callers then change `data` and call Save. Load, Save and Delete announce user ids through
 * onUserIdModified, and Save does so unless the stored record has the same account.
 */
#include "family/accounts/session/session.h"

#include "platform/core/guid.h"
#include "platform/core/log.h"
#include "platform/storage/json.h"
#include "platform/storage/preferences.h"

namespace {

constexpr const char* storageKey = "Session";

}  // namespace

void SessionData::GenerateDefaultUserId() {
    defaultUserId = "auto_" + Guid::New();
}

std::string SessionData::ToString() const {
    // Masks a copy, so the real secrets stay untouched. An empty secret stays empty, which shows
    // that it is missing.
    SessionData shown = *this;
    for (std::string* secret :
         {&shown.deviceSecret, &shown.idToken, &shown.token.access_token,
          &shown.token.refresh_token, &shown.token.id_token, &shown.token.device_secret}) {
        if (!secret->empty()) *secret = "present";
    }
    return WriteJson(shown, {.indented = true, .absentAsEmpty = true});
}

void SessionData::Describe(JsonFields& f) {
    f("defaultUserId", defaultUserId);
    f("token", token);
    f("deviceSecret", deviceSecret);
    f("idToken", idToken);
    f("backendEnvironment", backendEnvironment);
    f("sessionCount", sessionCount);
    f("userData", userData);
}

Session::Session(std::shared_ptr<ORVO::Persistence::IDataStorage> storage)
    : storage_(std::move(storage)) {
    Load();
}

void Session::Load() {
    wasUnreadable_ = false;
    // Tells a missing record, which is normal on a first run, from one that cannot be read.
    if (!storage_->HasKey(storageKey)) return;
    auto stored = ReadStored();
    if (!stored) {
        wasUnreadable_ = true;
        return Log::Error("The stored session cannot be read; starting signed out");
    }
    data = std::move(*stored);
    onUserIdModified.Raise(data.userId());
}

void Session::Save() {
    // The old record must be read before SetString replaces it. With "A" stored and "A" in `data`
    // no event is raised; without a user in `data` each Save raises it, with the default id.
    const auto stored = ReadStored();
    const bool isSameUser = stored && data.userData.user && stored->userId() == data.userId();
    if (!isSameUser) onUserIdModified.Raise(GetUserIdOrDefault());
    storage_->SetString(storageKey, WriteJson(data, {.absentAsEmpty = true}));
    Preferences::Save();
}

void Session::Delete() {
    // This clears defaultUserId too, so GetUserIdOrDefault returns an empty text until a new one
    // is generated.
    data = {};
    storage_->DeleteAll();
    onUserIdModified.Raise("");
}

std::string Session::GetUserIdOrDefault() const {
    return data.userId().empty() ? data.defaultUserId : data.userId();
}

std::optional<SessionData> Session::ReadStored() const try {
    return ReadJson<std::optional<SessionData>>(storage_->GetString(storageKey, ""));
} catch (const FormatError&) {
    return std::nullopt;
}
