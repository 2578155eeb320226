#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/net/http_request.h"
#include "platform/scene/behaviour.h"

/// A throw-away object that does one request, across scene loads, and then destroys itself. It
/// first checks that the device is online.
class WebWorker final : public Behaviour {
public:
    /// With the answer's body, or with what went wrong.
    using OnComplete = std::function<void(bool ok, const std::string& text)>;
    using FormData = std::vector<std::pair<std::string, std::string>>;

    static const std::string& heartbeatURL();

    /// Once its supervisor is gone, a worker no longer calls back. Without one it always does.
    void SetSupervisor(const Ref<Object>& supervisor);

    // Only the status 200 is a success. A failure's text is "<status>: <error>", except for Put and
    // Post, which give the answer's body.
    void Get(std::string url, OnComplete onComplete, const std::string& authToken = {});
    void Put(std::string url, std::string jsonContent, OnComplete onComplete,
             const std::string& authToken = {});
    /// Of the JSON, or if that is empty of the form.
    void Post(std::string url, const FormData& formData, std::string jsonContent,
              OnComplete onComplete, const std::string& authToken = {});
    /// A multipart form, with the part "file" first unless that is empty.
    void PostFile(std::string url, const FormData& formData, std::string fileBuffer,
                  OnComplete onComplete, const std::string& authToken = {});
    void Delete(std::string url, OnComplete onComplete, const std::string& authToken = {});

    /// The check alone, after which the worker is still there.
    void CheckInternetConnection(OnComplete onComplete);
    void Seppuku() { sceneObject()->Destroy(); }

private:
    enum class FailureText { Status, Body };

    void OnCreate() override { sceneObject()->KeepAcrossLoads(); }
    Routine Work(HttpRequest request, std::string authToken, FailureText failureText,
                 OnComplete onComplete);
    void Finish(bool ok, const std::string& text, const OnComplete& onComplete);

    Ref<Object> supervisor_;
    bool isFreelanceWorker_ = true;
};

/// Makes web workers.
class WebWorkerFactory {
public:
    static Ref<WebWorker> HireWorker(const Ref<Object>& supervisor = {});
};
