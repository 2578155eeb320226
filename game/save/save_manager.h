#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/save/profile.h"
#include "game/save/profile_info.h"

class IPlayingChild;

namespace Tumo::SaveManagment::v3 {

/// Owns the children's saved games on this device, and holds the one that is being played.
///
///     SaveManager::currentProfile()->game.goldCoins += 5;
///     SaveManager::currentProfile()->Save();
///
/// A file that does not hold a profile is renamed aside when it is met, and then counts as absent.
/// A file that cannot be read just now is left alone, and is never taken for absent. Children's
/// saves that lie in one another's places are put back before any is read.
class SaveManager final {
public:
    using ProfileTable = std::map<std::string, ProfileInfo, std::less<>>;

    /// Throws InvalidOperationError when none is loaded: ask ProfileLoaded where that can be.
    static std::shared_ptr<Profile> currentProfile();
    static bool ProfileLoaded();
    /// The current profile, for the folders of the game below the saves.
    static IPlayingChild& playingChild();

    /// Makes a profile current and raises onProfileLoaded. If it cannot, it logs an error, keeps
    /// the current one and gives false. The current one is not saved first.
    static bool ChangeProfile(std::string fileId);
    /// Reads the current profile again, and tells nobody. Throws if it cannot.
    static void ReloadCurrentProfile();
    static void UnloadCurrentProfile();

    /// Whether it was made and saved. It does not become current.
    [[nodiscard]] static bool CreateNewProfile(const ProfileInfo& profileInfo,
                                               std::string_view reason);

    static const std::filesystem::path& GetSavePath();
    /// By file id, from the last scan of the folder.
    static ProfileTable profilesOnDisk();
    /// Scans the folder. A file that cannot be read is logged and left out, and so is every one
    /// if the folder cannot be listed. A copy of another child's save is listed as it lies, by the
    /// id that it names (ProfileInfo::savedFileId), and nothing else is done with it.
    static ProfileTable GetProfilesOnDisk();
    static void ReloadProfilesOnDisk();
    /// True, with an error in the log, if the folder cannot be listed.
    static bool ProfilesExist();
    /// The ids of the saves in the folder, told from the names of their files without reading
    /// them, a last good copy alone included. Throws FileError if the folder cannot be listed.
    static std::vector<std::string> FileIdsOnDisk();
    static bool ProfileExists(std::string_view fileId);

    /// Null if there is none. A place that holds only copies of other children's saves holds none:
    /// they are kept aside, and the parent is told that the save was not found. Throws FileError
    /// if it cannot be read. All reading puts the stored play time into its preference.
    static std::shared_ptr<Profile> ReadProfile(std::string_view fileId);
    /// By file id, but for copies of other children's saves. Throws FileError unless every one can
    /// be read.
    static std::vector<std::shared_ptr<Profile>> ReadAllProfiles();
    /// Null, with an error in the log, if the bytes are not a profile.
    static std::shared_ptr<Profile> ReadProfileFromBytes(std::string_view bytes);

    /// The current profile stays loaded, even if it is this one. Throws FileError.
    static void DeleteProfile(std::string fileId, std::string_view reason);
    /// Renames the save and its last good copy aside, as damaged files are kept until all data is
    /// cleared, so that they no longer count as a save. The current profile stays loaded. Throws
    /// FileError.
    static void KeepProfileAside(std::string fileId, std::string_view reason);
    /// Keeps the save's last good copy aside in the same way, made first from the save where it has
    /// none, while the save stays where it is: the next save writes a new copy rather than over
    /// this one. Throws FileError.
    static void KeepCopyOfProfileAside(std::string fileId, std::string_view reason);
    /// Everything that the game keeps on this device, but for the profile history. Throws
    /// FileError.
    static void DeleteAllData(std::string_view reason);
};

}  // namespace Tumo::SaveManagment::v3
