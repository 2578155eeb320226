/*
 * Brings stored profiles up to the save version of the running build. Migrate finds the version
 * that the saves come from, runs the steps that are newer than it, and then checks each book
 * against the present story. Where progress no longer fits, it is rebuilt from the star count
 * alone: tutorial, book and chapters, and in some cases coins and houses. The maker of tutorial
 * missions has to be plugged in before such a rebuild.
 */
#include "game/save/migration/lagacy_migration.h"

#include <algorithm>
#include <utility>

#include "family/profiles/cloud/sync_profile_manager.h"
#include "family/shell/family_manager.h"
#include "game/foundation/config/globals.h"
#include "game/foundation/development_log.h"
#include "game/foundation/verozero_helper.h"
#include "game/foundation/words/vowels.h"
#include "game/save/account.h"
#include "game/save/analytics_helper.h"
#include "game/save/curriculum/curriculum_data.h"
#include "game/save/migration/migration_files.h"
#include "game/save/migration/unclaimed_saves.h"
#include "game/save/records/book_data.h"
#include "game/save/records/book_word_manager.h"
#include "game/save/records/house_data.h"
#include "game/save/records/map_data.h"
#include "game/save/save_manager.h"
#include "platform/core/enum_names.h"
#include "platform/core/static.h"
#include "platform/scene/scene_object.h"
#include "platform/text/strings.h"

using Tumo::SaveManagment::v3::Account;

namespace {

Static<LagacyMigration::TutorialStep> tutorialStep;

/// As if the Verozero of its first vowel had found it, unless somebody has.
void Solve(BookProgress& progress, const std::string& word, Language language) {
    if (progress.finderTag().empty()) {
        const std::string vowel = StringExtensionMethods::GetFirstVowel(word, language);
        progress.SetFinderTag(VerozeroHelper::GetVerozeroKeyByVowel(vowel, language));
    }
    progress.SetSolved();
}

/// The child of the family whose save this is: the one under whose id it lies, as the saves of a
/// list made from them do, or else the first with the name that it holds; empty if there is none.
std::string FamilyIdOf(const std::string& fileId, const std::string& name,
                       const ZevrinFamilyManager& family) {
    const auto& children = family.ProfileManager->profiles();
    if (std::ranges::find(children, fileId, &Zevrin::Profiles::IProfile::id) != children.end())
        return fileId;
    // Of two children with the same nickname the first is taken, so two saves of that name lead to
    // the same id.
    for (const auto& child : children) {
        if (child->nickname == name) return child->id();
    }
    return "";
}

// Appends to the tutorial list, so the caller has to empty it first. If the tutorial has 5 levels,
// 3 stars give 3 completed missions and 20 stars give 5.
void RebuildTutorial(Profile& profile) {
    MissionsOnMap& missions = profile.map.missionsOnMap;
    missions.tutorialProgressIndex =
        std::min(profile.game.starsEarned, Globals::gameConstants().tutorialLevelCount);
    // The keywords come from the book as it is now: the old progress may name words that are gone.
    profile.book.bookProgress = BookData::NewBookProgress(profile.language);
    for (int i = 0; i < missions.tutorialProgressIndex; i++) {
        // Checked inside the loop, so a profile without stars can be rebuilt with no maker plugged
        // in.
        if (!*tutorialStep) throw Error("Nothing makes the tutorial's missions");
        missions.tutorial.push_back((*tutorialStep)(profile, i));
        missions.tutorial.back().complete = true;
    }
}

void RebuildBook(Profile& profile) {
    const auto words = BookWordManager::GetAllBookWords(profile.language);
    BookData& book = profile.book;
    // Replaces the list that RebuildTutorial made for the maker of missions, so what is placed and
    // solved depends only on the loop below.
    book.bookProgress = BookData::NewBookProgress(profile.language);
    book.postBookProgress.clear();
    // Each star stands for one word, in story order. The same index is used for the progress and
    // the words, so the two lists must run in parallel, and the star count must not exceed them;
    // RebuildMapAndBook clamps it beforehand.
    for (int i = 0; i < profile.game.starsEarned; i++) {
        book.bookProgress[i]->SetHasBeenPlacedOnMap();
        Solve(*book.bookProgress[i], words[i]->word, profile.language);
    }
}

// Spreads the stars over the chapters in order. If the chapters end at 84, 189 and 230 words, 100
// stars give 84, 16 and 0 completed missions and open the first two. Exactly 84 stars finish the
// first and leave the second closed.
void RebuildChapters(Profile& profile) {
    const int stars = profile.game.starsEarned;
    int start = 0;
    for (int i = 0; i < BookData::chapterCount; i++) {
        // Chapters are counted from 1 here, and the result is a running total, so a chapter's own
        // size is end - start.
        const int end =
            BookWordManager::GetTotalAmountOfWordsByTheEndOfChapter(i + 1, profile.language);
        const int completed = std::clamp(stars - start, 0, end - start);
        profile.book.chaptersOpened[i] = i == 0 || stars > start;
        profile.map.missionsCompletedInEachWorld[i] = completed;
        LogInDevelopment(
            fmt::format("Missions completed in chapter {}: {}/{}", i + 1, completed, end - start));
        start = end;
    }
}

}  // namespace

void LagacyMigration::Migrate() {
    latestVersion_ = GameVersion(Globals::currentBuildVariation()->savegameVersion);
    // Read once, before any step changes something, so that all the steps compare with the same
    // version.
    versionBeforeUpdate_ = VersionBeforeUpdate();
    // A single profile that has a data format stops the migration for all of them.
    if (AnyHasDataFormat()) return;
    LogInDevelopment("Version before update: " + versionBeforeUpdate_.ToString());
    UpdatePostZevrinPlus();
    // Runs even if the version check above only logged an error, since the story is compared by
    // its words and not by version.
    MigrateBookStoryPostSplitSaveGame();
}

std::string LagacyMigration::SaveThatTakesFamilyId(const std::string& childId,
                                                   const ZevrinFamilyManager& family) {
    const int dataFormat = Globals::currentBuildVariation()->dataFormatInt;
    for (const auto& [id, save] : SaveManager::profilesOnDisk()) {
        // The first older save that matches the child ends the search, even if the answer is then
        // empty because no ids will be handed out.
        if (save.dataFormatInt < dataFormat && FamilyIdOf(id, save.name, family) == childId)
            return WillTakeFamilyIds() ? id : "";
    }
    return "";
}

bool LagacyMigration::WillTakeFamilyIds() {
    // The same conditions under which Migrate gets to the 6.0.2 step: no data format yet, saves
    // older than 6.0.2, and a build newer than the saves. A change to one has to be made in the
    // other.
    const GameVersion before = VersionBeforeUpdate();
    return !AnyHasDataFormat() && before.IsOlderThan(GameVersion("6.0.2")) &&
           GameVersion(Globals::currentBuildVariation()->savegameVersion).IsNewerThan(before);
}

GameVersion LagacyMigration::VersionBeforeUpdate() {
    // An unset version counts as 0, which is below 60002, so it is older than each of the steps.
    if (!AccountAndProfilesExists()) return GameVersion();
    // A damaged account file cannot tell, and then every step is run.
    const auto account = Account::account();
    return account ? GameVersion(account->saveGameVersion.value_or("")) : GameVersion();
}

bool LagacyMigration::AnyHasDataFormat() {
    return std::ranges::any_of(SaveManager::ReadAllProfiles(),
                               [](const auto& profile) { return profile->dataFormatInt >= 1; });
}

bool LagacyMigration::AccountAndProfilesExists() {
    if (!Account::Exists()) return false;
    // Either is enough: profiles that can be read, or profiles that the account lists.
    if (!SaveManager::ReadAllProfiles().empty()) return true;
    const auto account = Account::account();
    return account && !account->profiles.empty();
}

void LagacyMigration::UpdatePostZevrinPlus() {
    if (latestVersion_.IsEqual(versionBeforeUpdate_)) {
        Log::Error(
            "currentVersion is equal to registered version, Migration Scene should not have been "
            "loaded. Check BootManager!");
    } else if (latestVersion_.IsOlderThan(versionBeforeUpdate_)) {
        Log::Error(
            "currentVersion is older than registered version, this is not suppose to happen!");
    } else {
        // From old to new: the first step settles the ids under which the later ones read and save
        // the profiles.
        MigrateTo_060002();
        MigrateTo_060006();
        MigrateTo_060007();
    }
}

bool LagacyMigration::BeginStep(std::string_view version) const {
    // Saves from 6.0.6 skip the steps for 6.0.2 and 6.0.6, as 60006 is not below either, and run
    // only the one for 6.0.7.
    if (!versionBeforeUpdate_.IsOlderThan(GameVersion(version))) return false;
    Log::Info("<color=yellow>Upgrading to {}</color>", version);
    return true;
}

void LagacyMigration::MigrateTo_060002() {
    if (!BeginStep("6.0.2")) return;
    const auto family = SceneObject::FindAny<ZevrinFamilyManager>();
    // Thrown before any save is moved, so a failure here leaves the profiles untouched.
    if (!family || !family->ProfileManager) throw Error("ZevrinFamilyManager not found in scene.");

    // A child who is playing stays the one who plays.
    const bool someoneIsPlaying = SaveManager::ProfileLoaded();
    std::string idToLoad;
    std::vector<std::string> unclaimed;
    for (const auto& profile : SaveManager::ReadAllProfiles()) {
        const std::string newId = FamilyIdOf(profile->fileId, profile->name, *family);
        // A save stays where it is if no child matches, or if its new id is already in use, which
        // keeps one child's save from replacing another's. A save that already lies under its
        // child's id passes without the second check.
        if (Strings::IsBlank(newId) || (newId != profile->fileId && !IsFileIdFree(newId))) {
            unclaimed.push_back(profile->fileId);
            continue;
        }
        if (newId != profile->fileId) MoveMigrated(*profile, newId, "MigrateTo_060002");
        // When nobody is playing, each claimed save replaces the choice before it, so the last one
        // is loaded.
        if (!someoneIsPlaying || SaveManager::currentProfile()->fileId == newId) idToLoad = newId;
    }
    // Recorded before the profile is loaded, so that the list survives if loading throws.
    UnclaimedSaves::Record(unclaimed);
    // The id is empty if no save was claimed, or if the one being played was not; the current
    // profile is then left alone.
    if (!idToLoad.empty() && !SaveManager::ChangeProfile(idToLoad)) {
        throw Error("The migration could not load the profile " + idToLoad);
    }
}

void LagacyMigration::MigrateTo_060006() {
    if (!BeginStep("6.0.6")) return;
    for (const auto& profile : SaveManager::ReadAllProfiles()) {
        // Only an unfinished tutorial is rebuilt; a child who is past it keeps map and book.
        if (profile->IsTutorialComplete()) continue;
        ResetMapMissionsAndBookProgress(*profile, profile->game.starsEarned);
        SaveMigrated(*profile);
    }
}

void LagacyMigration::MigrateTo_060007() {
    if (!BeginStep("6.0.7")) return;
    const auto& bonus = Globals::bonusWorldSettings();
    for (const auto& profile : SaveManager::ReadAllProfiles()) {
        if (profile->game.starsEarned >= bonus.minimumNumberOfLevelsCompleted) {
            // Puts the counter at its limit, as if the longest allowed gap since a bonus level had
            // already passed.
            profile->map.levelsGeneratedSinceBonusLevel = bonus.maxNumberOfLevelsBetweenBonusLevels;
            SaveMigrated(*profile);
        }
        // Done for each profile, whatever its stars; it saves by itself if it changes something.
        SolveMissingWords(*profile);
    }
}

void LagacyMigration::SolveMissingWords(Profile& profile) const {
    const auto keywords = profile.map.missionsOnMap.GetAllKeywordsOnMap();
    int count = 0;
    std::string words, guids;
    for (const auto& progress : profile.book.bookProgress) {
        const std::string& guid = progress->guid();
        if (!progress->IsMissing(keywords)) continue;
        // A word of an earlier story is left to the repair of the story.
        if (guid.empty() || !BookWordManager::ContainsBookWordGUID(guid, profile.language))
            continue;
        // The check above has to come first, because the word found here is used without a test
        // for null.
        const std::string word = BookWordManager::GetBookWordByGUID(guid, profile.language)->word;
        Solve(*progress, word, profile.language);
        count++;
        words += word + ",";
        guids += guid + ",";
    }
    // An intact book is neither saved again nor reported.
    if (count == 0) return;
    SaveMigrated(profile);

    // Comes after saving, so the repair does not depend on analytics being available.
    if (const auto analytics = Tumo::AnalyticsManagement::AnalyticsHelper::GetAPI(false)) {
        analytics->LogEvent("FixedMissingWordInBook",
                            {{"version_before_migration", versionBeforeUpdate_.ToString()},
                             {"version_after_migration", latestVersion_.ToString()},
                             {"number_of_missing_words", count},
                             {"missing_words", words},
                             {"missing_guids", guids},
                             {"language", EnumName(profile.language)}});
    }
}

void LagacyMigration::MigrateBookStoryPostSplitSaveGame() {
    for (const auto& profile : SaveManager::ReadAllProfiles()) {
        bool storyHasChanged = false;
        for (const auto& word : BookWordManager::GetAllBookWords(profile->language)) {
            // Looks only for words of the present story that the profile lacks. A word that was
            // merely dropped from the story does not cause a rebuild.
            if (std::ranges::count(profile->book.bookProgress, word->guid, &BookProgress::guid))
                continue;
            Log::Info("{}: new word added to book: {} {} {} {}", profile->fileId, word->word,
                      word->chapterIndex, word->pageNumber, word->priority);
            storyHasChanged = true;
        }
        if (!storyHasChanged) continue;
        Log::Info("<color=yellow>Story has changed!</color>");
        // Keeps the stars but recomputes the coins and houses from them too, so earlier spending
        // and furniture are not carried over.
        CheatFunctionResetProfile(*profile, profile->game.starsEarned);
        SaveMigrated(*profile);
    }
}

void LagacyMigration::PlugTutorialSteps(TutorialStep makeStep) {
    *tutorialStep = std::move(makeStep);
}

void LagacyMigration::ResetMapMissionsAndBookProgress(Profile& profile, int targetStarCount) {
    // A child who is one star short of the first chapter's end is given that star.
    const int firstChapter =
        BookWordManager::GetTotalAmountOfWordsByTheEndOfChapter(1, profile.language);
    // If the first chapter ends at 84, a target of 83 becomes 84, while 82 stays 82.
    RebuildMapAndBook(profile,
                      targetStarCount == firstChapter - 1 ? firstChapter : targetStarCount);
}

void LagacyMigration::RebuildMapAndBook(Profile& profile, int targetStarCount) {
    const int allWords = BookWordManager::GetTotalAmountOfWordsByTheEndOfChapter(
        BookData::chapterCount, profile.language);
    // Keeps the count within the story, on which the indexing in RebuildBook relies.
    profile.game.starsEarned = std::clamp(targetStarCount, 0, allWords);
    profile.game.projectedStarsEarned = profile.game.starsEarned;

    profile.map.trophyGivenToTroll = false;
    profile.map.wordsOnMap.clear();
    // Has to be emptied before RebuildTutorial, which appends to it.
    profile.map.missionsOnMap = {};
    if (profile.curriculum.bubbleProgress.empty()) {
        profile.curriculum.bubbleProgress = CurriculumData::PopulateBubbleData(profile.language);
        Log::Info("<color=red>BubbleProgress was empty. Bubbles has been reset.</color>");
    }
    // The tutorial goes first: it makes a book of its own to work with, which RebuildBook then
    // replaces with the final one.
    RebuildTutorial(profile);
    RebuildBook(profile);
    RebuildChapters(profile);
}

void LagacyMigration::CheatFunctionResetProfile(Profile& profile, int targetStarCount) {
    // Has to come before the coins and houses, which are worked out from the star count that it
    // corrects.
    ResetMapMissionsAndBookProgress(profile, targetStarCount);
    RebuildCoinsAndHouses(profile);
}

void LagacyMigration::RebuildCoinsAndHouses(Profile& profile) {
    const int stars = profile.game.starsEarned;
    // Both get the same amount, as if nothing had been spent: at 10 coins a star, 12 stars would
    // give 120.
    profile.game.goldCoins = profile.game.lifetimeRevenue = stars * goldPerStar;
    for (const ActorIndex owner : HouseData::owners) {
        // A requirement of -1 keeps the house locked; without that test any star count would
        // satisfy it. The whole record is replaced, so everything in it except the unlocking
        // returns to its default.
        const int required =
            Globals::houses().GetHouseInfo(owner).GetStarRequirement(profile.language);
        *profile.houses.GetHouseProgressByActorIndex(owner) = {.houseUnlocked = required != -1 &&
                                                                                stars >= required};
    }
}
