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
    /// made is nobody's, and so are the saves that no child of the family could take over when
    /// they were brought up to date.
    virtual std::vector<std::string> Ids() = 0;
    /// Whether what is played before any child has been made has a save here.
    virtual bool DefaultChildHasSave() = 0;
    /// Those of `ids` who are children of a family that lists `listed`, with the names that their
    /// saves hold. A copy of a listed child's save is not. Nor, where a list was read, is a save
    /// that waits to be brought up to date, which is what decides whose it is, by the names that
    /// the list holds; but where none could be read, nothing else can, and it is a child's.
    virtual std::vector<std::shared_ptr<Zevrin::Profiles::Profile>> Find(
        const std::vector<std::string>& ids, const std::vector<std::string>& listed,
        bool isListRead) = 0;
    /// Of these, the one whose save, or its last good copy, was written last; empty where none of
    /// them has one.
    virtual std::string WrittenLast(const std::vector<std::string>& ids) = 0;
    /// Tells the parent that so many children were listed again by their saves, from a list that
    /// was stored but lacked them, or where no list was found.
    virtual void TellListedAgain(std::size_t count, bool listWasStored) = 0;
};

/// Keeps the list of children from run to run: it restores it, and then stores every change.
///
/// Deleting a child deletes their files, so a child whose progress is on the device and whom the
/// stored list does not name is one that the list has lost: they are taken from the spare copy
/// where it names them, and are otherwise listed again by their saves. So a list that lacks a
/// child is never written over a spare that names them. But while the child who plays before any
/// has been made plays on, a list that can be read, as a new family's empty one, has lost nobody:
/// the saves beside it are no child's of this family, and none of them takes that child's place.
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

    /// Nothing if none is stored. One that is missing or cannot be read is logged, and is then read
    /// from the store's spare copy, if it has one; if that cannot be read either, it gives nothing
    /// too.
    static std::optional<Zevrin::Profiles::ProfileManagerState> Read(
        const ORVO::Persistence::IDataStorage& storage, const std::string& key);

    /// Restores the list, with every child whose progress is on the device. What a later version
    /// stored beside the children is written again with them.
    void Initialize();
    void Dispose() { EndLife(); }

private:
    /// What was read at the start, beside the list itself.
    struct Reading;
    /// Adds to the list the children whom it has lost, and gives whether there were any.
    bool ListTheLost(Zevrin::Profiles::ProfileManagerState& state, const Reading& read) const;
    /// Makes one of the listed children current where the list's current child is none of them,
    /// and gives whether it did.
    bool ChooseCurrent(Zevrin::Profiles::ProfileManagerState& state, const Reading& read,
                       bool lostWereListed) const;
    void Save(const Zevrin::Profiles::ProfileManagerState& state);

    std::string storageKey_;
    std::shared_ptr<Zevrin::Profiles::IProfileManager> manager_;
    std::shared_ptr<ORVO::Persistence::IDataStorage> storage_;
    std::shared_ptr<ISavedChildren> savedChildren_;
    std::vector<std::shared_ptr<const Json>> laterEntries_;
    LaterMembers laterMembers_;
};

}  // namespace ZevrinFamily::Profiles
