#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "game/foundation/language.h"
#include "game/save/profile_fwd.h"
#include "game/save/records/game_data.h"
#include "game/save/simple_date.h"
#include "platform/storage/json_fwd.h"

struct BookData;
struct CurriculumData;
struct HouseData;
struct MapData;

namespace Tumo::SaveManagment::v3 {

struct AchievementProgression;

/// One child's saved game. The one that SaveManager has loaded is the state of the game: play
/// changes its members directly, and calls Save after each change that must last.
class Profile final {
    struct Records;
    std::unique_ptr<Records> records_;

public:
    Profile();
    ~Profile();

    /// Names the file.
    std::string fileId;
    std::string name;
    /// -1 when it is not known.
    int birthYear = 0;
    Language language{};
    int dataGeneration = 0;
    int dataFormatInt = 0;
    std::string profileFirstCreatedVersion;
    GameData game;
    // These are references only to keep this header light; they are always there.
    MapData& map;                          // records/map_data.h
    BookData& book;                        // records/book_data.h
    CurriculumData& curriculum;            // curriculum/curriculum_data.h
    HouseData& houses;                     // records/house_data.h
    AchievementProgression& achievements;  // records/achievement_progression.h
    HelperData help;
    SimpleDate creationDate = SimpleDate::Today();
    /// What a later version added, kept for it.
    LaterMembers later{};

    /// Seconds played. They change all the time, so they are kept in a preference of the file id.
    int playTime() const;
    void SetPlayTime(int seconds);
    int GetPlaytimeInMinutes() const;

    /// By stars. The map has a measure of its own, the tutorial progress index.
    bool IsTutorialComplete() const;

    /// Fills a new profile, saves it and announces it. False if it could not be saved.
    [[nodiscard]] bool InitProfile(const ProfileInfo& profileInfo, std::string_view reason);

    /// Whether the file now holds this profile for good. A failure is logged, and the parent told.
    /// Then the file's last good copy is brought up to date too. Histories that would make the
    /// save too large to be read keep their newer entries (KeepHistoriesShort).
    bool Save();
    /// What the file holds, and the cloud copy too.
    std::string ToJson() const;
    std::string ToBytes() const { return ToJson(); }

    std::filesystem::path GetSaveFilePath() const { return GetSaveFilePath(fileId); }
    /// Throws ArgumentError for an id that IsValidFileId refuses.
    static std::filesystem::path GetSaveFilePath(std::string_view fileId);
    /// Beside the file, "ID.profile.lastgood": the bytes of the last save that was written whole,
    /// which stand in for the file if it is found damaged. It is the device's own, and never
    /// synchronized.
    static std::filesystem::path GetLastGoodCopyPath(std::string_view fileId);
    /// Whether anything lies in the file's place, whatever it is or holds, or else in that of its
    /// last good copy, which outlives no deliberate deletion of the file.
    static bool ProfileExsists(std::string_view fileId);
    /// Ids come from servers and from inside files. One that cannot name a file is logged.
    static bool IsValidFileId(std::string_view fileId);
    static std::string PlayTimeKey(std::string_view fileId);

    /// A real save is tens of kilobytes. One far larger is not a save, and reading it whole would
    /// hold the start for long: the game reads none larger, and writes none.
    static constexpr std::int64_t largestSave = 8 << 20;

    static constexpr std::string_view fileExtension = ".profile";
    static constexpr std::string_view lastGoodCopyExtension = ".lastgood";

    /// For a language that this version lacks, as a later one may write: the child plays in a
    /// known one, and the file keeps the other until another is chosen.
    void PlayIn(Language known);

    void Describe(JsonFields& f);
    /// Stores the play time that was read, if any, unless the preference has counted more. Call it
    /// once the whole text has been read.
    void AdoptReadPlayTime();

private:
    /// Play adds to the results of the reading tests, to the scores of the locks and to the words
    /// puzzled over, and nothing ever takes from them: a save that they have made this long lets
    /// go of their older halves, so that it stays well within what the game reads. The lists of
    /// the learning report hold each letter or word once, and are kept whole.
    static constexpr std::size_t roomForSave = largestSave / 2;
    /// Of each history, at least the newest so many are kept, for the locks and bubbles that
    /// help a beginner count them.
    static constexpr std::size_t historyKept = 64;
    /// Whether any history was shortened.
    bool KeepHistoriesShort();

    /// Written the way the file is, after it. A failure is logged; the file holds the progress.
    void SaveLastGoodCopy(std::string_view bytes) const;
};

}  // namespace Tumo::SaveManagment::v3
