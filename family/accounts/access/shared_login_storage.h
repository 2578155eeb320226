#pragma once

#include <string>

#include "platform/device/shared_keystore.h"

namespace ORVO::ZevrinSharedLogin {

/// Holds the keystore's document, as a text that it does not look into.
class ISharedLoginStorage {
public:
    virtual ~ISharedLoginStorage() = default;

    /// Empty if none is stored.
    virtual std::string GetUsersListJson() = 0;
    virtual void SetUsersListJson(const std::string& jsonString) = 0;
};

/// The device's own.
class SharedLoginStorage final : public ISharedLoginStorage {
public:
    std::string GetUsersListJson() override { return SharedKeystore::Read(); }
    void SetUsersListJson(const std::string& json) override { SharedKeystore::Write(json); }
};

/// One that lasts for the run, for the stub environment.
class SharedLoginStorageStub final : public ISharedLoginStorage {
public:
    /// The text asset of sample accounts that test settings can begin with.
    static constexpr const char* sampleUsersAsset = "SharedLoginUsers";

    explicit SharedLoginStorageStub(std::string json = {}) : json_(std::move(json)) {}

    std::string GetUsersListJson() override { return json_; }
    void SetUsersListJson(const std::string& json) override { json_ = json; }

private:
    std::string json_;
};

}  // namespace ORVO::ZevrinSharedLogin
