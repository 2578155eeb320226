/*
 * Links one scene to the next and brings a finished mission home to the map. GoToBook and
 * PrepareGuestForVisit leave a word or a guest in statics that outlive the scene, and
 * OnSceneLoaded takes them out again and raises them as events. CompleteMissionAfterTransition is
 * a routine for the map: it asks first whether the boss is due, then waits, records what was
 * earned, completes the button and, if need be, clears the map for the boss.
 */
#include "game/flow/game_master.h"

#include <cstdint>

#include "game/flow/interface/back_button.h"
#include "game/flow/levels/level_manager.h"
#include "game/flow/map/map_manager.h"
#include "game/flow/missions/mission_button.h"
#include "game/flow/missions/mission_manager.h"
#include "game/flow/scene_identifier.h"
#include "game/foundation/event_helper.h"
#include "game/foundation/mission.h"
#include "game/foundation/scenes/scene_manager.h"
#include "game/rewards/achievements/achievement_manager.h"
#include "game/save/profile.h"
#include "game/save/records/book_data.h"
#include "game/save/records/book_progress.h"
#include "game/save/records/book_word_manager.h"
#include "game/save/records/map_data.h"
#include "game/save/save_manager.h"
#include "platform/core/enum_names.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/scene/resources.h"
#include "platform/text/strings.h"
#include "platform/ui/controls/button.h"

using Tamrion::Achievements::AchievementManager;
using Tumo::SceneManagement::SceneManager;

namespace {

constexpr float secondsUntilMapShows = 1.6f;
constexpr float secondsUntilBossShows = 2;

// Gives null, after logging it, when the map has no such button; the caller then goes on without
// one.
Ref<MissionButton> ButtonOf(const Mission& mission) {
    const int node = MissionManager::currentMissionNodeIndex();
    const auto button = MapManager::instance->GetMissionButtonByIndex(mission.world, node);
    if (!button) Log::Error("button not found: World: {} index: {}", EnumName(mission.world), node);
    return button;
}

/// Whether the word that has just been found leaves only one more in the chapter.
bool IsBossDue() {
    const auto profile = SaveManager::currentProfile();
    const int chapter = profile->book.GetNumberOfChaptersOpened();
    // Counted wide: a save may hold as many stars as an int can.
    const std::int64_t found =
        std::int64_t{MissionManager::GetNumberOfWordsOnMap()} + profile->game.starsEarned + 2;
    // With 3 words on the map and 5 stars, found is 10, so the boss can be due only if the chapter
    // ends at word 10. The match is exact: a chapter that ends at 9 or 11 gives false.
    return BookWordManager::GetTotalAmountOfWordsByTheEndOfChapter(chapter, profile->language) ==
               found &&
           LevelManager::instance->DoesBossMissionExsist(chapter);
}

// Looks for the GUID among the book words first, and among the post-book words only after that. An
// unknown GUID is logged and changes nothing.
void TakeOffMap(const std::string& guid, const Profile& profile) {
    if (BookWordManager::IsBookWord(guid, profile.language)) {
        BookWordManager::GetBookProgressByGUID(guid, profile)->RemoveFromMap();
    } else if (BookWordManager::IsPostBookWord(profile, guid)) {
        BookWordManager::GetPostBookProgressByGUID(guid, profile)->RemoveFromMap();
    } else {
        Log::Error("Should not happen! GUID not found in bookwords or postbookwords!");
    }
}

}  // namespace

void GameMaster::OnCreate() {
    instance = this;
    WorldTouches::SetEnabled(true);
    if (SaveManager::ProfileLoaded()) AchievementManager::Initialize();
}

void GameMaster::OnDestroy() {
    // A newer GameMaster may have taken over instance already; then the old one must not shut down
    // the achievements that the new one uses.
    if (instance != this) return;
    WorldTouches::SetEnabled(true);
    AchievementManager::Shutdown();
}

void GameMaster::OnEnable() {
    SceneManager::On_SceneLoaded.Subscribe(this, &GameMaster::OnSceneLoaded);
}

void GameMaster::OnDisable() {
    SceneManager::On_SceneLoaded.Unsubscribe(this);
}

void GameMaster::OnUpdate() {
    // The back button is asked first; if it takes the key, nothing more happens.
    if (!Input::WasPressed(KeyCode::Escape) || UIBackButton::Activate()) return;
    if (SceneIdentifier::current() != SceneIdentifier::Scene::MapScene) return;
    if (Device::app().isEditor) {
        Log::Info("Escape on the map would hide the game here");
    } else {
        Device::MoveToBackground();
    }
}

void GameMaster::OnSceneLoaded() {
    // The exchange empties the static, so that the word is opened in one scene and not again in
    // every later one.
    if (const std::string guid = std::exchange(*bookWordToPuzzle_, ""); !guid.empty())
        Tamrion::Helpers::EventHelper::onBookOpen.Raise(guid);
    if (const ActorIndex guest = GetGuest(); guest != ActorIndex::none)
        Tamrion::Helpers::EventHelper::onVisit.Raise(guest);
}

void GameMaster::GoToBook(std::string bookWordGUIDToPuzzle) {
    *bookWordToPuzzle_ = std::move(bookWordGUIDToPuzzle);
    MissionManager::SetCurrentMission(nullptr);
    SceneManager::LoadScene(SceneId::Book, true);
}

ActorIndex GameMaster::GetGuest() {
    return std::exchange(*guest_, ActorIndex::none);
}

std::string GameMaster::GetBundleVersion() {
    const auto version = Resources::LoadText("bundleVersion");
    return version ? " (" + Strings::Trim(*version) + ")" : "(-1)";
}

Routine GameMaster::CompleteMissionAfterTransition(std::function<void()> callBack,
                                                   std::function<void()> earn) {
    // Without a mission neither earn nor callBack is run.
    const auto mission = CurrentMission::Get();
    if (!mission) {
        Log::Error("currentMission == null");
        co_return;
    }
    // Without a button the mission stays on the map, but the child keeps what was earned.
    const auto button = mission->debugMission ? Ref<MissionButton>() : ButtonOf(*mission);
    // Asked now, because earn and Complete may change the stars and the words on the map that it
    // counts.
    const bool bossIsDue = button && IsBossDue();
    if (button) button->button->SetInteractable(false);
    co_await RealSeconds(secondsUntilMapShows);

    // The button's save puts the words on the map, and their finders must be in it: a word saved
    // without one could never be opened in the book. A developer's mission has no book words.
    if (!mission->debugMission) MissionManager::instance->SaveKeywordsFound();
    if (earn) earn();
    if (button) button->Complete();
    std::shared_ptr<Mission> boss;
    if (bossIsDue) {
        RemoveAllButCurrentMissionFromMap();
        // Comes after the map's records are cleared, and before callBack, so that the results
        // saved there include the boss.
        boss = MissionManager::AddBossMissionToSave(*SaveManager::currentProfile(), 1);
    }
    callBack();
    if (!boss) co_return;
    // The boss is in the profile by now; only its place on the visible map waits.
    co_await RealSeconds(secondsUntilBossShows);
    MapManager::instance->AddMissionToMap(boss);
}

void GameMaster::RemoveAllButCurrentMissionFromMap() {
    const auto profile = SaveManager::currentProfile();
    const int currentNode = MissionManager::currentMissionNodeIndex();
    auto& saved = profile->map.missionsOnMap;
    for (auto* records : {&saved.world_1, &saved.world_2, &saved.world_3}) {
        // Records are blanked and not erased, so the others keep their places.
        for (MissionIdentifierObject& record : *records) {
            if (record.nodeIndex != currentNode) record = {};
        }
    }
    for (const auto& button : MapManager::instance->GetAllMissionButtons()) {
        if (!button || button->GetMission()->nodeIndex == currentNode) continue;
        // Comes before Remove, since the words are read from the button's mission.
        for (const auto& guid : button->GetMission()->keywordsGUID) TakeOffMap(guid, *profile);
        button->Remove();
    }
}
