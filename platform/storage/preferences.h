#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Small values that last from run to run, by key. Setting one is cheap, and it reaches the disk
/// by itself within a moment, and at once when the app pauses or quits.
///
/// A key that is missing, or that holds another type, gives the fallback. The file is kept twice,
/// so damage to it loses nothing. Files that are there but cannot be read just now are not taken
/// for empty: nothing is written over them until they have been read, and what was set meanwhile
/// is then laid over what they hold.
class Preferences {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = "");

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    /// Text only; encode bytes first.
    static void SetString(std::string_view key, std::string_view value);

    static bool Has(std::string_view key);
    /// What the spare held under the key when the preferences were read, if it was readable and
    /// the file was read instead. For a value that its owner finds damaged in the file: the spare
    /// was written with the file, and it is written over as soon as anything changes.
    static std::optional<std::string> SpareString(std::string_view key);
    /// False while the files are there but cannot be read. Until then every key gives its
    /// fallback, unless it has been set since. Each ask tries again, now and then.
    static bool CanBeRead();
    /// Sorted.
    static std::vector<std::string> Keys();
    static void Delete(std::string_view key);
    static void DeleteAll();

    /// Writes any changes now, and waits for the disk. A failure is logged and gives false; the
    /// values stay, and writing is tried again. So it is while the files cannot be read.
    static bool Save();

    /// For the runtime, as a frame begins: starts a write if one is due, on another thread. It
    /// never waits for the disk.
    static void Update();
    /// For the runtime, as a frame ends. On a simulated clock it waits for the write that the frame
    /// began, so that a run is repeatable.
    static void EndFrame();
};
