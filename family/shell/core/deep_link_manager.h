#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/async/task.h"
#include "platform/core/error.h"
#include "platform/core/event.h"
#include "platform/core/object.h"

namespace com::zevrin::deeplink {

/// A listener cannot handle a link.
class DeepLinkException final : public Error {
public:
    using Error::Error;
};

class IDeepLinkListener {
public:
    virtual ~IDeepLinkListener() = default;

    /// The app was started with this link.
    virtual Task<> OnLaunchWithDeepLink(std::string url) = 0;
    /// This link has come while the app runs.
    virtual Task<> OnDeepLinkActivated(std::string url) = 0;
    virtual void Dispose() {}
};

/// Hands the launch link, and each one that comes later, to its listeners in the order they were
/// added. There may be several managers, and every one hears every link.
class DeepLinkManager final : public Object {
public:
    /// For code that has a link to deliver.
    static inline Event<const std::string&> manualDeepLinkActivation;

    DeepLinkManager();

    void AddListener(std::shared_ptr<IDeepLinkListener> listener);
    /// Ends when all the listeners have, and fails if one of them does.
    Task<> HandleLaunchUrl();
    void OnDeepLinkActivated(const std::string& url);
    /// Stops listening, and disposes the listeners. One of them may call it.
    void Dispose();

private:
    std::vector<std::shared_ptr<IDeepLinkListener>> deepLinkListeners_;
};

}  // namespace com::zevrin::deeplink

/// The parameters that the framework reads from links. Those marked as a tester's are honoured only
/// if the product settings say so: anybody can send a link.
namespace Zevrin::Family::DeepLink::DeepLinkParameters {

inline constexpr const char* ReferrerApp = "referrerApp";
inline constexpr const char* ReferrerProfile = "referrerProfile";
inline constexpr const char* EnableQAGUI = "QA";
inline constexpr const char* BypassSharedLoginStorage = "bypass-sls";
// A tester's.
inline constexpr const char* TestDomain = "testDomain";
inline constexpr const char* DeleteSharedLoginData = "deleteSharedLoginData";
inline constexpr const char* DeleteDeviceSecret = "DeleteDeviceSecret";
inline constexpr const char* SendDiagnostics = "send-diagnostics";

/// Whether the text is anywhere in the link, in whatever case.
bool Mentions(std::string_view url, std::string_view text);

}  // namespace Zevrin::Family::DeepLink::DeepLinkParameters
