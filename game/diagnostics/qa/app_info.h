#pragma once

#include <array>
#include <map>
#include <string>

#include "platform/scene/behaviour.h"

class Label;

/// Shows facts of the build, the device and the current child's save, read whenever it is shown.
class AppInfo final : public Behaviour {
public:
    static constexpr std::array facts{"Debug build",
                                      "Game version",
                                      "Save version",
                                      "Graphics",
                                      "Account",
                                      "Profile",
                                      "Device",
                                      "Time played",
                                      "Scenes",
                                      "System",
                                      "Language",
                                      "Language pack",
                                      "Levels since bonus",
                                      "Reading indicator",
                                      "Identifier",
                                      "Family version",
                                      "Engine",
                                      "Oldest system",
                                      "File",
                                      "E-mail"};

    /// One for each of the facts.
    std::map<std::string, Ref<Label>> labels;

private:
    void OnEnable() override;
    void ShowChild() const;
    void Show(const std::string& fact, std::string text) const;
};

/// Writes the current child's play time in its object's label, whenever it is shown.
class PlaytimeUI final : public Behaviour {
    void OnEnable() override;
};

/// Clears its object's label whenever it is shown: sessions are not counted.
class SessionsPlayedUI final : public Behaviour {
    void OnEnable() override;
};

/// The device's time zone, for testers.
struct NativeTimeZoneInfo {
    /// The abbreviation as now, summer or winter, and the region, like "Europe/Oslo".
    static bool GetDisplayNameAndID(std::string& abbreviation, std::string& region);
};

/// This app's own version, as the system knows it.
struct NativeAndroidVersion {
    static int GetVersionCode();
    static std::string GetVersionName();
};
