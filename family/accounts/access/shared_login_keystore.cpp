#include "family/accounts/access/shared_login_keystore.h"

#include "platform/core/log.h"
#include "platform/storage/json.h"

SharedLoginUsersList SharedLoginKeystore::GetUsers(bool clearCache, bool validUsersOnly,
                                                   const std::string& environment) {
    if (IsBypassed("GetUsersFromSharedKeystore")) return {};
    if (clearCache || !cached_) cached_ = Read().FilterByEnvironment(environment);
    return validUsersOnly ? cached_->GetValidUsersOnly() : *cached_;
}

void SharedLoginKeystore::Add(const SharedLoginUser& user, bool skipValidation) {
    if (IsBypassed("AddUserToSharedKeystore")) return;
    Log::Info("AddUserToSharedKeystore  userToAdd.uuid:{}   userToAdd.username:{}", user.uuid,
              user.username);
    if (!skipValidation && !user.IsValid()) return;
    SharedLoginUsersList all = Read();
    all.Add(user);
    Save(std::move(all));
}

void SharedLoginKeystore::Remove(const std::string& uuid) {
    if (IsBypassed("RemoveUserFromSharedKeystore")) return;
    SharedLoginUsersList all = Read();
    all.Remove(uuid);
    Save(std::move(all));
}

void SharedLoginKeystore::Clear() {
    Log::Info("ClearSharedKeystore");
    storage_->SetUsersListJson(WriteJson(SharedLoginUsersList()));
}

bool SharedLoginKeystore::IsBypassed(std::string_view operation) const {
    if (bypass_) Log::Info("{} stopped by Shared Login Storage Bypass", operation);
    return bypass_;
}

SharedLoginUsersList SharedLoginKeystore::Read() {
    Json document;
    try {
        document = ParseJson(storage_->GetUsersListJson());
    } catch (const FormatError&) {
        Log::Exception(std::make_exception_ptr(Error("failed to parse use sharedLoginUsersList")));
        Clear();
    }
    try {
        return FromJson<SharedLoginUsersList>(document);
    } catch (const FormatError&) {
        // Nothing is stored, or JSON of another shape, which may be a newer app's.
        return {};
    }
}

void SharedLoginKeystore::Save(SharedLoginUsersList all) {
    Log::Info("SaveUsersToSharedKeystore:");
    storage_->SetUsersListJson(WriteJson(all));
    // The cache would otherwise offer the accounts of every environment.
    cached_.reset();
}
