#pragma once

#include <memory>
#include <optional>
#include <string>

#include "family/profiles/model/profile_manager.h"
#include "services/persistence/data_storage.h"

namespace ZevrinFamily::Profiles {

/// Keeps the list of children from run to run: it restores it, and then stores every change.
class ProfileManagerStorer final : public Object {
public:
    ProfileManagerStorer(std::string storageKey,
                         std::shared_ptr<Zevrin::Profiles::IProfileManager> manager,
                         std::shared_ptr<ORVO::Persistence::IDataStorage> storage)
        : storageKey_(std::move(storageKey)),
          manager_(std::move(manager)),
          storage_(std::move(storage)) {}

    /// Nothing if none is stored. One that cannot be read is logged, and gives nothing too.
    static std::optional<Zevrin::Profiles::ProfileManagerState> Read(
        const ORVO::Persistence::IDataStorage& storage, const std::string& key);

    void Initialize();
    void Dispose() { EndLife(); }

private:
    void Save(const Zevrin::Profiles::ProfileManagerState& state);

    std::string storageKey_;
    std::shared_ptr<Zevrin::Profiles::IProfileManager> manager_;
    std::shared_ptr<ORVO::Persistence::IDataStorage> storage_;
};

}  // namespace ZevrinFamily::Profiles
