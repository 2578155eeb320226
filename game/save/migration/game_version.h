#pragma once

#include <string>
#include <string_view>

/// A version such as "6.0.7", compared by the number that its parts spell: 60007.
class GameVersion final {
public:
    /// Unset: it counts as 0.
    GameVersion() = default;
    /// A text that is no version counts as -1.
    explicit GameVersion(std::string_view raw) { ParseGameVersion(raw); }

    void ParseGameVersion(std::string_view raw);

    bool IsOlderThan(const GameVersion& other) const { return versionInt_ < other.versionInt_; }
    bool IsNewerThan(const GameVersion& other) const { return other.IsOlderThan(*this); }
    bool IsEqual(const GameVersion& other) const { return versionInt_ == other.versionInt_; }
    bool IsOlderOrEqual(const GameVersion& other) const { return !IsNewerThan(other); }
    bool IsNewerOrEqual(const GameVersion& other) const { return !IsOlderThan(other); }

    int GetVersionInt() const { return versionInt_; }
    std::string ToString() const;

private:
    int major_ = -1;
    int minor_ = -1;
    int patch_ = -1;
    int versionInt_ = 0;
};
