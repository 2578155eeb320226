#pragma once

#include <functional>
#include <string>

#include "platform/async/routine.h"

/// Finds out whether the device is online, and tells the parent when it is not.
class InternetUtility {
public:
    /// Fetches the heartbeat address, and calls back with whether that went well.
    static Routine CheckInternetConnection(std::function<void(bool)> action);

    /// An alert with one button. That goes to the boot scene if `reload` is set, and else retries.
    static void NoInternetError(bool reload, std::function<void()> onRetry = {});

    /// The base address of the cloud-save service for this build.
    static std::string GetServerURL();
};
