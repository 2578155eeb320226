#pragma once

#include <filesystem>
#include <string_view>

/// Where the app keeps things. Each folder exists, is absolute and is private to the user.
class Folders {
public:
    /// What the platform's folder is called within the persistent one.
    static constexpr std::string_view platformName = "platform";

    /// The children's saves, and the other small files that go with them.
    static const std::filesystem::path& save();
    /// Everything else that lasts: history, language packs, logs. It does not hold the saves.
    static const std::filesystem::path& persistent();
    /// The platform's own. The preferences, and so the account's tokens, are here: no report may
    /// take it in.
    static const std::filesystem::path& platform();

    /// For the runtime: puts them all below this folder, or the user's data folder if it is empty.
    /// Until then asking for one throws. Throws FileError if they cannot be made.
    static void Open(const std::filesystem::path& root);
};
