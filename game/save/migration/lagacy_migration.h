#pragma once

#include <functional>
#include <string>

#include "game/save/migration/game_version.h"
#include "game/save/profile_fwd.h"
#include "game/save/records/missions_on_map.h"
#include "platform/scene/behaviour.h"

/// Repairs the profiles of versions up to 6.0.7, a version at a time, and then any whose book is of
/// an earlier story. Every step can be run again after an interruption. A failure throws.
class ZevrinFamilyManager;

class LagacyMigration final : public Behaviour {
public:
    /// Does nothing once any profile on the device has a data format.
    void Migrate();
    /// On a device that a version before 6.0.2 played, the save of an older data format that a
    /// migration now would give this child of the family's id, as the first of the family whose
    /// name it holds. Empty if there is none, or the migration would give no save a family id.
    /// Throws FileError if the saves cannot be read.
    static std::string SaveThatTakesFamilyId(const std::string& childId,
                                             const ZevrinFamilyManager& family);

    /// Makes the record of the tutorial's step, from 0, for the profile, with the profile's next
    /// book word. It throws if the tutorial has no such step in the profile's language.
    using TutorialStep = std::function<MissionIdentifierObject(Profile& profile, int step)>;
    /// The missions know the tutorial's steps, and plug this in when the app starts.
    static void PlugTutorialSteps(TutorialStep makeStep);

    /// Rebuilds the map and the book as they would be with so many stars. It does not save, and
    /// needs a LevelManager.
    static void ResetMapMissionsAndBookProgress(Profile& profile, int targetStarCount);
    /// The same, and the coins and the houses too.
    static void CheatFunctionResetProfile(Profile& profile, int targetStarCount);

    /// The two halves of that, for exactly so many stars.
    static void RebuildMapAndBook(Profile& profile, int targetStarCount);
    static void RebuildCoinsAndHouses(Profile& profile);
    static constexpr int goldPerStar = 10;

private:
    static bool AccountAndProfilesExists();
    /// Whether a migration now would give the saves on the device the ids of the family's children
    /// whose names they hold, as versions before 6.0.2 did not.
    static bool WillTakeFamilyIds();
    /// The save-game version that the old account file records, or the unset one.
    static GameVersion VersionBeforeUpdate();
    /// The legacy steps run only while no profile on the device has a data format.
    static bool AnyHasDataFormat();
    void UpdatePostZevrinPlus();
    /// Whether the profiles need the step to this version, which is then announced.
    bool BeginStep(std::string_view version) const;
    /// The files take the ids of the family's profiles.
    void MigrateTo_060002();
    /// Unfinished tutorials are rebuilt.
    void MigrateTo_060006();
    /// Bonus levels begin, and lost book words are given to the child.
    void MigrateTo_060007();
    void SolveMissingWords(Profile& profile) const;
    static void MigrateBookStoryPostSplitSaveGame();

    GameVersion latestVersion_;
    GameVersion versionBeforeUpdate_;
};
