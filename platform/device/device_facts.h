#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// The languages that the app tells apart. Any other that the device names is Other.
enum class SystemLanguage {
    Unknown,
    Other,
    Danish,
    Dutch,
    English,
    Finnish,
    French,
    German,
    Italian,
    Japanese,
    Norwegian,
    Polish,
    Portuguese,
    Spanish,
    Swedish,
    Turkish,
    Ukrainian,
};

/// This build of the app, and how it came here.
struct AppFacts {
    std::string identifier;
    std::string productName;
    /// Like "7.0.0".
    std::string version;
    /// Rises with every version.
    int versionCode = 0;
    bool isDevelopment = false;
    /// We have no editor, so this is false unless a test says otherwise.
    bool isEditor = false;
    /// The store that installed it; empty if none did.
    std::string installerName;
    std::string installMode;
};

/// Known once something has been drawn.
struct GraphicsFacts {
    std::string api = "None";
    std::string version;
    std::string name;
    std::string vendor;
    /// 0 if it is not known.
    int megabytes = 0;
};

struct StorageSpace {
    std::int64_t availableMegabytes = 0;
    std::int64_t totalMegabytes = 0;

    std::int64_t usedMegabytes() const { return totalMegabytes - availableMegabytes; }
};

/// The machine that the app runs on.
struct DeviceFacts {
    /// The kind of system, such as "Linux".
    std::string platform;
    bool isMobile = false;
    /// Its name and version.
    std::string operatingSystem;
    std::string systemBuildId;
    std::string model;
    std::string name;
    std::string processor;
    int memoryMegabytes = 0;
    GraphicsFacts graphics;

    /// Like "fr-CA", or empty if the user has chosen none. Always "en-US" in a headless run.
    std::string locale;
    /// Like "Europe/Oslo" and "CEST".
    std::string timeZone;
    std::string timeZoneAbbreviation;

    /// A test sets these to stand in for what the system would answer.
    std::optional<StorageSpace> space;
    std::vector<std::string> installedApps;
};
