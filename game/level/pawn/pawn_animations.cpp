/*
 * Turns what the pawn and the letters do into visible reactions. Each update reads the state of
 * DragablePawn to set water effects, gaze and facing, then SquashAndStretch combines facing_,
 * squashAmount_, growAmount_ and the falling speed into one scale for childPawn. Tweens only
 * change those amounts, so effects that overlap add up instead of overwriting each other's scale.
 * Eating arrives through WordManager's event, which starts the chewing and fills fartTimer_, and
 * Digest drains that again. While suspended, the whole update is skipped.
 */
#include "game/level/pawn/pawn_animations.h"

#include "game/content/audio/audio_clip_manager.h"
#include "game/content/audio/audio_player.h"
#include "game/foundation/suspension/suspension_manager.h"
#include "game/level/pawn/dragable_pawn.h"
#include "game/level/verozero/sfx.h"
#include "game/level/verozero/verozero.h"
#include "game/level/verozero/verozero_picture.h"
#include "game/level/verozero/verozero_pool.h"
#include "game/level/words/word.h"
#include "platform/core/time.h"
#include "platform/physics/body.h"
#include "platform/physics/physics.h"
#include "platform/render/particles/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/text/strings.h"
#include "platform/tween/animator.h"
#include "platform/tween/tween.h"

namespace {

constexpr float wrongLetterAnimLength = 0.333f;
constexpr float correctLetterAnimLength = 0.667f;
constexpr float glowFadeSeconds = 0.2f;
constexpr float smallestScale = 0.7f;
constexpr float largestScale = 1.3f;
constexpr float speedOfFullStretch = 128;
/// It turns round above this speed, or else above this step of the drag.
constexpr float turningSpeed = 2;
constexpr float turningStep = 0.05f;
/// Three letters in quick succession make more gas than this.
constexpr float gasLimit = 2.2f;
constexpr float secondsBetweenPuffs = 0.1f;
constexpr float secondsUntilLaughter = 1.5f;
constexpr float sight = 8;
constexpr float secondsBetweenLooks = 0.25f;
/// The eyes follow the finger only when it has got this far ahead.
constexpr float fingerLead = 0.6f;

}  // namespace

void PawnAnimations::OnCreate() {
    verozero_ = Get<Verozero>();
    pawn_ = Get<DragablePawn>();
    SuspensionManager::Register(this);
}

void PawnAnimations::OnEnable() {
    WordManager::On_VowelConsumed.Subscribe(
        this, [this](const std::string& key, const WordObject&) { OnVowelConsumed(key); });
}

void PawnAnimations::OnDisable() {
    WordManager::On_VowelConsumed.Unsubscribe(this);
}

void PawnAnimations::OnUpdate() {
    if (isSuspended_) return;
    // Off screen only the water, the animator's drag flag and the gaze are left out; scale and
    // digestion go on.
    if (verozero_->IsVisibleOnScreen()) {
        ShowWater();
        animator->SetBool("isBeingDragged", pawn_->IsBeingDragged());
        Look();
    }
    if (pawn_->IsBeingDragged()) FaceTheWayItIsDragged();
    childPawn->SetAngle(Math::LerpAngle(childPawn->angle(), 0, 0.1f));
    SquashAndStretch();
    Digest();
}

void PawnAnimations::ShowWater() {
    const bool wading = pawn_->IsWet() && !pawn_->IsUnderWater();
    if (wading) SFX::Splash(SplashType::Small);
    PlayWaterEffect(WaterEffect::UnderWater, pawn_->IsUnderWater());
    // Both effects are told their state each time, so going right under switches the wading one
    // off as the other comes on.
    PlayWaterEffect(WaterEffect::InWater, wading);
}

void PawnAnimations::PlayWaterEffect(WaterEffect effect, bool play) {
    waterEffects->Play(effect, play);
}

void PawnAnimations::Look() {
    // The physics query runs at most four times a second; between searches the last find is kept
    // and its present position is followed.
    if (Time::time() >= nextFoodSearchTime_) {
        food_ = NearestFood();
        nextFoodSearchTime_ = Time::time() + secondsBetweenLooks;
    }
    auto& lookAt = verozero_->picture->lookAt;
    // A finger that leads by more than 0.6 wins over food. A nearer one leaves the gaze to food,
    // or to nothing.
    if (pawn_->IsBeingDragged() &&
        glm::distance(pawn_->targetPosition(), sceneObject()->position2D()) > fingerLead) {
        lookAt = pawn_->targetPosition();
    } else if (food_) {
        lookAt = food_->sceneObject()->position2D();
    } else {
        lookAt.reset();
    }
}

Ref<Word> PawnAnimations::NearestFood() const {
    const Vec2 here = sceneObject()->position2D();
    Ref<Word> nearest;
    // Starting at sight also drops a word whose collider reaches into the circle but whose centre
    // lies 8 or more away.
    float shortest = sight;
    for (const auto& seen :
         Physics::OverlapAll(QueryShape::Circle(here, sight), LayerMask::Of(Layers::WORD))) {
        const auto word = seen->Get<Word>();
        const float distance = glm::distance(here, seen->sceneObject()->position2D());
        if (word && distance < shortest && verozero_->EatsAnyOf(word->text)) {
            nearest = word;
            shortest = distance;
        }
    }
    return nearest;
}

void PawnAnimations::FaceTheWayItIsDragged() {
    const auto face = [this](float x) {
        SetFacingDirection(x < 0 ? HorizontalDirection::Left : HorizontalDirection::Right);
    };
    const float speed = pawn_->mainRigidbody()->velocity().x;
    const float step = pawn_->GetDeltaMovement().deltaPosition.x;
    // Velocity decides first, and the drag step only when that is small: speed 1.5 with step -0.1
    // faces left, speed 3 with the same step faces right. If both are small it keeps its facing.
    if (glm::abs(speed) > turningSpeed) {
        face(speed);
    } else if (glm::abs(step) > turningStep) {
        face(step);
    }
}

// Pass Left or Right: the value multiplies the width, and None would make that 0. The scale is set
// at once, without waiting for the next update.
void PawnAnimations::SetFacingDirection(HorizontalDirection direction) {
    facing_ = direction;
    SquashAndStretch();
}

void PawnAnimations::SquashAndStretch() {
    const float fall = pawn_->IsBeingDragged() ? 0 : pawn_->mainRigidbody()->velocity().y;
    // Rising stretches it as much as falling. With the default fields, a speed of 32 gives squash
    // -0.25, so 0.75 wide and 1.25 high; beyond about 38 the clamp holds it at 0.7 and 1.3.
    const float squash = squashAmount_ - glm::abs(Squishyness * fall) / speedOfFullStretch;
    const Vec2 size = glm::clamp(Vec2(defaultPlayerSize + squash, 1 - squash) + growAmount_,
                                 smallestScale, largestScale);
    // The sign goes on after the clamp, which would otherwise turn a mirrored width into 0.7.
    childPawn->SetLocalScale(size.x * static_cast<int>(facing_), size.y);
}

void PawnAnimations::Squash(float amount, float duration) {
    Tween::Between(this, amount, 0, duration, [this](float value) { squashAmount_ = value; });
}

void PawnAnimations::TriedEat(bool validLetter) {
    if (Time::time() <= nextReactionTime_ || !verozero_->IsVisibleOnScreen()) return;
    nextReactionTime_ =
        Time::time() + (validLetter ? correctLetterAnimLength : wrongLetterAnimLength);
    animator->SetBool("triedEatingWrong", !validLetter);
    // A valid letter only clears the refusal and holds off further reactions for 0.667 s; the
    // chewing waits for the vowel to be consumed.
    if (validLetter) return;
    refusalEnd_ = CallAfter(this, wrongLetterAnimLength,
                            [this] { animator->SetBool("triedEatingWrong", false); });
}

void PawnAnimations::OnVowelConsumed(const std::string& verozeroKey) {
    // The event is shared by all Verozeros, so each picks out its own key.
    if (!Strings::EqualsIgnoringCase(verozeroKey, verozero_->verozeroKey)) return;
    fartTimer_ += 1;
    StartEatAnimation();
}

void PawnAnimations::StartEatAnimation() {
    // Also cuts short any puffs still coming from Digest. The refusal is cleared here by hand
    // because its delayed end is cancelled.
    StopAllRoutines();
    refusalEnd_.Cancel();
    animator->SetBool("triedEatingWrong", false);
    animator->SetTrigger("Eat");
    Tween::Between(this, 0.3f, 0, 0.4f, [this](float value) { growAmount_ = value; });
    Glow();
    SpitCrumbs();
}

void PawnAnimations::Glow() {
    // A fade still running from an earlier letter would pull against the new one.
    Tween::KillAll(glow);
    Tween::Fade(glow, 1, glowFadeSeconds).OnComplete([glow = glow] {
        Tween::Fade(glow, 0, glowFadeSeconds);
    });
}

void PawnAnimations::SpitCrumbs() {
    crumbs->Emit(6);
}

void PawnAnimations::ActivateCrying(bool active) {
    for (const auto& stream : tears) {
        stream->settings.playOnEnable = active;
        active ? stream->Play() : stream->Stop();
    }
}

void PawnAnimations::Digest() {
    fartTimer_ = glm::max(fartTimer_ - Time::deltaTime(), 0.f);
    // Letters at 0, 0.3 and 0.6 s bring the timer to 1, 1.7 and 2.4, which is over the limit. Two
    // alone reach 2 at most.
    if (fartTimer_ <= gasLimit) return;
    fartTimer_ = 0;
    const auto sound = AudioClipManager::Play(Sounds::Game_VerozeroFarts)->SetVolume(0.5f);
    // The puffs last about as long as the sound: 1.25 s gives 12, and a very short one still gives
    // 1.
    StartRoutine(Puff(glm::max(static_cast<int>(sound->length() / secondsBetweenPuffs), 1)));
    CallAfter(this, secondsUntilLaughter, [this] { SFX::AllLaugh(verozero_->verozeroKey); });
}

Routine PawnAnimations::Puff(int count) {
    for (int i = 0; i < count; i++) {
        // View and position are read anew for each puff, so the trail follows it as it moves, and
        // puffs out of view are skipped without shortening the routine.
        if (VerozeroPool::instance && VerozeroPool::instance->CheckIfVerozeroInView(verozero_))
            fartParticleEffect.Instantiate(sceneObject()->position());
        co_await Seconds(secondsBetweenPuffs);
    }
}

void PawnAnimations::SetSuspended(bool suspended) {
    isSuspended_ = suspended;
    const float speed = suspended ? 0 : 1;
    animator->SetSpeed(speed);
    verozero_->picture->SetEnabled(!suspended);
    // Inactive effects are included, so one that is switched on during the suspension stands still
    // too.
    for (const auto& effect : sceneObject()->GetAllInChildren<ParticleSystem>(Inactive::Include))
        effect->settings.simulationSpeed = speed;
}

void ZivuPawnAnimations::SetActiveGasParticleEffect(bool active) {
    active ? gasParticleSystem->Play() : gasParticleSystem->Stop();
}
