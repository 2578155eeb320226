/*
 * Keeps a queue of milestones in memory and mirrors it to a JSON file. A milestone is appended,
 * saved and then sent by a loop that works from the front and saves again after each removal. The
 * constructor loads the file, so events from earlier runs go ahead of new ones. One flag keeps a
 * second loop from starting while the first is waiting for a reply.
 */
#include "family/shell/services/event_manager.h"

#include "family/accounts/session/session.h"
#include "family/profiles/cloud/sync_profile_manager.h"
#include "family/shell/family_manager.h"
#include "family/shell/services/optional_service.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/json.h"
#include "services/web/web_request_error_exception.h"

namespace {

/// A service that says nothing must not hold the queue up for the rest of the run.
constexpr float timeoutSeconds = 30;

// Call it only from within a catch block, as it reads the current exception.
void LogFileFailure(const char* step, const std::string& text) {
    Log::Write(LogKind::Exception, fmt::format("{} decoding json:{}  Exception:{}", step, text,
                                               Errors::Describe(std::current_exception())));
}

}  // namespace

void ZevrinUserEvent::Describe(JsonFields& f) {
    f("event_type", event_type);
    f("user_id", user_id);
    f("user_properties", user_properties);
    f("event_properties", event_properties);
}

ZevrinEventManager::ZevrinEventManager(Ref<ZevrinFamilyManager> manager, std::string endpoint,
                                       Sender send)
    : zevrinFamilyManager_(std::move(manager)),
      endpoint_(std::move(endpoint)),
      send_(std::move(send)) {
    LoadUnsentEvents();
}

ZevrinEventManager::Sender ZevrinEventManager::DefaultSender() {
    return [](HttpRequest request) { return OptionalService::Send(std::move(request)); };
}

std::filesystem::path ZevrinEventManager::pathToQueuedZevrinEvents() {
    return Folders::persistent() / "queuedZevrinEvents.json";
}

void ZevrinEventManager::Start() {
    if (!zevrinFamilyManager_->Session->data.token.Expired()) return SendUnsentEvents().Forget();
    zevrinFamilyManager_->onGoToGame.Subscribe(this, [this] {
        // Makes this a single shot: later moves to the game do not start the loop again.
        zevrinFamilyManager_->onGoToGame.Unsubscribe(this);
        SendUnsentEvents().Forget();
    });
}

void ZevrinEventManager::TriggerMilestoneEvent(const std::string& milestone_name) {
    if (!zevrinFamilyManager_)
        throw InvalidOperationError("ZevrinEventManager is not initialised!");

    // A guest plays without having been chosen.
    const auto child = zevrinFamilyManager_->ProfileManager->current();
    unsentEvents_.push_back(
        {.event_type = "[FAM] Milestone Reached",
         .user_id = zevrinFamilyManager_->Session->GetUserIdOrDefault(),
         .event_properties = {
             {"profile_id", child ? child->id() : Zevrin::Profiles::Profile::DefaultId},
             {"app_name", Device::app().identifier},
             {"milestone_name", milestone_name},
             {"player_name", child ? child->nickname : ""},
             {"app_version", Device::app().version}}});
    // Saved before sending, so the event outlives a run that ends during the request.
    SaveUnsentEvents();
    // Returns at once if a loop is already running, and nothing is lost. If A is in flight when B
    // arrives, the queue is A, B; the running loop removes A, finds the queue not empty and sends
    // B.
    SendUnsentEvents().Forget();
}

Task<> ZevrinEventManager::SendUnsentEvents() {
    // The early return has to come before the guard object exists, or a refused second call would
    // clear the flag of the loop still running.
    if (std::exchange(isSending_, true)) co_return;
    // However a send ends, failed or cancelled, the next start or milestone finds the way clear.
    struct Clear {
        bool& flag;
        ~Clear() { flag = false; }
    } clear{isSending_};
    while (!unsentEvents_.empty()) {
        // Send takes its event by value. A milestone added during the wait may reallocate the
        // vector, and a reference to the front would dangle.
        if (!co_await Send(unsentEvents_.front())) break;
        // The front is still the event just sent, because others only append at the back.
        unsentEvents_.erase(unsentEvents_.begin());
        SaveUnsentEvents();
    }
}

Task<bool> ZevrinEventManager::Send(ZevrinUserEvent event) {
    HttpRequest request{.method = "POST", .url = endpoint_, .timeoutSeconds = timeoutSeconds};
    // The token is read at each send, whereas the event keeps the user id it was queued with.
    request.headers.Set("Authorization",
                        "Bearer " + zevrinFamilyManager_->Session->data.token.access_token);
    request.SetJson(WriteJson(event));
    try {
        // Passed as a copy, since the catch block needs the request for its report.
        co_await send_(request);
        co_return true;
    } catch (const HttpError& error) {
        Log::Info("A milestone stays in the queue: {}", error.response().error);
        // Without an address the info line above is enough; the event still stays queued.
        if (!OptionalService::IsNotSetUp(std::current_exception()))
            Log::Exception(
                std::make_exception_ptr(WebRequestErrorException(request, error.response())));
    }
    co_return false;
}

void ZevrinEventManager::LoadUnsentEvents() {
    if (!Files::Exists(pathToQueuedZevrinEvents())) return;
    std::string text;
    try {
        text = Files::ReadText(pathToQueuedZevrinEvents());
        // The queue is assigned only once the whole text has parsed, and a JSON null leaves it
        // empty.
        if (const auto events = ReadJson<std::optional<std::vector<ZevrinUserEvent>>>(text))
            unsentEvents_ = *events;
    } catch (const Error&) {
        LogFileFailure("LoadUnsentEvents", text);
    }
}

void ZevrinEventManager::SaveUnsentEvents() const {
    const std::string text = WriteJson(unsentEvents_);
    try {
        Files::Replace(pathToQueuedZevrinEvents(), text);
    } catch (const FileError&) {
        // The queue in memory is unaffected, so sending goes on.
        LogFileFailure("SaveUnsentEvents", text);
    }
}
