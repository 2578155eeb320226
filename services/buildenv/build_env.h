#pragma once

#include <map>
#include <string>

/// The facts that the build has written into the text asset "BuildEnv".
class BuildEnv final {
public:
    static const BuildEnv& instance();
    /// Reads the asset again. If there is none, that is logged, and every look-up fails.
    static void Refresh();

    /// Empty for null. Throws ArgumentError if there is no such fact.
    std::string GetPref(const std::string& key) const;
    std::string GetFullVersionNumber() const { return GetPref("BUILD_VERSION_AND_NUMBER"); }
    std::string GetBuildProductId() const { return GetPref("BUILD_PRODUCT_ID"); }
    std::string GetBundleId() const { return GetPref("BUILD_BUNDLE_ID"); }

private:
    std::map<std::string, std::string> facts_;
};
