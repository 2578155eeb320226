/*
 * Keeps track of the Verozeros of a scene: who has joined, who is current, who is in view and
 * whose key has reached the goal, and raises an event when one of these changes. A choice runs
 * from PickVerozero or ChangeCharacther through SetVerozero, which settles on a member of the
 * list, to RefocusCurrentVerozero, which turns the camera to it. Returning to the start and
 * entering the level are routines that run over several frames, so they check after their waits
 * that the Verozero still exists.
 */
#include "game/level/verozero/verozero_pool.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "game/content/audio/audio_clip_manager.h"
#include "game/foundation/camera/camera_manager.h"
#include "game/foundation/current_language.h"
#include "game/foundation/event_helper.h"
#include "game/foundation/verozero_helper.h"
#include "game/level/builder/level_container.h"
#include "game/level/effects/puffs.h"
#include "game/level/hud/keyword_manager.h"
#include "game/level/pawn/dragable_pawn.h"
#include "game/level/pawn/pawn_animations.h"
#include "game/level/verozero/sfx.h"
#include "game/level/verozero/verozero.h"
#include "game/level/words/word_manager.h"
#include "platform/async/delayed_call.h"
#include "platform/camera/camera_controller.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/scene/resources.h"
#include "platform/text/unicode.h"

using Tamrion::Helpers::EventHelper;

namespace {

constexpr float labelSeconds = 2;
constexpr float teleportSeconds = 0.5f;
/// The longest that a return waits for the view that follows it to show the start.
constexpr float longestWaitForTheView = 2.5f;
constexpr float viewMargin = 0.05f;
/// From popping out at the start to being told what to do.
constexpr float goalPlayDelay = 1;
constexpr float settleSeconds = 0.15f;
/// Each Verozero leaves the start its own way, so that they do not land on each other's heads.
constexpr float entranceSpeeds[]{5.5f, -4.5f, 0.5f, 2.5f};

// The defaults are what an unknown key gets: a path that contains "N/A", and no actor.
struct Kind {
    const char* templateName = "N/A";
    ActorIndex actor = ActorIndex::none;
};

// Either case will do, so "O" and "o" both give Dora. The trio has a single entry, so its key
// yields one actor, zavo, for all three.
Kind KindOf(std::string_view verozeroKey) {
    using enum ActorIndex;
    static const std::map<std::string, Kind> kinds{
        {"o", {"Dora", dora}},        {"i", {"Dovo", zade}},   {"a", {"Duvu", vuro}},
        {"e", {"Zivu", zivu}},        {"u", {"Zedor", zedor}}, {"y", {"Zevo", zevo}},
        {"$", {"ZuruDizoZavo", zavo}}};
    const auto found = kinds.find(Unicode::ToLower(verozeroKey));
    return found == kinds.end() ? Kind() : found->second;
}

// Keeps the order of arrival. It does not say whether the item was new, so callers raise their
// events for a repeated one too.
template <class T>
void AddOnce(std::vector<T>& items, const T& item) {
    if (std::ranges::count(items, item) == 0) items.push_back(item);
}

// Goes by the order of joining, and gives an empty reference if none passes.
Ref<Verozero> FirstOf(const std::vector<Ref<Verozero>>& verozeros, const auto& test) {
    const auto found = std::ranges::find_if(verozeros, test);
    return found == verozeros.end() ? nullptr : *found;
}

/// The view follows a Verozero that is its target, and so comes to show the start once it is back
/// there; another is not waited for.
bool SeesTheStartOrNeverWill(const Ref<Verozero>& verozero, Vec2 start) {
    const auto camera = CameraController::current();
    // Without a camera, its manager or the Verozero there is nothing to wait for, and true ends
    // the wait.
    if (!camera || !CameraManager::instance || !verozero) return true;
    const auto targets = camera->targets();
    const auto followed = std::ranges::find(targets, verozero->sceneObject(),
                                            &CameraController::Target::object) != targets.end();
    return !followed || CameraManager::instance->IsWithinView(Vec3(start, 0), viewMargin);
}

void ShowLabel(const Ref<Verozero>& verozero) {
    if (KeywordManager::instance)
        KeywordManager::instance->TrySetTempWordInTracker(verozero, labelSeconds);
}

}  // namespace

std::string VerozeroPool::TemplatePath(std::string_view verozeroKey) {
    return fmt::format("Prefabs/Verozeros/{} (Dragable)", KindOf(verozeroKey).templateName);
}

ActorIndex VerozeroPool::VerozeroKeyToActorIndex(std::string_view verozeroKey) {
    return KindOf(verozeroKey).actor;
}

Ref<Verozero> VerozeroPool::GetVerozeroByKey(std::string_view verozeroKey) {
    const std::string key =
        verozeroKey == "$" ? "$"
                           : VerozeroHelper::GetVerozeroKeyByVowel(verozeroKey, CurrentLanguage());
    Ref<Verozero> last;
    if (instance) {
        for (const auto& verozero : instance->verozerosInScene) {
            // The search goes on after a match, so of several with one key the last to join is
            // returned.
            if (verozero->verozeroKey == key) last = verozero;
        }
    }
    if (!last) Log::Error("Verozero not found by key: " + key);
    return last;
}

// Trapped and hidden ones are searched as well.
Ref<Verozero> VerozeroPool::WhoEats(std::string_view vowel) const {
    return FirstOf(verozerosInScene, [&](const auto& verozero) { return verozero->Eats(vowel); });
}

// Gives an empty reference if there is no start or no template for the key. It does not add to
// verozerosInScene itself: the Verozero joins when it starts, so a caller should not count on
// finding it there at once.
Ref<Verozero> VerozeroPool::SpawnVerozero(std::string_view verozeroKey) {
    if (!StartLocation::instance) {
        Log::Error("SpawnVerozero cant be used when there is no startLocation");
        return {};
    }
    const Template body = Resources::LoadTemplate(TemplatePath(verozeroKey));
    if (!body) return {};
    const auto object = body.Instantiate(StartLocation::instance->sceneObject()->position(), 0,
                                         LevelContainer::TryFindTransform());
    object->name = KindOf(verozeroKey).templateName;
    return object->Get<Verozero>();
}

void VerozeroPool::AddVerozeroToPool(const Ref<Verozero>& verozero) {
    AddOnce(verozerosInScene, verozero);
    AddOnce(verozeroKeysAvailable, verozero->verozeroKey);
    On_VerozeroJoin.Raise(verozero);
}

// Its key stays among those available and those in the goal, and currentVerozero is left as it is.
void VerozeroPool::RemoveVerozeroFromPool(const Ref<Verozero>& verozero) {
    std::erase(verozerosInScene, verozero);
    std::erase(verozerosInView_, verozero);
}

void VerozeroPool::SetStartCharacther(const Ref<Verozero>& verozero) {
    if (!verozero) {
        return Log::Error(
            "You forgot to select which verozero to start as! ServiceManager -> InputManager -> "
            "VerozeroPool: StartVerozero");
    }
    currentVerozero = verozero;
    AddOnce(verozeroKeysAvailable, verozero->verozeroKey);
    if (const auto camera = CameraController::current()) {
        // Clears the targets whatever deleteCameraTargets says, unlike RefocusCurrentVerozero, so
        // the level opens on this one alone.
        camera->RemoveAllTargets();
        camera->AddTarget(verozero->sceneObject(), {1, 1}, cameraOffset);
    }
    On_VerozeroSwap.Raise(verozero);
}

// They stay in the pool while inactive, but Enter gives up on one that is still inactive when its
// delay ends.
void VerozeroPool::DisableAllCharacthers() {
    for (const auto& verozero : verozerosInScene) verozero->sceneObject()->SetActive(false);
}

// Takes its own reference, so a handler that changes currentVerozero cannot change which one is
// being picked.
void VerozeroPool::PickVerozero(Ref<Verozero> picked, bool ignoreCurrentlySelectedVerozero,
                                bool showLabel) {
    On_VerozeroTouched.Raise(picked);
    if (showLabel) ShowLabel(picked);
    // Has to be asked before SetVerozero, which makes the picked one current. Picking the current
    // one again refocuses and squashes it, but counts as a swap only if the caller asks for that.
    const bool wasCurrent = picked == currentVerozero;
    SetVerozero(picked);
    if (!wasCurrent || ignoreCurrentlySelectedVerozero) {
        // Holds the latest pick and not the one before it, so GoBackToPreviousVerozero undoes a
        // later SetVerozero or ChangeCharacther.
        previousVerozero = picked;
        On_VerozeroSwap.Raise(picked);
    }
    picked->pawnAnimations->Squash(0.4f, 0.3f);
}

// Gives 0 for one that is not in the list, the same as for the first, so callers cannot tell the
// two apart.
int VerozeroPool::FindVerozeroIndex(const Ref<Verozero>& verozero) const {
    const auto found = std::ranges::find(verozerosInScene, verozero);
    return found == verozerosInScene.end() ? 0 : static_cast<int>(found - verozerosInScene.begin());
}

void VerozeroPool::SetVerozero(Ref<Verozero> verozero) {
    // One that is empty or not in the scene makes the first of the list current. With an empty
    // list the current one stays.
    if (!verozerosInScene.empty()) currentVerozero = verozerosInScene[FindVerozeroIndex(verozero)];
    RefocusCurrentVerozero();
}

void VerozeroPool::RefocusCurrentVerozero() {
    const auto camera = CameraController::current();
    // Without deleteCameraTargets the earlier targets remain, and the new one is added to them.
    if (camera && deleteCameraTargets) camera->RemoveAllTargets();
    // By now the old targets may be gone: with nobody current the camera is left without any, and
    // no event is raised.
    if (!currentVerozero) return;
    if (camera) camera->AddTarget(currentVerozero->sceneObject(), {1, 1}, cameraOffset);
    EventHelper::onSwitchedToVerozero.Raise(currentVerozero);
}

Ref<Verozero> VerozeroPool::ChangeCharacther() {
    if (verozerosInScene.empty()) return {};
    // Steps through the list in a ring: of three, index 2 leads to (2 + 1) % 3 = 0. The swap event
    // is not raised here, just the one from refocusing.
    SetVerozero(
        verozerosInScene[(FindVerozeroIndex(currentVerozero) + 1) % verozerosInScene.size()]);
    return currentVerozero;
}

void VerozeroPool::GoBackToPreviousVerozero(float delay) {
    CallAfter(this, delay, [this] {
        // Read when the delay is over, so a pick made meanwhile is the one returned to.
        // SetVerozero may settle on another if that one has left, which is why the event carries
        // currentVerozero.
        SetVerozero(previousVerozero);
        On_VerozeroSwap.Raise(currentVerozero);
    });
}

void VerozeroPool::AddVerozeroToView(const Ref<Verozero>& verozero) {
    AddOnce(verozerosInView_, verozero);
    On_VerozeroBecameVisible.Raise(verozero);
}

void VerozeroPool::RemoveVerozeroFromView(const Ref<Verozero>& verozero) {
    std::erase(verozerosInView_, verozero);
    On_VerozeroBecameInvisible.Raise(verozero);
}

bool VerozeroPool::CheckIfVerozeroInView(const Ref<Verozero>& verozero) const {
    return verozero && std::ranges::count(verozerosInView_, verozero) > 0;
}

void VerozeroPool::AddVerozeroToGoal(const Ref<Verozero>& verozero) {
    // A key and not a reference, so it still counts once the Verozero has left the pool. Repeats
    // do no harm, as the lookup asks only whether there is one.
    verozeroKeysInGoal_.push_back(verozero->verozeroKey);
    On_VerozeroEnterGoal.Raise(verozero);
}

bool VerozeroPool::IsVerozeroInGoalByKey(std::string_view verozeroKey) const {
    // Compared exactly: unlike in KindOf, case matters.
    return std::ranges::count(verozeroKeysInGoal_, verozeroKey) > 0;
}

Ref<Verozero> VerozeroPool::GetFirstFoundVerozeroNotInGoal() const {
    return FirstOf(verozerosInScene, [this](const auto& verozero) {
        return !IsVerozeroInGoalByKey(verozero->verozeroKey);
    });
}

void VerozeroPool::TeleportVerozeroToStart(const Ref<Verozero>& verozero) {
    ReturnToStart(verozero, true);
}

void VerozeroPool::RescueVerozeroToStart(const Ref<Verozero>& verozero) {
    ReturnToStart(verozero, false);
}

// isTold decides just whether the teleport event is raised; the journey is the same for both
// callers. The start's position is read now and stays the target throughout.
void VerozeroPool::ReturnToStart(const Ref<Verozero>& verozero, bool isTold) {
    if (!StartLocation::instance)
        return Log::Error("TeleportToStart cant be used when there is no startLocation");
    verozero->dragablePawn->ResetPawn();
    if (isTold) On_VerozeroTeleportedToStart.Raise(verozero);
    StartRoutine(Teleport(verozero, StartLocation::instance->sceneObject()->position2D()));
}

Routine VerozeroPool::Teleport(Ref<Verozero> verozero, Vec2 target) {
    // Where it went, a child sees it vanish, and where it comes back, pop out: the view has come
    // back with it by then, so that the help line, which it says only in view, is heard.
    verozero->dragablePawn->frozen = true;
    verozero->SetVerozeroVisible(false);
    // The puff comes before the move, as it takes the Verozero's position and belongs where it
    // vanished.
    Resources::LoadTemplate(smokePuffPath).Instantiate(verozero->sceneObject()->position());
    verozero->sceneObject()->SetPosition(target);

    co_await RealSeconds(teleportSeconds);
    // Counted in unscaled time, so slowed or halted game time does not lengthen the wait. If the
    // Verozero is destroyed meanwhile, the test returns true and the check after the loop ends the
    // routine.
    for (float waited = 0; waited < longestWaitForTheView; waited += Time::unscaledDeltaTime()) {
        if (SeesTheStartOrNeverWill(verozero, target)) break;
        co_await NextFrame();
    }
    if (!verozero) co_return;
    // A beam or a current may have carried it off meanwhile, frozen as it is.
    verozero->sceneObject()->SetPosition(target);
    AudioClipManager::Play(Sounds::Game_VerozeroPopsOutOfStraw);
    PopOut(verozero);
    verozero->dragablePawn->frozen = false;

    co_await Seconds(goalPlayDelay);
    if (!verozero) co_return;
    if (verozerosCallForHelp) SFX::Help(verozero->verozeroKey);
    if (WordManager::instance) WordManager::instance->ColorAllVowelsOfType(verozero->verozeroKey);
}

// The puff appears where the Verozero is now, so it has to be in place beforehand.
void VerozeroPool::PopOut(const Ref<Verozero>& verozero) const {
    verozero->SetVerozeroVisible(true);
    verozero->pawnAnimations->Squash(-0.3f, 0.4f);
    Resources::LoadTemplate(smokePuffPath).Instantiate(verozero->sceneObject()->position());
}

void VerozeroPool::CascadeEnableCharacher(const Ref<Verozero>& verozero, float delay) {
    StartRoutine(Enter(verozero, delay));
}

// Shows and unfreezes the Verozero, but neither hides nor freezes it first: that is up to whoever
// starts the entrance.
Routine VerozeroPool::Enter(Ref<Verozero> verozero, float delay) {
    co_await Seconds(delay);
    if (!verozero || !verozero->sceneObject()->activeInHierarchy()) co_return;
    PopOut(verozero);
    ShowLabel(verozero);
    SFX::CallName(verozero->verozeroKey, verozero->verozeroKey);

    co_await EndOfFrame();
    if (!verozero) co_return;
    const auto pawn = verozero->dragablePawn;
    pawn->frozen = false;
    // Goes by place in the list, and the fifth leaves like the first. The second gets -4.5: a
    // walker sets off at -3.15, a flyer at -9.9 and downwards at 5.
    const float speed = entranceSpeeds[FindVerozeroIndex(verozero) % std::size(entranceSpeeds)];
    // A flyer's drag stops it sooner than the ground stops a walker.
    pawn->SetVelocity(pawn->canFly ? Vec2(speed * 2.2f, -5) : Vec2(speed * 0.7f, 0));

    co_await Seconds(settleSeconds);
    const auto isOut = [](const auto& other) {
        // A trapped one counts as out, or one in a cage would hold back the event until it was
        // freed.
        return other->GetIsTrapped() || other->IsVisible();
    };
    // Asked at the end of each entrance, so the event waits for the slowest, and may be raised
    // more than once when entrances overlap.
    if (std::ranges::all_of(verozerosInScene, isOut)) EventHelper::onAllVerozerosSpawned.Raise();
}
