#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/async/task.h"
#include "platform/core/object.h"
#include "platform/core/ordered_map.h"
#include "platform/core/ref.h"
#include "platform/net/http_request.h"
#include "platform/net/http_response.h"
#include "platform/storage/json_fwd.h"

class ZevrinFamilyManager;

struct ZevrinUserEvent {
    std::string event_type;
    std::string user_id;
    OrderedMap<std::string, std::string> user_properties;
    OrderedMap<std::string, std::string> event_properties;

    void Describe(JsonFields& f);
};

/// Reports the milestones that children reach. Each waits in a file until the service has taken it,
/// and they go one at a time, oldest first. Make it with std::make_shared.
class ZevrinEventManager final : public Object {
public:
    /// How a milestone reaches the service: as shipped, through the optional services' calls.
    using Sender = std::function<Task<HttpResponse>(HttpRequest)>;

    /// Loads the queue.
    ZevrinEventManager(Ref<ZevrinFamilyManager> manager, std::string endpoint,
                       Sender send = DefaultSender());

    static std::filesystem::path pathToQueuedZevrinEvents();
    const std::vector<ZevrinUserEvent>& UnsentEvents() const { return unsentEvents_; }

    /// Sends what earlier runs have left: now, or when the launch has renewed an expired token.
    void Start();
    /// The event is on the disk when this returns.
    void TriggerMilestoneEvent(const std::string& milestone_name);

private:
    static Sender DefaultSender();
    /// Stops at the first failure; the next start or milestone tries again.
    Task<> SendUnsentEvents();
    void LoadUnsentEvents();
    void SaveUnsentEvents() const;
    Task<bool> Send(ZevrinUserEvent event);

    Ref<ZevrinFamilyManager> zevrinFamilyManager_;
    std::string endpoint_;
    Sender send_;
    std::vector<ZevrinUserEvent> unsentEvents_;
    bool isSending_ = false;
};
