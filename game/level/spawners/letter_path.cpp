/*
 * Sends copies of one randomly chosen vowel gliding round a closed curve, and separately holds
 * single letters still in the air. InitPath runs when the level's vowels are registered and fills
 * three parallel lists: the letters, their tweens and their old collision layers. The index given
 * to each letter's LetterPathDislodger selects the entry in all three when a Verozero bumps into
 * it. Suspension only pauses and resumes the tweens.
 */
#include "game/level/spawners/letter_path.h"

#include "game/foundation/event_helper.h"
#include "game/foundation/layers.h"
#include "game/level/spawners/letter_shower.h"
#include "game/level/words/word.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"

using Tamrion::Helpers::EventHelper;

namespace {

constexpr float lapSeconds = 5;
constexpr float secondsBetweenLetters = 0.3f;
/// What a letter on the path meets: the Verozeros' bodies, legs and the zone round them. Nothing
/// else can stop it, so it would shove whatever it grazed on each lap, and wake for ever a heap or
/// a cage that would otherwise rest.
constexpr LayerMask metOnThePath =
    LayerMask::Of(Layers::PLAYER_LAYER, Layers::ZEVO_LEGS, Layers::IGNORE_RAYCAST);

/// Has the letter's colliders meet only that, and gives what each of them ignored before.
std::vector<LayerMask> KeepToThePath(const SceneObject& letter) {
    // Layers that a collider already ignored stay ignored, since the mask is only added to. The
    // result follows the order of the colliders, which LeaveThePath relies on to pair them up
    // again. Inactive ones count because InitPath has switched the letter off by then.
    std::vector<LayerMask> before;
    for (const auto& collider : letter.GetAllInChildren<Collider>(Inactive::Include)) {
        before.push_back(collider->ignoredLayers());
        collider->SetIgnoredLayers(before.back() | ~metOnThePath);
    }
    return before;
}

void LeaveThePath(const SceneObject& letter, const std::vector<LayerMask>& ignoredBefore) {
    const auto colliders = letter.GetAllInChildren<Collider>(Inactive::Include);
    for (std::size_t i = 0; i < colliders.size() && i < ignoredBefore.size(); ++i)
        colliders[i]->SetIgnoredLayers(ignoredBefore[i]);
}

/// Knocks its letter off the path when a Verozero bumps into it.
struct LetterPathDislodger final : Behaviour, IContactListener {
    LetterPathDislodger(Ref<LetterPath> path, int index)
        : parentPath(std::move(path)), pathIndex(index) {}

    // The letter also meets legs and the zone round a Verozero, but only a body on the player
    // layer knocks it off.
    void OnCollisionEnter(const Collision& collision) override {
        if (collision.other->sceneObject()->layer() == Layers::PLAYER_LAYER)
            parentPath->DislodgeFromPath(pathIndex);
    }

    Ref<LetterPath> parentPath;
    int pathIndex;
};

}  // namespace

void LetterPath::OnEnable() {
    EventHelper::onLevelVowelsRegistered.Subscribe(this, &LetterPath::InitPath);
}

void LetterPath::OnDisable() {
    EventHelper::onLevelVowelsRegistered.Unsubscribe(this);
}

// Needs at least one waypoint: the first is where each letter waits, and the rest are what its
// tween runs through.
void LetterPath::InitPath(const std::vector<std::string>& vowels) {
    if (vowels.empty()) return;
    // Never the last of several.
    const std::string& vowel = vowels[Random::Range(0, static_cast<int>(vowels.size()) - 1)];
    for (int i = 0; i < vowelAmount; ++i) {
        const Ref<Word> letter = vowelSpawner->SpawnWord(vowel);
        const Ref<SceneObject> object = letter->sceneObject();
        // The pool's size before the letter is added is the index it is about to get, so this must
        // come before the push_back.
        object->Add<LetterPathDislodger>(this, static_cast<int>(letterPool_.size()));
        object->SetParent(sceneObject());
        object->SetActive(false);
        object->SetPosition(waypoints.front());
        letter->rigidbody2D()->SetGravityScale(0);
        letter->rigidbody2D()->SetMass(0);
        ignoredBefore_.push_back(KeepToThePath(*object));
        letterPool_.push_back(letter);

        // The field itself grows. From 0.25, four letters start after 0.55, 0.85, 1.15 and 1.45
        // seconds, and another InitPath would carry on from there.
        incrementalStartDelay += secondsBetweenLetters;
        vowelTweens_.push_back(Tween::Path(object, {waypoints.begin() + 1, waypoints.end()},
                                           lapSeconds, {.closed = true})
                                   .SetEase(Ease::Linear)
                                   .SetLoops(Tween::forever)
                                   .SetDelay(incrementalStartDelay)
                                   .OnStart([object] { object->SetActive(true); }));
    }
}

// The tween has to go first, or it would keep moving the letter while gravity pulls at it. An
// index outside the pool throws.
void LetterPath::DislodgeFromPath(int pathIndex) {
    vowelTweens_.at(pathIndex).Kill();
    LeaveThePath(*letterPool_.at(pathIndex)->sceneObject(), ignoredBefore_.at(pathIndex));
    const auto body = letterPool_.at(pathIndex)->rigidbody2D();
    body->SetMass(1);
    body->SetGravityScale(1);
}

void LetterPath::OnSuspended() {
    for (const Tween& tween : vowelTweens_) tween.Pause();
}

void LetterPath::OnUnsuspend() {
    for (const Tween& tween : vowelTweens_) tween.Play();
}

void FollowCurve::OnCreate() {
    const auto body = Get<Body>();
    body->SetKinematic(true);
    // Read before it is zeroed, so that DislodgeFromPath can give it back.
    cachedeGravityScale_ = body->gravityScale();
    body->SetGravityScale(0);
}

void FollowCurve::OnUpdate() {
    Get<Body>()->SetVelocity({});
}

void FollowCurve::OnCollisionEnter(const Collision&) {
    // After the first collision the component is disabled, and later ones must not dislodge the
    // letter again.
    if (!isEnabled()) return;
    Log::Info("Letter on path collided");
    DislodgeFromPath();
}

void FollowCurve::DislodgeFromPath() {
    Get<Body>()->SetGravityScale(cachedeGravityScale_);
    SetEnabled(false);
}
