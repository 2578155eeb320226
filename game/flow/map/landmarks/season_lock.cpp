/*
 * Shows whether a world's chapter can be opened and answers taps on its cover. Enabling subscribes
 * to the map's two events and checks the save at once; the finished loading of the map repeats
 * that check, which hides the cover of an opened chapter and starts the pulse when the stars
 * match. A tap asks the same isDue, so the pulse and the way to the book follow one rule. The
 * pulse scales the root, and the punch of a tap scales the cover inside it.
 */
#include "game/flow/map/landmarks/season_lock.h"

#include <fmt/format.h>

#include "game/flow/game_master.h"
#include "game/flow/map/landmarks/map_troll.h"
#include "game/flow/map/map_manager.h"
#include "game/flow/map/map_pictures.h"
#include "game/flow/map/map_supervisor.h"
#include "game/flow/missions/mission_manager.h"
#include "game/flow/ui_manager.h"
#include "game/foundation/event_helper.h"
#include "game/save/records/book_data.h"
#include "game/save/records/book_word_manager.h"
#include "game/save/save_manager.h"
#include "platform/ui/widgets/widgets.h"

namespace {
constexpr float pulseScale = 1.25f, pulseSeconds = 1;
}

void SeasonLock::OnEnable() {
    UIManager::On_ShowMap.Subscribe(this, &SeasonLock::On_ShowMap);
    Tamrion::Helpers::EventHelper::onMapFinishedLoading.Subscribe(this,
                                                                  &SeasonLock::CheckIfLockOpen);
    CheckIfLockOpen();
}

void SeasonLock::OnDisable() {
    UIManager::On_ShowMap.Unsubscribe(this);
    Tamrion::Helpers::EventHelper::onMapFinishedLoading.Unsubscribe(this);
}

void SeasonLock::On_ShowMap() {
    if (MissionManager::instance->IsBeforeFirstFind()) sceneObject()->SetActive(false);
}

int SeasonLock::starsNeeded() const {
    return BookWordManager::GetTotalAmountOfWordsByTheEndOfChapter(
        chapterIndex, SaveManager::currentProfile()->language);
}

bool SeasonLock::isDue() const {
    // The count must match exactly: with 10 stars needed, a tap at 9 or at 11 just makes the troll
    // change his pose.
    return SaveManager::currentProfile()->game.starsEarned == starsNeeded();
}

void SeasonLock::CheckIfLockOpen() {
    if (SaveManager::currentProfile()->book.chaptersOpened.at(chapterIndex))
        cover->SetActive(false);
    // A new save with no stars would match a need of 0, hence the second test. This runs on
    // enabling and again after loading, and a second pulse would take the already enlarged scale
    // as its base.
    if (!isDue() || starsNeeded() == 0 || pulse_.isActive()) return;
    pulse_ = Tween::Scale(sceneObject(), sceneObject()->localScale() * pulseScale, pulseSeconds)
                 .SetEase(Ease::InOutSine)
                 .SetLoops(Tween::forever, Tween::Loop::Yoyo);
}

void SeasonLock::OnClick() {
    if (isDue()) {
        troll->OpenBook();
        MapSupervisor::WhenReady(this, [this] {
            MapManager::instance->SetMapBusy(true);
            GameMaster::GoToBook(fmt::format("chapter{}", chapterIndex + 1));
        });
    } else {
        troll->ChangePose();
    }
    // Finishing an earlier punch first keeps quick taps from building on a half-way scale.
    Tween::CompleteAll(cover);
    Tween::PunchScale(cover, Vec3(0.1f), 0.25f);
}

void AddSeasonLock(const Ref<SceneObject>& parent, Vec2 position, int chapterIndex,
                   Ref<MapTroll> troll) {
    const auto root = AddSpot(parent, fmt::format("Season Lock {}", chapterIndex + 1), position);
    const auto lock = root->Add<SeasonLock>();
    lock->troll = std::move(troll);
    lock->chapterIndex = chapterIndex;
    lock->cover = AddSpot(root, "Cover");
    MakeMapButton(lock->cover, {220, 170})->onClick.Subscribe(lock, &SeasonLock::OnClick);
    const auto mist = AddPicture(lock->cover, "Mist", "map/things/mist", {-7, 0});
    // A lock with chapterIndex 1 drifts for 4 seconds each way and one with 2 for 5, so the mists
    // do not move in step.
    Tween::LocalMoveX(mist->sceneObject(), 7, 3.f + chapterIndex)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::forever, Tween::Loop::Yoyo);
    AddPicture(lock->cover, "Padlock", "map/things/padlock");
}
