#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "family/profiles/model/profile_manager.h"
#include "services/persistence/data_storage.h"

namespace ZevrinFamily::Profiles {

/// The children whose progress is on this device, as the game, which keeps it, knows them.
class ISavedChildren {
public:
    virtual ~ISavedChildren() = default;

    /// Their ids, told from the names of their files. What is played before any child has been
    /// made is nobody's.
    virtual std::vector<std::string> Ids() = 0;
    /// These of them listed again with the names that their saves hold, and the one of them who
    /// played last as the current. The parent is told.
    virtual Zevrin::Profiles::ProfileManagerState ListAgain(
        const std::vector<std::string>& ids) = 0;
};

/// Keeps the list of children from run to run: it restores it, and then stores every change.
///
/// Deleting a child deletes their files, so a child whose progress is on the device and whom the
/// stored list does not name is one that the list has lost: they are taken from the spare copy
/// where it names them, and are otherwise listed again by their saves. So a list that lacks a
/// child is never written over a spare that names them.
class ProfileManagerStorer final : public Object {
public:
    ProfileManagerStorer(std::string storageKey,
                         std::shared_ptr<Zevrin::Profiles::IProfileManager> manager,
                         std::shared_ptr<ORVO::Persistence::IDataStorage> storage,
                         std::shared_ptr<ISavedChildren> savedChildren = nullptr)
        : storageKey_(std::move(storageKey)),
          manager_(std::move(manager)),
          storage_(std::move(storage)),
          savedChildren_(std::move(savedChildren)) {}

    /// Nothing if none is stored. One that cannot be read is logged, and is then read from the
    /// store's spare copy, if it has one; if that cannot be read either, it gives nothing too.
    static std::optional<Zevrin::Profiles::ProfileManagerState> Read(
        const ORVO::Persistence::IDataStorage& storage, const std::string& key);

    /// Restores the list, with every child whose progress is on the device. What a later version
    /// stored beside the children is written again with them.
    void Initialize();
    void Dispose() { EndLife(); }

private:
    /// Adds to the list the children whom it has lost, and gives whether there were any.
    /// `isSpareRead` says whether the list was read from the spare, as where the stored one could
    /// not be.
    bool ListTheLost(Zevrin::Profiles::ProfileManagerState& state, bool isSpareRead) const;
    void Save(const Zevrin::Profiles::ProfileManagerState& state);

    std::string storageKey_;
    std::shared_ptr<Zevrin::Profiles::IProfileManager> manager_;
    std::shared_ptr<ORVO::Persistence::IDataStorage> storage_;
    std::shared_ptr<ISavedChildren> savedChildren_;
    std::vector<std::shared_ptr<const Json>> laterEntries_;
    LaterMembers laterMembers_;
};

}  // namespace ZevrinFamily::Profiles
