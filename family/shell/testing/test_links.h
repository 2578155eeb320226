#pragma once

#include <string>

#include "family/shell/core/deep_link_manager.h"

// The links that testers send. The composition root decides which of them are listened for.

/// "QA=" switches the QA overlay on.
class QADeepLinkListener final : public com::zevrin::deeplink::IDeepLinkListener {
public:
    Task<> OnLaunchWithDeepLink(std::string url) override { return OnDeepLinkActivated(url); }
    Task<> OnDeepLinkActivated(std::string url) override;
};

/// "send-diagnostics" sends a report without asking. A launch waits for the outcome's dialog.
class SendDiagnosticsListener final : public com::zevrin::deeplink::IDeepLinkListener {
public:
    Task<> OnLaunchWithDeepLink(std::string url) override;
    Task<> OnDeepLinkActivated(std::string url) override;
};

/// "DeleteDeviceSecret=" leaves the account signed in without a device secret, and quits, so that
/// the next start has that to repair.
class DeleteDeviceSecretListener final : public com::zevrin::deeplink::IDeepLinkListener {
public:
    Task<> OnLaunchWithDeepLink(std::string url) override { return OnDeepLinkActivated(url); }
    Task<> OnDeepLinkActivated(std::string url) override;

    static Task<> DeleteDeviceSecret();
};
