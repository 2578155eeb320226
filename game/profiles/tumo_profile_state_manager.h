#pragma once

#include <memory>
#include <string>

#include "family/profiles/cloud/profile_state_manager.h"
#include "family/profiles/session/profile_session_manager.h"
#include "game/save/profile_fwd.h"

/// Presents a child's save to the family framework, whose id for the child is the save's file id.
/// It remembers nothing: the file is the only truth, so no progress can hide behind a stale copy.
class TumoProfileStateManager final : public Object, public Zevrin::Profiles::IProfileStateManager {
public:
    /// Throws FormatError if the child's id cannot name a file.
    explicit TumoProfileStateManager(Zevrin::Profiles::SessionPtr profileSession);

    static Zevrin::Profiles::StateManagerFactory Factory(
        std::shared_ptr<Zevrin::Profiles::IProfileSessionManager> sessions);

    Zevrin::Sync::CommitPtr GetState() override;
    /// If the child is playing, the game is reloaded with the new save.
    void SetState(Zevrin::Sync::CommitPtr commit) override;
    void KeepAside(std::string_view reason) override;
    void KeepCopyAside(std::string_view reason) override;
    void Dispose() override { EndLife(); }

private:
    void StartSynchronization(const Profile& save);
    void DeleteSave();

    Zevrin::Profiles::SessionPtr profileSession_;
    std::string fileId_;
};
