#include "family/profiles/sync/commit.h"

#include "platform/calendar/date_time.h"
#include "platform/core/log.h"

namespace Zevrin::Sync {

Commit::Commit(CloudStorage::MetadataMap metadata, std::string data) {
    this->metadata = std::move(metadata);
    this->data = std::move(data);
}

ICommit::Order Commit::CompareTo(const ICommit& remote) const {
    // A time without a zone counts as UTC, which is what the store keeps.
    const auto instantOf = [](const ICommit& commit) {
        const DateTime time = commit.GetLastModifiedDateTime();
        return time.kind() == DateTimeKind::Unspecified ? DateTime(time.ticks(), DateTimeKind::Utc)
                                                        : time.ToUtc();
    };
    const DateTime ours = instantOf(*this);
    const DateTime theirs = instantOf(remote);
    Log::Info("Comparing remote {} and local {}", theirs.ToString(), ours.ToString());
    return ours == theirs  ? Order::Same
           : ours > theirs ? Order::LocalIsNewer
                           : Order::RemoteIsNewer;
}

}  // namespace Zevrin::Sync
