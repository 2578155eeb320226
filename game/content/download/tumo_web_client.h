#pragma once

#include <functional>
#include <string>

#include "platform/core/event.h"
#include "platform/scene/behaviour.h"

namespace Tumo::Web {

/// Downloads one address into memory, and gives up when no byte has come for a while.
class TumoWebClient final {
public:
    /// With the body, or else the error's text.
    using Callback = std::function<void(bool success, std::string result)>;

    Event<float> On_DownloadProgressChanged;
    /// For the whole request, in seconds; 0 is no limit.
    int timeout = 0;
    /// In seconds, by the device's clock.
    int allowedDurationWithoutActivty = 100;

    TumoWebClient(Ref<Behaviour> owner, std::string url)
        : owner_(std::move(owner)), url_(std::move(url)) {}

    /// The client need not be kept. The download ends with the owner, and then never calls back.
    void DownloadDataAsync(Callback callback) const;

private:
    static Routine DownloadDataAsyncRoutine(TumoWebClient client, Callback callback);

    Ref<Behaviour> owner_;
    std::string url_;
};

}  // namespace Tumo::Web
