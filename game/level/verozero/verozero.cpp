/*
 * Keeps the state of one Verozero body, which may hold several creatures, each with its own
 * record. Cages and traps both end up in SetHeld, which updates the animation, the crying and the
 * visibility. UpdateColliders derives every collider's state from the flags, so a flag has to be
 * set before it runs. The body enters the VerozeroPool when it starts and leaves it when
 * destroyed.
 */
#include "game/level/verozero/verozero.h"

#include <algorithm>

#include "game/content/audio/audio_player.h"
#include "game/foundation/current_language.h"
#include "game/foundation/suspension/suspension_manager.h"
#include "game/foundation/verozero_data.h"
#include "game/level/builder/level_builder.h"
#include "game/level/hud/keyword_manager.h"
#include "game/level/pawn/dragable_pawn.h"
#include "game/level/pawn/pawn_animations.h"
#include "game/level/verozero/sfx.h"
#include "game/level/verozero/verozero_picture.h"
#include "game/level/verozero/verozero_pool.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/sorting_group.h"
#include "platform/scene/scenes.h"
#include "platform/text/strings.h"
#include "platform/text/unicode.h"
#include "platform/tween/animator.h"

namespace {
constexpr float minCrySoundDelay = 6;
constexpr float maxCrySoundDelay = 12;
constexpr float collisionOptimizerRadius = 5;
}  // namespace

// Triggers do not count as the body, which keeps zones such as the collision optimizer from being
// taken for a touch.
Ref<Verozero> Verozero::Of(const Ref<Collider>& collider) {
    return collider->isTrigger() ? nullptr : collider->Get<Verozero>();
}

bool Verozero::IsHome() {
    const std::string& scene = Scenes::active()->name;
    return Strings::Contains(scene, "House") || Strings::Contains(scene, "Home");
}

void Verozero::OnCreate() {
    SuspensionManager::Register(this);
    if (verozeroData.empty()) Log::Error("Verozero missing verozeroData!");
}

void Verozero::OnStart() {
    if (VerozeroPool::instance) VerozeroPool::instance->AddVerozeroToPool(this);
    if (IsHome()) dragablePawn->frozen = false;

    const auto optimizer = sceneObject()->AddChild("Collision Optimizer");
    optimizer->tag = collisionOptimizerTag;
    optimizer->SetLayer(Layers::IGNORE_RAYCAST);
    collisionOptimizer_ = optimizer->Add<CircleCollider>(collisionOptimizerRadius);
    collisionOptimizer_->SetTrigger(true);
    // The optimizer did not exist during any earlier update, so it is brought in line with the
    // current flags here.
    UpdateColliders();
}

void Verozero::OnDestroy() {
    // The pool may already be gone when a scene is torn down.
    if (VerozeroPool::instance) VerozeroPool::instance->RemoveVerozeroFromPool(this);
}

ActorIndex Verozero::GetActorIndex() const {
    return verozeroData.empty() ? ActorIndex::none : verozeroData.front()->actorIndex;
}

std::vector<std::string> Verozero::GetVowels() const {
    std::vector<std::string> vowels;
    for (const VerozeroData* data : verozeroData)
        vowels.push_back(data->GetVowel(CurrentLanguage()));
    return vowels;
}

// One record that can eat the letter is enough. The letter is lowered first, so "A" matches a
// listed "a".
bool Verozero::Eats(std::string_view letter) const {
    const std::string vowel = Unicode::ToLower(letter);
    return std::ranges::any_of(verozeroData, [&](const VerozeroData* data) {
        return std::ranges::count(data->GetConsumableVowels(CurrentLanguage()), vowel) > 0;
    });
}

bool Verozero::EatsAnyOf(std::string_view text) const {
    return std::ranges::any_of(Strings::Characters(text),
                               [this](const std::string& letter) { return Eats(letter); });
}

// The first override that yields names wins. One for another language, or of the wrong length, is
// passed over, and without a match the names come in the order of the records.
std::vector<std::string> Verozero::GetNames() const {
    for (const LanguageLabelOverride& order : localizedNameLabelOrderOverride) {
        if (const auto names = order.GetNames(verozeroData)) return *names;
    }
    std::vector<std::string> names;
    for (const VerozeroData* data : verozeroData) names.push_back(data->GetName());
    return names;
}

// Only chooses a clip, or null if there are none; playing it is up to the caller.
Ref<AudioClip> Verozero::PlayJingle() const {
    return shortJingles.empty() ? nullptr : Random::Pick(shortJingles);
}

void Verozero::TrapInCage(const Ref<Cage>&) {
    // Before the level starts, being caged makes it unseen again, so that OutOfViewAlerter can
    // draw the camera to it. Later on, a Verozero already found stays found.
    if (LevelBuilder::instance && !LevelBuilder::instance->levelStarted) hasBeenFound = false;
    SetInCage(true);
}

void Verozero::OnPlantEat() {
    SetInCage(true);
    // SetHeld turns the body visible, so hiding it has to come after anything that leads there.
    SetVerozeroVisible(false);
}

// The cage flag is set first because SetHeld goes on to UpdateColliders, which reads it.
void Verozero::SetIsTrapped(bool trapped, bool playerInControl) {
    isCaged_ = trapped;
    dragablePawn->frozen = trapped;
    dragablePawn->SetKinematic(trapped);
    sceneObject()->SetLayer(trapped ? Layers::CAGE_LAYER : Layers::PLAYER_LAYER);
    SetHeld(trapped, playerInControl);
}

// Unlike a cage, a trap leaves the body's layer, its physics and its solid colliders alone, and
// only stops it from being touched.
void Verozero::SetInTrap(bool isInTrap) {
    isInTrap_ = isInTrap;
    dragablePawn->interactable = !isInTrap;
    SetHeld(isInTrap, false);
}

void Verozero::SetHeld(bool held, bool playerInControl) {
    isTrapped_ = held;
    playerInControl_ = playerInControl;
    // Once let go it counts as found, so a later first sight does not pull the camera.
    if (!held) hasBeenFound = true;
    SetVerozeroVisible(true);
    SetAnimatorBool("isTrapped", held);
    pawnAnimations->ActivateCrying(held);
    SetActiveCryingSounds(held);
}

void Verozero::SetVerozeroVisible(bool visible) {
    isVisible_ = visible;
    picture->sceneObject()->SetActive(visible);
    UpdateColliders();
}

// A visible, caged body keeps only its touch collider; one in a trap keeps its body and legs but
// loses touch. Hidden, it has none. The optimizer is on only while the body is visible and free.
void Verozero::UpdateColliders() {
    const bool solid = isVisible_ && !isCaged_;
    collider->SetEnabled(solid);
    for (const auto& leg : legColliders) leg->SetEnabled(solid);
    dragablePawn->touchCollider->SetEnabled(isVisible_ && !isInTrap_);
    if (collisionOptimizer_) collisionOptimizer_->SetEnabled(isVisible_ && !isTrapped_);
}

bool Verozero::IsVisibleOnScreen() const {
    const auto camera = Camera::main();
    // Tests the object's position, not its outline, so a body half over the edge may count as off
    // screen.
    return isVisible_ && camera && camera->visibleRect().Contains(sceneObject()->position2D());
}

void Verozero::SetSortingLayer(std::string_view layerName) {
    Get<SortingGroup>()->SetSortingLayer(layerName);
}

// Leaves the visibility flag and the colliders alone, so an undrawn body can still be touched.
void Verozero::SetAllRendererStatus(bool status) {
    for (const auto& renderer : sceneObject()->GetAllInChildren<Renderer>(Inactive::Include))
        renderer->SetEnabled(status);
}

void Verozero::SetAnimatorBool(std::string_view key, bool value) {
    pawnAnimations->animator->SetBool(key, value);
}

void Verozero::SetActiveCryingSounds(bool active) {
    if (!active) {
        cryingRoutine_.Stop();
    } else if (!cryingRoutine_.isRunning() && sceneObject()->activeInHierarchy()) {
        cryingRoutine_ = StartRoutine(CryNowAndThen());
    }
}

Routine Verozero::CryNowAndThen() {
    co_await NextFrame();
    do {
        const auto cry = IsVisibleOnScreen() ? SFX::Cry(verozeroKey) : nullptr;
        // The pause is never shorter than the cry itself. A cry of 3 seconds gives 6 to 12
        // seconds, one of 14 gives 14 to 14.5. Out of view there is no cry, but the wait goes on.
        const float shortest = glm::max(minCrySoundDelay, cry ? cry->length() : 0);
        float pause = Random::Range(shortest, glm::max(maxCrySoundDelay, shortest + 0.5f));
        while (pause > 0) {
            co_await NextFrame();
            if (!isSuspended_) pause -= Time::deltaTime();
        }
    } while (isTrapped_);
}

void Verozero::AddWordFound(const std::string& word) {
    // Stored before the manager is told, so that the list is already complete if it looks.
    // Repeated words are kept.
    wordsFound_.push_back(word);
    if (KeywordManager::instance) KeywordManager::instance->OnKeywordFound(this);
}
