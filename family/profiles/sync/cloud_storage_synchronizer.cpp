#include "family/profiles/sync/cloud_storage_synchronizer.h"

#include "platform/async/task_combinators.h"
#include "platform/core/enum_names.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/text/strings.h"
#include "services/cloudstorage/exceptions.h"

namespace Zevrin::Sync {

using namespace CloudStorage;
using enum SynchronizationState;

namespace {

constexpr const char* refusedRenewal = "Error 400 --> Invalid grant";

/// What the store's refusal of a call says about trying again.
enum class Refusal { Missing, Unauthorized, TooLarge, TooOften, StoreBroken, Other };

std::optional<Refusal> RefusalIn(const std::exception_ptr& error) {
    const auto* refusal = Errors::As<CloudStorageBackendException>(error);
    if (!refusal) return std::nullopt;
    switch (static_cast<int>(refusal->statusCode)) {
        case 401: return Refusal::Unauthorized;
        case 404: return Refusal::Missing;
        case 413:
        case 414: return Refusal::TooLarge;
        case 429: return Refusal::TooOften;
        case 500:
        case 502:
        case 503:
        case 504:
        case 507: return Refusal::StoreBroken;
        default: return Refusal::Other;
    }
}

/// A pulled commit carries the store's own account of the file, which the store refuses to be told.
MetadataMap MetadataToUpload(const ICommit& commit) {
    using namespace Constants::MetadataField;
    MetadataMap metadata = commit.GetUnmanagedMetadata();
    for (const char* key : {Identifier, ETag, FileName, ContentMD5, ContentLength})
        metadata.Remove(key);
    return metadata;
}

}  // namespace

Color CloudStorageSynchronizer::Settings::AnyBrightColor() {
    return Color::FromHsv({Random::Fresh().Value(), 0.7f, 1});
}

CloudStorageSynchronizer::CloudStorageSynchronizer(std::string remoteResourcePath,
                                                   RefreshableCloudPtr cloud, Triggers triggers,
                                                   const Settings& settings)
    : SynchronizerBase(std::move(triggers), {settings.debug, settings.debugColor}),
      remoteResourcePath_(std::move(remoteResourcePath)),
      cloud_(std::move(cloud)),
      settings_(settings) {}

Task<SynchronizationState> CloudStorageSynchronizer::Synchronize(SynchronizationState fromState,
                                                                 CancellationToken token) {
    if (isPaused()) {
        Trace(NextRequestId(), "Synchronize",
              " is paused until: " + pausedUntilTimestamp_.ToString());
        co_return fromState;
    }
    const auto run = co_await Settled(SynchronizerBase::Synchronize(fromState, token));
    if (!run.failed()) co_return run.Result();

    Log::Exception(run.error());
    SetFaulted(Fault(fromState, run.error()));
    co_return Faulted;
}

Task<SynchronizationState> CloudStorageSynchronizer::SynchronizeState(SynchronizationState state,
                                                                      Request request) {
    const auto work =
        co_await Settled(state == Faulted ? RecoverState(request) : ResolveState(state, request));
    if (!work.failed()) co_return work.Result();

    const std::exception_ptr error = work.error();
    if (const auto pause = PauseAfter(error, request.id)) {
        pausedUntilTimestamp_ = DateTime::Now() + *pause;
        throw SynchronizationException(state, error);
    }
    const auto refusal = RefusalIn(error);
    if (refusal == Refusal::Missing) throw SynchronizationException(state, error);
    if (!refusal && !Errors::As<CloudStorageNetworkException>(error)) std::rethrow_exception(error);

    const Fault failure = ParseCloudStorageException(state, error, request.id);
    const bool isRecovering = fault() && fault()->recoverAttempts != 0;
    if (!refusal || isRecovering) std::rethrow_exception(failure.error());

    Trace(request.id, "SynchronizationState", "Hot retry before fault");
    failure->recoverAttempts = 1;
    SetFaulted(failure);
    co_return co_await SynchronizeState(Faulted, request);
}

std::optional<TimeSpan> CloudStorageSynchronizer::PauseAfter(const std::exception_ptr& error,
                                                             int requestId) const {
    const auto refusal = RefusalIn(error);
    if (refusal == Refusal::TooLarge) return TimeSpan::Max();
    if (refusal == Refusal::TooOften)
        return TimeSpan::FromMilliseconds(settings_.tooManyRequestsPauseDuration);
    if (refusal == Refusal::StoreBroken)
        return TimeSpan::FromMilliseconds(settings_.backendIssuePauseDuration);
    if (refusal || Errors::Message(error) != refusedRenewal) return std::nullopt;

    Trace(requestId, "SynchronizeState",
          fmt::format("Unrecoverable {} error. Pausing Synchronizer until game is restarted.",
                      refusedRenewal));
    return TimeSpan::Max();
}

Fault CloudStorageSynchronizer::ParseCloudStorageException(SynchronizationState fromState,
                                                           std::exception_ptr error,
                                                           int requestId) const {
    Trace(
        requestId, "ParseCloudStorageException",
        fmt::format("Failed synchronization attempt with Exception: {}.", Errors::Message(error)));
    if (fromState == Faulted) fromState = fault() ? fault()->state : None;
    return {fromState, std::move(error)};
}

Task<SynchronizationState> CloudStorageSynchronizer::RecoverState(Request request) {
    const Fault previous = fault();
    if (!previous || !previous->inner())
        co_return Faulted;  // Nothing that a new attempt would mend.

    if (RefusalIn(previous->inner()) == Refusal::Unauthorized) {
        Trace(request.id, "SynchronizeState", "Trying to resolve Unauthorized");
        co_await cloud_->RefreshToken(request.token);
    } else {
        Trace(request.id, "SynchronizeState",
              fmt::format("Retrying to resolve {}.", Errors::Describe(previous->inner())));
    }
    co_return co_await ResolveState(previous->state, request);
}

Task<SynchronizationState> CloudStorageSynchronizer::ResolveState(SynchronizationState state,
                                                                  Request request) {
    Trace(request.id, "ResolveState", "Comparing with remote...");
    const std::optional<Commit> remote = co_await Peek(request);
    request.token.ThrowIfCancelled();
    const CommitPtr local = GetLocal();
    if (!remote) {
        if (local) co_await Create(local, request);
        co_return Synchronized;
    }

    switch (local ? local->CompareTo(*remote) : ICommit::Order::RemoteIsNewer) {
        case ICommit::Order::RemoteIsNewer: co_await Pull(request); break;
        case ICommit::Order::LocalIsNewer:
            co_await Push(local, remote->GetIdentifier(), request);
            break;
        case ICommit::Order::Same: Trace(request.id, "ResolveState", "Already up to date."); break;
        case ICommit::Order::OutdatedClient:
            Trace(request.id, "ResolveState",
                  "Client is out of date with remote. App update required.");
            throw OutdatedClientSynchronizationException(state);
    }
    co_return Synchronized;
}

Task<std::optional<Commit>> CloudStorageSynchronizer::Peek(Request request) {
    Trace(request.id, "Peek", "Peeking...");
    const auto peek =
        co_await Settled(cloud_->store().GetMetadata(remoteResourcePath_, {}, request.token));
    if (RefusalIn(peek.error()) == Refusal::Missing) co_return std::nullopt;
    co_return Commit(peek.Result().metadata);
}

Task<> CloudStorageSynchronizer::Create(CommitPtr local, Request request) {
    Trace(request.id, "Create", "Creating...");
    const UpdateResult created =
        co_await cloud_->store().Create({.file = local->data, .metadata = MetadataToUpload(*local)},
                                        remoteResourcePath_, {}, request.token);
    const auto* modified = created.metadata.Find(Constants::MetadataField::LastModified);
    Trace(request.id, "Create",
          fmt::format("Created resource {} last modified {}", created.pathToResource,
                      modified ? modified->value_or("") : ""));
}

Task<> CloudStorageSynchronizer::Pull(Request request) {
    Trace(request.id, "Pull", "Pulling...");
    const ReadResult read = co_await cloud_->store().Read(remoteResourcePath_, {}, request.token);
    request.token.ThrowIfCancelled();
    SetLocal(std::make_shared<Commit>(read.metadata, read.file));
}

// The identifier is that of the version just looked at, so the store refuses a push that would
// overwrite what another device has written since.
Task<> CloudStorageSynchronizer::Push(CommitPtr local, std::string identifier, Request request) {
    Trace(request.id, "Push", "Pushing...");
    if (Strings::IsBlank(identifier)) {
        throw CloudStorageBackendException(HttpStatusCode::PreconditionFailed,
                                           "resource identifier can't be null or empty");
    }
    co_await cloud_->store().Update(
        {.identifier = identifier, .file = local->data, .metadata = MetadataToUpload(*local)},
        remoteResourcePath_, {}, request.token);
}

bool CloudStorageSynchronizerUtility::RetryFilter(const Fault& fault) {
    if (Errors::As<OutdatedClientSynchronizationException>(fault.error())) return false;
    const auto refusal = fault ? RefusalIn(fault->inner()) : std::nullopt;
    return refusal != Refusal::TooLarge && refusal != Refusal::TooOften &&
           refusal != Refusal::StoreBroken;
}

}  // namespace Zevrin::Sync
