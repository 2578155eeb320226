#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// One text that all of our apps on this device share; the last writer wins. It is a file that
/// only the user can read, and is replaced in one step. Failures are FileErrors.
class SharedKeystore {
public:
    /// Empty if none is stored.
    static std::string Read();
    static void Write(std::string_view text);

    static const std::filesystem::path& file();
    /// Until the app ends. A headless run begins with a file among its own data, so a test that
    /// plays two apps gives both the same one.
    static void UseFile(std::filesystem::path file);
};
