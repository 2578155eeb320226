#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace Pipeline {

/// Keeps what is slow to make, by what it is made from. Any number of threads and checkouts may use
/// one folder at once, and it may be deleted between builds.
class Cache {
public:
    /// What was kept under another version is not used: change it with the way things are made.
    Cache(std::filesystem::path folder, std::string version)
        : folder_(std::move(folder)), version_(std::move(version)) {}

    /// The bytes kept for these inputs, which `make` gives if there are none yet.
    std::string Get(std::string_view inputs, const std::function<std::string()>& make) const;

private:
    std::filesystem::path folder_;
    std::string version_;
};

/// SHA-256, in hexadecimal.
std::string Digest(std::string_view bytes);

}  // namespace Pipeline
