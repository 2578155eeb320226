#pragma once

#include <memory>
#include <string>

#include "family/accounts/oauth/toolkit/toolkit_records.h"
#include "platform/async/task.h"
#include "platform/core/object.h"

class HttpListener;

namespace ORVO::Backend::OAuth {

/// Receives one redirect at a loopback address, and answers it with a page. The frame loop serves
/// it, so its event comes on the main thread.
class OAuthHttpListener final : public Object {
public:
    ~OAuthHttpListener() override { Dispose(); }

    AuthorizationCodeEvent AuthCodeReceived;

    /// Starts listening. After a redirect it must be initialized again.
    void Initialize(const std::string& redirectUri, std::string htmlPage);
    /// Starts waiting. Throws LoginException if it is already.
    void GetAuthCodeAsync();
    bool isWaiting() const { return isWaiting_; }
    /// Stops both.
    void Dispose();

private:
    static Task<> Receive(Ref<OAuthHttpListener> self, std::shared_ptr<HttpListener> http);

    std::shared_ptr<HttpListener> http_;
    std::string redirectHtmlPageContent_;
    bool isWaiting_ = false;
};

}  // namespace ORVO::Backend::OAuth
