#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/json_fwd.h"

/// What is known about a language pack without opening it. It lies beside the pack, as JSON.
struct AssetBundleMeta {
    std::string bundleName;
    int bundleVersion = 0;
    /// The app's version that it was made for, like "070000".
    std::string gameVersion;
    std::int64_t buildTime = 0;
    /// In megabytes.
    float fileSize = 0;
    /// Of the pack's file, in Base64.
    std::string md5Checksum;
    /// The full asset names in each folder. A folder is in lower case and ends with "/".
    std::map<std::string, std::vector<std::string>> manifest;

    bool HasFolder(std::string_view path) const;
    /// Logs an error if the pack has no such folder.
    std::vector<std::string> GetAllFilesAtPath(std::string_view path) const;
    /// Whether these bytes are the pack that it describes.
    bool Matches(std::string_view packBytes) const;
    /// The free space that a download asks for: the pack's size and a margin.
    float requiredMegabytes() const;
    std::string ToString() const;

    void Describe(JsonFields& f);
};
