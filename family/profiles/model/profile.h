#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/error.h"
#include "platform/core/event.h"
#include "platform/storage/json_fwd.h"

namespace Zevrin::Profiles {

/// An extra fact about a child, of a kind that an app adds. Tumo has none.
class IProfileMetadata {
public:
    virtual ~IProfileMetadata() = default;
    virtual Json ToJson() const = 0;
};

/// One that also travels to the cloud.
class IProfileCloudMetadata : public IProfileMetadata {};

class IProfile;
using ProfilePtr = std::shared_ptr<IProfile>;
using ProfileHandler = Event<const ProfilePtr&>;

/// One child of a family's account, as the framework sees it; the game's save is something else.
/// Two objects with the same id are the same child.
class IProfile {
public:
    virtual ~IProfile() = default;

    /// Issued by the profile service.
    virtual const std::string& id() const = 0;

    bool operator==(const IProfile& other) const { return id() == other.id(); }
    std::string ToString() const { return "Profile(" + id() + ", " + nickname + ")"; }

    std::string nickname;
    std::vector<std::shared_ptr<IProfileMetadata>> metadata;
    /// For whoever changes the metadata to raise, so that the change reaches the cloud.
    ProfileHandler onInternalUpdate;
};

/// The stored form of a child. Metadata of a kind that cannot be restored is dropped in reading.
/// Every version has written all of its members: in reading, one that is missing, null or of
/// another kind, or an empty id, is damage. Members that a later version adds are kept.
class Profile final : public IProfile {
public:
    /// Of the child who plays before any has been made.
    static constexpr const char* DefaultId = "auto";
    static constexpr const char* DefaultNickName = "";

    explicit Profile(std::string id = DefaultId, std::string nickname = DefaultNickName);

    const std::string& id() const override { return id_; }

    void Describe(JsonFields& f);

    LaterMembers later;

private:
    std::string id_;
};

/// A refusal that concerns one child. "{0}" in the pattern stands for the child.
class ProfileException final : public Error {
public:
    ProfileException(const IProfile& profile, std::string_view pattern);
};

}  // namespace Zevrin::Profiles
