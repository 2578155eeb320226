/*
 * Carries a child's save between its file and the commits that the family framework exchanges.
 * Outward, GetState reads the file and StartSynchronization wraps a save that the game announces
 * as ready. Inward, SetState writes a commit's contents to the file, or deletes the file for a
 * null commit. All of it goes by fileId_, which is taken from the session's profile once, at
 * construction.
 */
#include "game/profiles/tumo_profile_state_manager.h"

#include <algorithm>

#include "family/profiles/model/profile_id.h"
#include "game/foundation/event_helper.h"
#include "game/profiles/profile_commit.h"
#include "game/save/profile.h"
#include "game/save/save_manager.h"
#include "platform/core/log.h"
#include "platform/storage/preferences.h"

using Zevrin::Sync::CommitPtr;

TumoProfileStateManager::TumoProfileStateManager(Zevrin::Profiles::SessionPtr profileSession)
    : profileSession_(std::move(profileSession)),
      fileId_(Zevrin::Profiles::CheckedProfileId(profileSession_->profile()->id())) {
    // The event is shared by all children, so StartSynchronization has to pick out its own child's
    // saves.
    Tamrion::Helpers::EventHelper::onProfileReadyToSynchronize.Subscribe(
        this, &TumoProfileStateManager::StartSynchronization);
}

Zevrin::Profiles::StateManagerFactory TumoProfileStateManager::Factory(
    std::shared_ptr<Zevrin::Profiles::IProfileSessionManager> sessions) {
    return [sessions](const Zevrin::Profiles::ProfilePtr& profile) {
        return std::make_shared<TumoProfileStateManager>(sessions->GetOrCreate(profile));
    };
}

CommitPtr TumoProfileStateManager::GetState() {
    // Reading would put the child's clock back to when the file was written.
    const int secondsPlayed = Preferences::GetInt(Profile::PlayTimeKey(fileId_));
    const auto save = SaveManager::ReadProfile(fileId_);
    if (!save) return nullptr;
    // The larger time wins: with 300 in the file and 420 in the preferences, the commit carries
    // 420.
    save->SetPlayTime(std::max(save->playTime(), secondsPlayed));
    return std::make_shared<ProfileCommit>(*save);
}

void TumoProfileStateManager::SetState(CommitPtr commit) {
    if (!commit) return DeleteSave();

    // Parsed before Save is called, so a commit that is no save throws without reaching the write.
    const auto save = SaveManager::ReadProfileFromBytes(commit->data);
    if (!save) throw FormatError("What came for profile " + fileId_ + " is not a save");
    // Whatever id the bytes carried gives way to this child's, by which StartSynchronization later
    // recognizes the save.
    save->fileId = fileId_;
    // What was played before the child was named, as the default child's save is, takes the name:
    // should the family's list of children be lost, the save is what names the child again.
    if (save->name.empty()) save->name = profileSession_->profile()->nickname;
    save->AdoptReadPlayTime();
    if (!save->Save()) throw Error("The save of profile " + fileId_ + " could not be written");
    // Comes after the write, since a reload before it would bring back the old save.
    if (profileSession_->IsPlaying()) profileSession_->Reload().Forget();
}

void TumoProfileStateManager::DeleteSave() {
    Log::Info("===> Profile {} State reset", profileSession_->profile()->ToString());
    if (Profile::ProfileExsists(fileId_))
        SaveManager::DeleteProfile(fileId_, "TumoProfileStateManager set state to null.");
}

void TumoProfileStateManager::KeepAside(std::string_view reason) {
    if (Profile::ProfileExsists(fileId_)) SaveManager::KeepProfileAside(fileId_, reason);
}

void TumoProfileStateManager::KeepCopyAside(std::string_view reason) {
    if (Profile::ProfileExsists(fileId_)) SaveManager::KeepCopyOfProfileAside(fileId_, reason);
}

void TumoProfileStateManager::StartSynchronization(const Profile& save) {
    if (save.fileId == fileId_) onCommit.Raise(std::make_shared<ProfileCommit>(save));
}
