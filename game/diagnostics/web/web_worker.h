#pragma once

#include <functional>
#include <string>

#include "platform/net/http_request.h"
#include "platform/scene/behaviour.h"

/// A throw-away object that does one request, across scene loads, and then destroys itself. It
/// first checks that the device is online.
class WebWorker final : public Behaviour {
public:
    /// With the answer's body, or with what went wrong.
    using OnComplete = std::function<void(bool ok, const std::string& text)>;

    static const std::string& heartbeatURL();

    /// Once its supervisor is gone, a worker no longer calls back. Without one it always does.
    void SetSupervisor(const Ref<Object>& supervisor);

    void Get(std::string url, OnComplete onComplete, const std::string& authToken = {});

private:
    void OnCreate() override { sceneObject()->KeepAcrossLoads(); }
    Routine Work(HttpRequest request, OnComplete onComplete);

    Ref<Object> supervisor_;
    bool isFreelanceWorker_ = true;
};

/// Makes web workers.
class WebWorkerFactory {
public:
    static Ref<WebWorker> HireWorker(const Ref<Object>& supervisor = {});
};
