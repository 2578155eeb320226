/*
 * Supplies the local side of cloud synchronizing for a child's metadata and for its save: GetLocal
 * hands out the current commit and SetLocal takes one in. The metadata commit is built here from
 * the profile and rebuilt at each internal update. The save's commit belongs to the state manager,
 * to which the calls are passed on. The factories at the end bind the shared cloud and make a new
 * synchronizer for the profile they are given.
 */
#include "family/profiles/cloud/profile_cloud_synchronizers.h"

#include <fmt/format.h>

#include "platform/device/device.h"
#include "platform/storage/json.h"

namespace Zevrin::Profiles::inline Synchronization {
namespace {

using namespace Sync;

/// A change is dated this far ahead, to beat a store whose clock is a little fast.
constexpr TimeSpan dateTimeEpsilon = TimeSpan::FromSeconds(60);

// Goes by the entry's type, not its content. A null entry gives a null cast and so does not
// travel.
bool TravelsToCloud(const std::shared_ptr<IProfileMetadata>& entry) {
    return dynamic_cast<IProfileCloudMetadata*>(entry.get()) != nullptr;
}

/// The metadata document. Entries of a kind that cannot be restored are dropped in reading.
struct ProfileCloudData {
    // Held as raw JSON, so that entries of different types fit in one list.
    std::vector<Json> data;

    void Describe(JsonFields& f) { f("data", data); }
};

// The date, the format and the app version go into the commit's metadata map, and the document
// holds only the entries. A profile with no entry that travels still gives a commit, with an empty
// list.
CommitPtr MetadataCommit(const IProfile& profile, DateTime modified) {
    using namespace CloudStorage::Constants::MetadataField;
    ProfileCloudData document;
    for (const auto& entry : profile.metadata) {
        if (TravelsToCloud(entry)) document.data.push_back(entry->ToJson());
    }
    return std::make_shared<Commit>(CloudStorage::MetadataMap{{LastModified, modified.ToString()},
                                                              {DataFormatInt, "1"},
                                                              {AppVersion, Device::app().version}},
                                    WriteJson(document));
}

}  // namespace

std::string GetCloudResourcePath(const IProfile& profile, std::string_view resource) {
    // Child "c1", app "game" and resource "state" give "c1/game/state", so two apps never share a
    // child's resource.
    return fmt::format("{}/{}/{}", profile.id(), Device::app().identifier, resource);
}

// The base is initialized first, so *profile is read before the pointer is moved into profile_.
// commit_ is built from profile_ and must stay declared after it. The first commit has a default
// DateTime and not the present time, because starting up is not a change.
ProfileMetadataCloudSynchronizer::ProfileMetadataCloudSynchronizer(ProfilePtr profile,
                                                                   RefreshableCloudPtr cloud,
                                                                   Triggers triggers,
                                                                   const Settings& settings)
    : CloudStorageSynchronizer(GetCloudResourcePath(*profile, "metadata"), std::move(cloud),
                               std::move(triggers), settings),
      profile_(std::move(profile)),
      commit_(MetadataCommit(*profile_, DateTime())) {
    profile_->onInternalUpdate.Subscribe(this, &ProfileMetadataCloudSynchronizer::OnInternalUpdate);
}

std::string ProfileMetadataCloudSynchronizer::ToString() const {
    return fmt::format("{}[{}]", ISynchronizer::ToString(), profile_->id());
}

// Ends the subscription that the constructor made; later updates of the profile no longer rebuild
// commit_.
void ProfileMetadataCloudSynchronizer::Dispose() {
    CloudStorageSynchronizer::Dispose();
    profile_->onInternalUpdate.Unsubscribe(this);
}

void ProfileMetadataCloudSynchronizer::SetLocal(CommitPtr commit) {
    ReadJson<ProfileCloudData>(commit->data);  // One that cannot be read must change nothing.
    std::erase_if(profile_->metadata, TravelsToCloud);
    commit_ = std::move(commit);
}

void ProfileMetadataCloudSynchronizer::OnInternalUpdate() {
    // The new date is never earlier than that of the commit it replaces. At 12:00:00 `soon` is
    // 12:01:00: a previous date of 12:00:30 gives 12:01:00, but one of 12:05:00, perhaps from a
    // device with a fast clock, gives 12:06:00.
    const DateTime soon = DateTime::UtcNow() + dateTimeEpsilon;
    const DateTime previous = commit_->GetLastModifiedDateTime();
    commit_ = MetadataCommit(*profile_, soon < previous ? previous + dateTimeEpsilon : soon);
}

// In the initializers `profile` and `stateManager` mean the parameters, which hide the members of
// the same name. The path is made from the profile before it is moved.
ProfileStateCloudSynchronizer::ProfileStateCloudSynchronizer(ProfilePtr profile,
                                                             StateManagerPtr stateManager,
                                                             RefreshableCloudPtr cloud,
                                                             Triggers triggers,
                                                             const Settings& settings)
    : CloudStorageSynchronizer(GetCloudResourcePath(*profile, "state"), std::move(cloud),
                               std::move(triggers), settings),
      profile(std::move(profile)),
      stateManager(std::move(stateManager)) {}

std::string ProfileStateCloudSynchronizer::ToString() const {
    return fmt::format("{}[{}]", ISynchronizer::ToString(), profile->id());
}

void ProfileStateCloudSynchronizer::Dispose() {
    CloudStorageSynchronizer::Dispose();
    // Null deletes the save. The manager is still needed for this, so it is disposed after it.
    stateManager->SetState(nullptr);
    stateManager->Dispose();
}

void ProfileStateCloudSynchronizer::SetLocal(CommitPtr commit) {
    try {
        stateManager->SetState(std::move(commit));
    } catch (const ProfileStateSynchronizationException&) {
        // Wraps the error with the state at the time of failure and keeps the original as its
        // cause. Other exceptions from SetState pass through unchanged.
        throw SynchronizationException(state(), std::current_exception());
    }
}

ProfileSynchronizerFactory ProfileDataSynchronizerFactory(
    RefreshableCloudPtr cloud, IFactory<Triggers> triggerFactory,
    IFactory<CloudStorageSynchronizer::Settings> settingsFactory) {
    // The arguments are captured by copy, so the factory can outlive this call. Triggers and
    // settings are made when a profile arrives, not when the factory is built.
    return [=](const ProfilePtr& profile) {
        return std::make_shared<ProfileMetadataCloudSynchronizer>(profile, cloud, triggerFactory(),
                                                                  settingsFactory());
    };
}

ProfileSynchronizerFactory ProfileStateSynchronizerFactory(
    RefreshableCloudPtr cloud, IFactory<Triggers> triggerFactory,
    IFactory<StateManagerPtr, const ProfilePtr&> storageFactory,
    IFactory<CloudStorageSynchronizer::Settings> settingsFactory) {
    return [=](const ProfilePtr& profile) {
        // storageFactory is asked anew for each synchronizer, because a synchronizer disposes its
        // state manager along with itself.
        return std::make_shared<ProfileStateCloudSynchronizer>(
            profile, storageFactory(profile), cloud, triggerFactory(), settingsFactory());
    };
}

}  // namespace Zevrin::Profiles::inline Synchronization
