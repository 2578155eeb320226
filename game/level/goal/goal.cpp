/*
 * Decides who may leave the level, and ends it when the last one has gone. A collider that enters,
 * directly or through a GoalTrigger on a child, starts the Exit routine, which waits out a
 * suspension, shows the swallowing, and then sends the Verozero back or takes it out of play.
 * After that either the level ends or HandOverFrom picks the next to play. MayLeave rests on
 * allKeywordsFound and completedVowels, which the Notify methods fill in.
 */
#include "game/level/goal/goal.h"

#include <algorithm>

#include "game/content/audio/audio_clip_manager.h"
#include "game/foundation/event_helper.h"
#include "game/foundation/mission.h"
#include "game/foundation/suspension/suspension_manager.h"
#include "game/foundation/ui/place_interface.h"
#include "game/level/builder/level_builder.h"
#include "game/level/goal/straw.h"
#include "game/level/pawn/dragable_pawn.h"
#include "game/level/progress/level_progress_tracker.h"
#include "game/level/progress/score_manager.h"
#include "game/level/verozero/sfx.h"
#include "game/level/verozero/verozero.h"
#include "game/level/verozero/verozero_pool.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/scene/scenes.h"
#include "platform/text/unicode.h"

using Tamrion::Helpers::EventHelper;

void Goal::OnCreate() {
    instance = this;
    SuspensionManager::Register(this);
}

// Keys are stored in lower case, and MayLeave compares them with verozeroKey as it stands, so
// those keys must be in lower case too.
void Goal::NotifyAllVowelsAcquired(const std::string& verozeroKey) {
    completedVowels.push_back(Unicode::ToLower(verozeroKey));
    if (const auto straw = Get<Straw>()) straw->AddVowelColoration(completedVowels.back());
}

bool Goal::MayLeave(const Ref<Verozero>& verozero) const {
    return allKeywordsFound || std::ranges::count(completedVowels, verozero->verozeroKey) > 0;
}

Ref<Verozero> Goal::GetVerozeroThatCanExitLevel() const {
    return allKeywordsFound ? VerozeroPool::instance->GetFirstFoundVerozeroNotInGoal()
                            : LastToHaveEatenItsFill();
}

// Goes through the whole list and keeps the last match. If a, e and i finished in that order and i
// has already left, the result is e, because Exit deactivates whoever leaves.
Ref<Verozero> Goal::LastToHaveEatenItsFill() const {
    Ref<Verozero> last;
    for (const std::string& key : completedVowels) {
        const auto verozero = VerozeroPool::GetVerozeroByKey(key);
        if (verozero && verozero->sceneObject()->activeInHierarchy()) last = verozero;
    }
    return last;
}

void Goal::OnTriggerEnter(const Ref<Collider>& other) {
    const auto& object = other->sceneObject();
    if (object->layer() != Layers::PLAYER_LAYER && object->layer() != Layers::ZEVO_LEGS) return;
    StartRoutine(Exit(object->GetInParents<Verozero>()));
}

Routine Goal::Exit(Ref<Verozero> verozero) {
    co_await Until([this] { return !isSuspended_; });
    // A body and its legs enter one by one, and the first has settled it.
    const auto pool = VerozeroPool::instance;
    // Checked after the wait, not before it: during a suspension the routines of a body and its
    // legs can both be waiting, and the second must see what the first has done.
    if (!verozero || !verozero->IsVisible() || pool->IsVerozeroInGoalByKey(verozero->verozeroKey))
        co_return;

    AudioClipManager::Play(Sounds::Game_VerozeroGoesIntoStraw);
    // The picture of the swallowing is placed where the Verozero stands, so this has to come
    // before it is teleported or deactivated. One who is sent back is seen to go in as well.
    if (const auto straw = Get<Straw>()) straw->Swallow(verozero);
    if (!MayLeave(verozero)) co_return pool->TeleportVerozeroToStart(verozero);

    pool->AddVerozeroToGoal(verozero);
    verozero->sceneObject()->SetActive(false);
    pool->CheckIfAllVerozeroAreInGoal() ? EndLevel() : HandOverFrom(verozero);
}

// The leaver must already be in the goal and inactive, as Exit leaves it, or it could be chosen
// again.
void Goal::HandOverFrom(const Ref<Verozero>& leaver) {
    const auto pool = VerozeroPool::instance;
    auto next = LastToHaveEatenItsFill();
    if (!next) next = pool->GetFirstFoundVerozeroNotInGoal();
    if (!next) return Log::Error("Nobody is left to take over from {}", leaver->verozeroKey);
    // The name is called only if the next one may leave too. One who was picked merely for not
    // being in the goal yet takes over without it.
    if (MayLeave(next)) SFX::CallName(leaver->verozeroKey, next->verozeroKey);
    pool->PickVerozero(next, false, true);
}

void Goal::EndLevel() {
    // Lets only the first call through, so the events are raised once at most.
    if (std::exchange(levelHasEnded, true)) return;
    const auto mission = CurrentMission::Get();
    if (mission && LevelBuilder::instance) {
        const std::string name = Scenes::active()->name;
        const bool fully = LevelProgressTracker::CheckLevelCompletion();
        const float time = LevelBuilder::instance->GetTimeSpentInLevel();
        const bool isBonus = mission->isBonusMission;
        EventHelper::onLevelCompleted.Raise(name, mission->world, time, fully, isBonus);
        if (fully) EventHelper::onLevelFullyCompleted.Raise(name, mission->world, time, isBonus);
    }
    if (ScoreManager::instance) CompleteLevel();
}

// Called directly, this raises no completion events, and the flag that it sets keeps a later
// EndLevel from raising them.
void Goal::CompleteLevel() {
    levelHasEnded = true;
    if (const auto ui = SceneObject::FindAny<IPlaceInterface>()) ui->ShowMissionCompleteScreen();
}

void GoalTrigger::PassOn(const Ref<Collider>& collider, const Ref<SceneObject>& to) {
    // Both references are tested again for each listener, since an earlier listener's reaction may
    // have removed either.
    for (const auto& listener : to->GetAll<IContactListener>()) {
        if (listener && collider) listener->OnTriggerEnter(collider);
    }
}

void GoalTrigger::OnTriggerEnter(const Ref<Collider>& other) {
    if (other->sceneObject()->tag != ignoredTag) PassOn(other, sceneObject()->parent());
}
