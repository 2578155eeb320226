#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "family/profiles/model/profile.h"
#include "family/profiles/sync/commit.h"
#include "platform/core/error.h"
#include "platform/core/event.h"

namespace Zevrin::Profiles::inline Synchronization::inline State {

/// The game's side of synchronizing one child: its save, as a commit.
class IProfileStateManager {
public:
    virtual ~IProfileStateManager() = default;

    /// Null if the child has no save.
    virtual Sync::CommitPtr GetState() = 0;
    /// Makes the commit the child's save, or throws. Null deletes the save.
    virtual void SetState(Sync::CommitPtr commit) = 0;
    /// Puts the child's save aside, as a damaged one is kept: it is no longer the child's save,
    /// but nothing of it is lost. Nothing if there is none. Throws if it cannot be moved.
    virtual void KeepAside(std::string_view reason) = 0;
    /// Keeps a copy of the child's save aside in the same way, while the save stays theirs: for a
    /// save that another's is about to replace. Nothing if there is none. Throws if it cannot.
    virtual void KeepCopyAside(std::string_view reason) = 0;
    virtual void Dispose() = 0;

    /// When the game has made a new version that is worth sending.
    Event<const Sync::CommitPtr&> onCommit;
};

using StateManagerPtr = std::shared_ptr<IProfileStateManager>;
/// Makes a new one at each call.
using StateManagerFactory = std::function<StateManagerPtr(const ProfilePtr&)>;

/// From SetState: the save cannot be replaced now, but can be once the game has been reloaded.
class ProfileStateSynchronizationException : public Error {
public:
    ProfileStateSynchronizationException() : Error("The profile's state could not be applied") {}
};

}  // namespace Zevrin::Profiles::inline Synchronization::inline State
