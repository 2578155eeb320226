#pragma once

#include <memory>
#include <string>

#include "platform/scene/resources.h"

/// Facts that the build stamps into the app.
class BuildParameterCache final : public DataAsset {
public:
    static constexpr const char* resourceName = "BuildParameterCache";

    static BuildParameterCache& instance();
    /// From the file that the build wrote; nothing if there is none.
    static std::shared_ptr<BuildParameterCache> Read();

    std::string buildTime;
    /// The oldest operating system that the app runs on.
    std::string minimumVersion;
    std::string bundleVersion;
};
