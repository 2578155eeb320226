#pragma once

#include <filesystem>
#include <functional>
#include <string>

/// Sends the files of the save folder to the developers, when something has gone wrong with them.
class TumoDiagnostics final {
public:
    /// Returns at once. A build without a diagnostics address sends nothing and shows nothing, and
    /// reports that it did not succeed. Throws an Error if the files cannot be packed.
    static void Send(const std::string& automaticMessage, bool notifyPlayer,
                     std::function<void(bool success)> onComplete = {});

    /// What the latest report has left in the save folder. Throws FileError.
    static void DeletePackage();

private:
    static std::filesystem::path pathToZip();
    static std::filesystem::path pathToDump();
    static void DumpPreferences();
    static void ZipEverything();
};
