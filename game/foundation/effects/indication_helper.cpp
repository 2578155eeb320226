/*
 * Runs the sparkles that invite a touch, from their delayed start to the closing burst. A hint
 * listens for touches while it is enabled, and the first one on its object cheers, bursts and
 * stops the particles. Suspension clears them, and resuming plays them again unless the object has
 * been touched. The free functions build such hints for the scene or a canvas and prepare their
 * art in advance.
 */
#include "game/foundation/effects/indication_helper.h"

#include <algorithm>

#include "game/foundation/layers.h"
#include "game/foundation/time/delays.h"
#include "platform/input/touches.h"
#include "platform/render/particles/particle_system.h"
#include "platform/render/unseen_art.h"
#include "platform/ui/graphics/ui_particles.h"
#include "platform/ui/widgets/theme.h"

namespace {

constexpr int burstCount = 10;
constexpr float burstLifetime = 0.3f;
constexpr float burstSize = 3.5f;
/// World units for one of the sparkles' own, in which the burst has its size.
constexpr float sparkleScale = 0.35f;
constexpr float uiSparkleScale = 20;

// playOnEnable is off because IndicationHelper decides when to start, after any delay.
ParticleSettings Sparkles() {
    return {
        .sprite = "foundation/marks/star",
        .playOnEnable = false,
        .rate = 14,
        .shape = ParticleSettings::Shape::Ring,
        .shapeSize = {6, 6},
        .lifetime = {0.7f, 1.1f},
        .speed = {1, 2},
        .direction = 0,
        .size = {1.9f, 2.8f},
        .angle = {0, 72},
        .spin = {-90, 90},
        .colors = {Theme::sunny, Color::Rgb(0xFFE08A), Color::white},
        .sizeOverLife = {{0, 0}, {0.25f, 1}, {1, 0.3f}},
    };
}

Ref<IndicationHelper> AddHint(const Ref<SceneObject>& object, float scale) {
    object->SetLocalScale(scale);
    const auto hint = object->Add<IndicationHelper>();
    hint->touchObject = object->parent();
    return hint;
}

}  // namespace

// Looked up on first use and then kept, so particles set beforehand are never replaced by the
// object's own.
const Ref<ParticleEmitter>& IndicationHelper::indicationParticle() {
    if (!particles_) particles_ = Get<ParticleEmitter>();
    return particles_;
}

void IndicationHelper::OnEnable() {
    if (startDelay == 0) {
        indicationParticle()->Play();
    } else {
        // A touch or a suspension may come during the delay, so the check is made when it runs
        // out.
        ExtensionMethods::Delay(this, startDelay, [this] { PlayUnlessTouched(); });
    }
    Touches::onTouchStart.Subscribe(this, &IndicationHelper::OnTouchStart);
    // A finger on the interface usually makes no gesture.
    Touches::onOverUiElement.Subscribe(this, &IndicationHelper::OnTouchStart);
}

void IndicationHelper::OnDisable() {
    Touches::onTouchStart.Unsubscribe(this);
    Touches::onOverUiElement.Unsubscribe(this);
}

void IndicationHelper::PlayUnlessTouched() {
    // Looked up even while suspended, so that resuming plays them.
    const Ref<ParticleEmitter>& particles = indicationParticle();
    if (!objectTouched_ && !isSuspended()) particles->Play();
}

// One touch may arrive through both events, and objectTouched_ lets only the first count. A picked
// scene object must be touchObject itself, while a UI element may also lie within it.
void IndicationHelper::OnTouchStart(const Touch& touch) {
    if (!touchObject || objectTouched_) return;
    const bool onElement = touch.pickedUiElement && touch.pickedUiElement->IsWithin(touchObject);
    if (touch.pickedObject == touchObject || onElement) IndicatorTouched();
}

// The flag is set before cheer is called, so a touch reported from inside it is ignored.
void IndicationHelper::IndicatorTouched() {
    objectTouched_ = true;
    if (cheer) cheer();
    EndEffect();
}

// The new lifetime and size must be set before Emit for the burst to have them. With no sparkles
// in sight, as during the start delay, there is no burst.
void IndicationHelper::EndEffect() {
    ParticleEmitter& particles = *indicationParticle();
    particles.settings.lifetime = burstLifetime;
    particles.settings.size = burstSize;
    if (particles.particleCount() > 0) particles.Emit(burstCount);
    particles.Stop();
}

// Stop only ends the supply; Clear takes away the sparkles still in the air.
void IndicationHelper::OnSuspended() {
    if (!particles_ || !particles_->isPlaying()) return;
    particles_->Stop();
    particles_->Clear();
}

// No particles yet means the delay is still running, and its callback will start them.
void IndicationHelper::OnUnsuspend() {
    if (particles_) PlayUnlessTouched();
}

Ref<IndicationHelper> AddTapHint(const Ref<SceneObject>& parent) {
    const auto object = parent->AddChild("Tap Hint");
    object->Add<ParticleSystem>(Sparkles())->SetSortingLayer(SortingLayers::foreground);
    return AddHint(object, sparkleScale);
}

void KeepTapHintReady(SceneObject& object, float scale) {
    // They grow from nothing, the burst's the largest.
    const ParticleSettings sparkles = Sparkles();
    object.Add<UnseenArt>()->Keep(
        sparkles.sprite,
        {.width = std::max(sparkles.size.max, burstSize) * scale, .fromNothing = true});
}

Ref<IndicationHelper> AddUiTapHint(const Ref<SceneObject>& parent) {
    const auto object = parent->AddChild("Tap Hint");
    // Not pickable, so that the sparkles don't take the touch meant for the element beneath.
    object->Add<UiParticles>(Sparkles())->pickable = false;
    return AddHint(object, uiSparkleScale);
}
