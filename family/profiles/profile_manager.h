#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Zevrin::Profiles {

/// One child of a family account.
class IProfile {
public:
    virtual ~IProfile() = default;

    virtual std::string Id() const = 0;
    virtual std::string Nickname() const = 0;
};

/// Holds the account's children.
class IProfileManager {
public:
    virtual ~IProfileManager() = default;

    virtual std::vector<std::shared_ptr<IProfile>> profiles() const = 0;
};

}  // namespace Zevrin::Profiles
