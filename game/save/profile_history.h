#pragma once

#include <filesystem>
#include <string_view>

/// The device's diary of profiles and accounts made and deleted. It only ever grows, and outlasts
/// the clearing of all data, so that support can tell where a save went.
class ProfileHistory final {
public:
    /// A failure is logged: the diary never holds up what it records.
    static void Log(std::string_view what, std::string_view why);

    static std::filesystem::path GetFilePath();
};
