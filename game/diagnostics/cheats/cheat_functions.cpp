/*
 * Offers shortcuts that finish a level, rebuild a child's save at a chosen star count, or add
 * gold. The level cheats work on the open goal, while the save cheats need a loaded profile,
 * change it, and end by loading the map afresh. The order matters in the star cheat: the map and
 * book are rebuilt first, and the later steps read the result.
 */
#include "game/diagnostics/cheats/cheat_functions.h"

#include <utility>

#include "game/diagnostics/menu/developer_canvas.h"
#include "game/flow/levels/level_manager.h"
#include "game/flow/missions/mission_creator.h"
#include "game/flow/missions/mission_manager.h"
#include "game/flow/scene_identifier.h"
#include "game/foundation/config/globals.h"
#include "game/foundation/mission.h"
#include "game/foundation/scenes/scene_manager.h"
#include "game/foundation/scenes/transition_manager.h"
#include "game/foundation/verozero_helper.h"
#include "game/foundation/words/vowels.h"
#include "game/level/builder/level_builder.h"
#include "game/level/goal/goal.h"
#include "game/level/progress/score_manager.h"
#include "game/rewards/achievements/achievement_manager.h"
#include "game/save/migration/lagacy_migration.h"
#include "game/save/profile.h"
#include "game/save/records/book_data.h"
#include "game/save/records/book_word.h"
#include "game/save/records/book_word_manager.h"
#include "game/save/records/map_data.h"
#include "game/save/save_manager.h"
#include "platform/core/log.h"
#include "platform/scene/scene_object.h"

namespace Tumo::Debugging {

namespace {

void HideAllRelatedMenus() {
    DeveloperCanvas::instance->HideDebugMenu();
}

void ReloadMap() {
    HideAllRelatedMenus();
    // The mission is cleared before the map loads, so none from before the change stays current.
    MissionManager::SetCurrentMission(nullptr);
    SceneManagement::SceneManager::LoadScene(SceneId::Map,
                                             static_cast<bool>(TransitionManager::instance));
}

/// Empty unless a level is being played.
Ref<Goal> OpenGoal() {
    const auto goal = SceneObject::FindAny<Goal>();
    return goal && !goal->levelHasEnded && CurrentMission::Get() ? goal : Ref<Goal>();
}

void AutoPickUpAllKeywords() {
    const Language language = SaveManager::currentProfile()->language;
    // The builder also knows the keywords that are in no book. One that is found counts no more.
    for (std::size_t i = 0; i < CurrentMission::Get()->keywordsGUID.size(); i++) {
        const auto keyword = LevelBuilder::instance->FindKeyword(i);
        const std::string vowel = StringExtensionMethods::GetFirstVowel(keyword->word, language);
        ScoreManager::instance->RaportKeywordFound(
            *keyword, VerozeroHelper::GetVerozeroKeyByVowel(vowel, language));
    }
}

}  // namespace

void CheatFunctions::CompleteCurrentLevel() {
    if (SceneIdentifier::current() != SceneIdentifier::Scene::Game)
        return Log::Info("Complete Current Level can only be used from a level");
    // Keywords must be reported before SkipLevel, since a goal whose level has ended no longer
    // counts as open.
    if (OpenGoal()) AutoPickUpAllKeywords();
    SkipLevel();
}

void CheatFunctions::SkipLevel() {
    if (const auto goal = OpenGoal()) goal->CompleteLevel();
    HideAllRelatedMenus();
}

void CheatFunctions::SetNumberOfStarsAquired(int amount) {
    if (!SaveManager::ProfileLoaded()) return;
    Profile& profile = *SaveManager::currentProfile();
    // The book and the card table have none.
    if (!LevelManager::instance) AddLevelManager();
    MissionCreator::ResetLevelPools();
    LagacyMigration::RebuildMapAndBook(profile, amount);
    LagacyMigration::RebuildCoinsAndHouses(profile);

    // Read back from the rebuilt save, not taken from the amount asked for, so the checks below
    // match what was really stored.
    const int stars = profile.game.starsEarned;
    const auto& bonus = Globals::bonusWorldSettings();
    if (stars == bonus.minimumNumberOfLevelsCompleted)
        profile.map.levelsGeneratedSinceBonusLevel = bonus.maxNumberOfLevelsBetweenBonusLevels;
    const int chapter = profile.book.GetNumberOfChaptersOpened();
    // True one word short of a chapter's end: if the open chapters hold 40 words, 39 stars add the
    // last one's boss mission, provided there is one.
    if (stars + 1 ==
            BookWordManager::GetTotalAmountOfWordsByTheEndOfChapter(chapter, profile.language) &&
        LevelManager::instance->DoesBossMissionExsist(chapter)) {
        MissionManager::AddBossMissionToSave(profile, chapter);
    }
    ::CheatFunctions::UpdateAchievementProgress();
    ReloadMap();
}

void CheatFunctions::AddGold(int amount) {
    if (!SaveManager::ProfileLoaded()) return;
    const auto profile = SaveManager::currentProfile();
    // Multiplied in 64 bits so that the check below sees the real product. At 100 coins a sack, 30
    // million sacks make 3,000,000,000, which does not fit a 32-bit int and is refused.
    const auto coins = std::int64_t{amount} * Globals::gameConstants().goldPrGoldsack;
    // The 0 tests the coins alone, which makes the later cast to int exact; the others test the
    // balance and the lifetime total after adding.
    for (const int before : {0, int{profile->game.goldCoins}, int{profile->game.lifetimeRevenue}}) {
        if (!std::in_range<int>(before + coins)) return Log::Info(invalidGold);
    }
    ScoreManager::AddGoldDirectly(static_cast<int>(coins));
    profile->Save();
    ReloadMap();
}

}  // namespace Tumo::Debugging
