#include "game/save/profile.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "game/foundation/config/globals.h"
#include "game/foundation/development_log.h"
#include "game/foundation/event_helper.h"
#include "game/save/curriculum/curriculum_data.h"
#include "game/save/file_operations.h"
#include "game/save/profile_history.h"
#include "game/save/profile_info.h"
#include "game/save/records/achievement_progression.h"
#include "game/save/records/book_data.h"
#include "game/save/records/house_data.h"
#include "game/save/records/map_data.h"
#include "game/save/save_manager.h"
#include "game/save/save_notices.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"
#include "platform/storage/preferences.h"

namespace Tumo::SaveManagment::v3 {

struct Profile::Records {
    MapData map;
    BookData book;
    CurriculumData curriculum;
    HouseData houses;
    AchievementProgression achievements;
    std::optional<int> readPlayTime;
    /// The language that the file named, which this version lacks, and the one played instead.
    std::optional<std::pair<Language, Language>> laterLanguage;
};

Profile::Profile()
    : records_(std::make_unique<Records>()),
      map(records_->map),
      book(records_->book),
      curriculum(records_->curriculum),
      houses(records_->houses),
      achievements(records_->achievements) {}

Profile::~Profile() = default;

int Profile::playTime() const {
    return Preferences::GetInt(PlayTimeKey(fileId));
}

void Profile::SetPlayTime(int seconds) {
    Preferences::SetInt(PlayTimeKey(fileId), seconds);
}

int Profile::GetPlaytimeInMinutes() const {
    return playTime() / 60;
}

bool Profile::IsTutorialComplete() const {
    return game.starsEarned >= Globals::gameConstants().tutorialLevelCount;
}

bool Profile::InitProfile(const ProfileInfo& profileInfo, std::string_view reason) {
    fileId = profileInfo.fileId();
    name = profileInfo.name;
    birthYear = profileInfo.birthYear;
    language = profileInfo.language;
    book = BookData(language);
    curriculum = CurriculumData(language);
    profileFirstCreatedVersion = Device::app().version;
    dataFormatInt = Globals::currentBuildVariation()->dataFormatInt;
    if (!Save()) return false;

    ProfileHistory::Log("PROFILE_CREATED FILEID: " + fileId, reason);
    Tamrion::Helpers::EventHelper::onGameStarted.Raise(language);
    return true;
}

bool Profile::Save() {
    if (!IsValidFileId(fileId)) return false;
    std::string bytes;
    try {
        bytes = ToBytes();
        while (bytes.size() > roomForSave && KeepHistoriesShort()) bytes = ToBytes();
    } catch (const std::exception& error) {
        Log::Error("Profile failed to serialize! {}", error.what());
        return false;
    }
    if (bytes.size() > largestSave) {
        // The file keeps the last save that can be read.
        Log::Error("The profile of {} is {} bytes long, more than a save can be", fileId,
                   bytes.size());
        SaveNotices::Raise(SaveNotice::NotSaved);
        return false;
    }
    const auto path = GetSaveFilePath();
    LogInDevelopment(
        fmt::format("<color=cyan>Saving: {}to path: {}</color>", fileId, path.string()));
    if (!FileOperations::WriteAllBytes(path, bytes)) {
        // The profile in memory still holds everything, and the next save tries again.
        SaveNotices::Raise(SaveNotice::NotSaved);
        return false;
    }
    SaveLastGoodCopy(bytes);
    return true;
}

bool Profile::KeepHistoriesShort() {
    bool shortened = false;
    const auto keepNewerHalf = [&](auto& history) {
        if (history.size() <= historyKept) return;
        const std::size_t kept = std::max(historyKept, (history.size() + 1) / 2);
        history.erase(history.begin(), history.end() - static_cast<std::ptrdiff_t>(kept));
        shortened = true;
    };
    keepNewerHalf(curriculum.writingLockResults);
    keepNewerHalf(curriculum.plateLockResults);
    keepNewerHalf(curriculum.spinnerLockResult);
    keepNewerHalf(curriculum.bubbleResults);
    keepNewerHalf(curriculum.plateLockProgression.history);
    keepNewerHalf(curriculum.spinnerLockProgression.history);
    keepNewerHalf(curriculum.plateLockProgress.wordsAnsweredCorrectlyOnFirstTry);
    keepNewerHalf(book.lastPuzzledWords);
    if (shortened) Log::Warning("The histories of {} keep their newer halves", fileId);
    return shortened;
}

void Profile::SaveLastGoodCopy(std::string_view bytes) const {
    // Only after the file itself is whole: the copy is never newer than the file, and a cut
    // between the two writes leaves both sound.
    if (!FileOperations::WriteAllBytes(GetLastGoodCopyPath(fileId), bytes)) {
        Log::Error("The last good copy of {} is not updated", fileId);
    }
}

std::string Profile::ToJson() const {
    return WriteJson(*this, {.indented = true});
}

std::filesystem::path Profile::GetSaveFilePath(std::string_view fileId) {
    const std::string name = fmt::format("{}{}", fileId, fileExtension);
    if (fileId.empty() || !Files::IsPlainName(name)) throw ArgumentError("Not a file id");
    return SaveManager::GetSavePath() / name;
}

std::filesystem::path Profile::GetLastGoodCopyPath(std::string_view fileId) {
    auto path = GetSaveFilePath(fileId);
    path += lastGoodCopyExtension;
    return path;
}

bool Profile::ProfileExsists(std::string_view fileId) {
    if (!IsValidFileId(fileId)) return false;
    return Files::EntryAt(GetSaveFilePath(fileId)) != Files::Entry::None ||
           Files::EntryAt(GetLastGoodCopyPath(fileId)) != Files::Entry::None;
}

bool Profile::IsValidFileId(std::string_view fileId) {
    if (Files::IsPlainName(fileId)) return true;
    Log::Error(fileId.empty() ? "fileId can not be null/empty!" : "fileId can not be a path!");
    return false;
}

std::string Profile::PlayTimeKey(std::string_view fileId) {
    return fmt::format("playTime_{}", fileId);
}

void Profile::PlayIn(Language known) {
    if (!records_->laterLanguage) records_->laterLanguage.emplace(language, known);
    records_->laterLanguage->second = known;
    language = known;
}

void Profile::Describe(JsonFields& f) {
    f("fileId", fileId);
    f("name", name);
    f("birthYear", birthYear);
    if (f.isReading()) {
        records_->laterLanguage.reset();
        f("language", language);
    } else {
        // Until another is chosen, the file keeps the one that a later version knows.
        const auto& later = records_->laterLanguage;
        Language stored = later && later->second == language ? later->first : language;
        f("language", stored);
    }
    // Files from before the data format have neither, and are migrated.
    f.OrAbsent("dataGeneration", dataGeneration);
    f.OrAbsent("dataFormatInt", dataFormatInt);
    f("profileFirstCreatedVersion", profileFirstCreatedVersion);
    f("game", game);
    f("map", map);
    f("book", book);
    f("curriculum", curriculum);
    f("houses", houses);
    // Older versions left these two null until they first kept anything in them. A record of
    // achievements that is missing is rebuilt from the progress, and written once it is.
    if (f.isReading()) {
        achievements.isMissing = true;  // Until the record is read.
        f.OrNullOrAbsent("achievements", achievements);
    } else if (!achievements.isMissing) {
        f("achievements", achievements);
    }
    f.OrNull("help", help);
    f("creationDate", creationDate);
    if (f.isReading()) {
        f("playTime", records_->readPlayTime);
    } else {
        f.WrittenOnly("playTime", [this] { return playTime(); });
    }
    f.WrittenOnly("gameVersion", [] { return Device::app().version; });
}

void Profile::AdoptReadPlayTime() {
    // The preference counts every second, and a save only now and then: play since the last save
    // is in the preference alone.
    if (records_->readPlayTime) SetPlayTime(std::max(*records_->readPlayTime, playTime()));
}

}  // namespace Tumo::SaveManagment::v3
