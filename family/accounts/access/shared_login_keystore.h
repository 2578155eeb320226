#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "family/accounts/access/shared_login_storage.h"
#include "family/accounts/access/shared_login_users.h"

/// The login access controller's reading and writing of the keystore. Each change begins with a
/// fresh read, since another app may have written meanwhile.
class SharedLoginKeystore final {
public:
    /// While it is bypassed it reads as empty, and only Clear writes.
    SharedLoginKeystore(std::shared_ptr<ORVO::ZevrinSharedLogin::ISharedLoginStorage> storage,
                        bool bypass)
        : storage_(std::move(storage)), bypass_(bypass) {}

    SharedLoginUsersList GetUsers(bool clearCache, bool validUsersOnly,
                                  const std::string& environment);
    void Add(const SharedLoginUser& user, bool skipValidation);
    void Remove(const std::string& uuid);
    void Clear();

private:
    bool IsBypassed(std::string_view operation) const;
    SharedLoginUsersList Read();
    void Save(SharedLoginUsersList all);

    std::shared_ptr<ORVO::ZevrinSharedLogin::ISharedLoginStorage> storage_;
    bool bypass_;
    std::optional<SharedLoginUsersList> cached_;
};
