#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "family/profiles/model/profile_manager.h"
#include "services/persistence/data_storage.h"

namespace ZevrinFamily::Profiles {

/// Keeps the list of children from run to run: it restores it, and then stores every change.
class ProfileManagerStorer final : public Object {
public:
    /// Asked when the list is found lost: the children whose progress is on the device, to be
    /// listed again, and which of them is current. Whoever gives them tells the parent.
    using Recovery = std::function<Zevrin::Profiles::ProfileManagerState()>;

    ProfileManagerStorer(std::string storageKey,
                         std::shared_ptr<Zevrin::Profiles::IProfileManager> manager,
                         std::shared_ptr<ORVO::Persistence::IDataStorage> storage,
                         Recovery recoverChildren = {})
        : storageKey_(std::move(storageKey)),
          manager_(std::move(manager)),
          storage_(std::move(storage)),
          recoverChildren_(std::move(recoverChildren)) {}

    /// Nothing if none is stored. One that cannot be read is logged, and is then read from the
    /// store's spare copy, if it has one; if that cannot be read either, it gives nothing too.
    static std::optional<Zevrin::Profiles::ProfileManagerState> Read(
        const ORVO::Persistence::IDataStorage& storage, const std::string& key);

    /// Without a stored list that can be read, as when the files that held it were damaged, the
    /// children whose progress is on the device are listed again: else they would be out of reach
    /// for good. What a later version stored beside the children is written again with them.
    void Initialize();
    void Dispose() { EndLife(); }

private:
    void Save(const Zevrin::Profiles::ProfileManagerState& state);

    std::string storageKey_;
    std::shared_ptr<Zevrin::Profiles::IProfileManager> manager_;
    std::shared_ptr<ORVO::Persistence::IDataStorage> storage_;
    Recovery recoverChildren_;
    std::vector<std::shared_ptr<const Json>> laterEntries_;
    LaterMembers laterMembers_;
};

}  // namespace ZevrinFamily::Profiles
