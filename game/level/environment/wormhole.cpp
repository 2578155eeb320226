/*
 * Carries a Verozero from one wormhole to its partner. Touching the inner ring starts a routine
 * that hides and freezes it, moves it to the exit, waits until the camera shows it there and lets
 * the exit wormhole release it. The exit lists the arrival as denied before it is moved, and
 * forgets it once it has left the outer ring. BuildWormhole assembles the object but does not link
 * it: connectedWormhole must be set before a Verozero gets in.
 */
#include "game/level/environment/wormhole.h"

#include <algorithm>

#include "game/content/audio/audio_clip_manager.h"
#include "game/foundation/camera/camera_manager.h"
#include "game/foundation/layers.h"
#include "game/level/pawn/dragable_pawn.h"
#include "game/level/verozero/verozero.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/camera/camera_controller.h"
#include "platform/physics/collider.h"
#include "platform/render/particles/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"

namespace {

constexpr float viewMargin = 0.05f;
constexpr float humVolume = 0.25f;
constexpr float humReach = 13;
constexpr float secondsBeforeExit = 0.15f;
constexpr int exitSparks = 60;

bool IsInView(Vec2 point) {
    return CameraManager::instance->IsWithinView({point, 0}, viewMargin);
}

// Stops the pawn both when it is taken and when it is let go, so it comes out at rest rather than
// with the speed it went in with. The finger is released as well, so that an old touch does not go
// on dragging it.
void Hold(const Ref<Verozero>& verozero, bool held) {
    const auto pawn = verozero->dragablePawn;
    pawn->SetVelocity({});
    pawn->ReleaseTouch();
    pawn->frozen = held;
    verozero->SetAllRendererStatus(!held);
}

}  // namespace

bool Wormhole::Denies(const Ref<Verozero>& verozero) const {
    return std::ranges::count(deniedVerozeros_, verozero) > 0;
}

void Wormhole::OnUpdate() {
    const Vec2 here = sceneObject()->position2D();
    const float distance =
        glm::distance(here, CameraController::current()->sceneObject()->position2D());
    // Fades evenly with the distance from the camera: 0.25 at the centre, 0.125 at 6.5 units,
    // nothing from 13 on. The clamp keeps the volume from going below zero beyond that.
    source->SetVolume(IsInView(here) ? humVolume * (1 - Math::Clamp01(distance / humReach)) : 0);
}

void Wormhole::OnTriggerEnter(const Ref<Collider>& other) {
    const auto verozero = Verozero::Of(other);
    // A frozen one is already on its way through a wormhole, and must not start a second routine.
    if (!verozero || Denies(verozero) || verozero->dragablePawn->frozen) return;
    // Both rings report to this method, so touching the outer one alone must not count.
    if (innerTrigger->IsTouching(other)) StartRoutine(TeleportVerozero(verozero));
}

void Wormhole::OnTriggerExit(const Ref<Collider>& other) {
    // Leaving the inner ring also ends up here, while the outer one is still touched; forgetting
    // the Verozero then would let it be sent back at once. For other colliders there is nothing in
    // the list to erase.
    if (!outerTrigger->IsTouching(other)) std::erase(deniedVerozeros_, Verozero::Of(other));
}

// Takes the reference by value, because the routine outlives the call that starts it and a
// reference parameter could dangle after the first wait.
Routine Wormhole::TeleportVerozero(Ref<Verozero> verozero) {
    const Vec2 exit = connectedWormhole->sceneObject()->position2D();
    if (moveCameraInstantly) CameraController::current()->MoveInstantlyTo(exit);
    Hold(verozero, true);
    // Has to come before the move, which puts the Verozero right into the exit's inner ring. Being
    // frozen protects it only until it is released.
    connectedWormhole->deniedVerozeros_.push_back(verozero);
    verozero->sceneObject()->SetPosition(exit);

    // The camera may still be sweeping over; without this wait the Verozero would appear out of
    // sight.
    co_await Until([=] { return IsInView(verozero->dragablePawn->GetCharacterTouchCenter()); });
    co_await Seconds(secondsBeforeExit);
    connectedWormhole->SpawnAtWormhole(verozero);
}

void Wormhole::SpawnAtWormhole(const Ref<Verozero>& verozero) {
    AudioClipManager::PlayAudioTimingTick();
    // Ends a punch that is still running, so that the scale read next is the resting one and not a
    // swollen one when two arrive in quick succession.
    Tween::CompleteAll(picture);
    Tween::PunchScale(picture, picture->localScale() * 0.6f, 0.25f);
    Hold(verozero, false);
    AudioClipManager::Play(Sounds::Game_Wormhole_Teleport);
    exitFX->Emit(exitSparks);
}

void Wormhole::OnSuspended() {
    // Only the ring of sparkles on the wormhole itself; the exit sparks belong to a child and are
    // left alone.
    Get<ParticleSystem>()->Pause(ParticleSystem::Children::Skip);
}

void Wormhole::OnUnsuspend() {
    Get<ParticleSystem>()->Play(ParticleSystem::Children::Skip);
}

Ref<Wormhole> BuildWormhole(const Ref<SceneObject>& root, Color color) {
    constexpr float secondsATurn = 5;
    root->SetLayer(Layers::IGNORE_RAYCAST);
    const auto wormhole = root->Add<Wormhole>();
    wormhole->innerTrigger = root->Add<CircleCollider>(0.6f);
    // Must be larger than the inner ring, since an arrival is denied until it has left this one.
    wormhole->outerTrigger = root->Add<CircleCollider>(2.f);
    wormhole->innerTrigger->SetTrigger(true);
    wormhole->outerTrigger->SetTrigger(true);
    wormhole->source = root->Add<AudioSource>(AudioClip::Load("Sounds/WormholeHum"));
    wormhole->source->SetLoop(true);
    // It plays from activation on, so it stays silent until the first OnUpdate has set a volume
    // that fits the distance.
    wormhole->source->SetVolume(0);
    wormhole->source->playOnActivation = true;

    wormhole->picture = root->AddChild("Picture");
    const auto swirl = wormhole->picture->AddChild("Swirl");
    swirl->Add<SpriteRenderer>("space/machines/wormhole", -10)->SetColor(color);
    // Turns the child rather than the picture, whose own tweens are completed at each arrival.
    // Linear easing hides the seam between one turn and the next.
    Tween::LocalRotate(swirl, -360.f, secondsATurn, Tween::Turn::Beyond360)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::forever);

    root->Add<ParticleSystem>(ParticleSettings{.sprite = "basic/shapes/sparkle",
                                               .prewarm = true,
                                               .rate = 8,
                                               .shape = ParticleSettings::Shape::Ring,
                                               .shapeSize = {5.2f, 5.2f},
                                               .speed = 2.2f,
                                               .direction = 165,
                                               .size = {0.2f, 0.4f},
                                               .colors = {color},
                                               .alphaOverLife = {{0, 0}, {0.3f, 1}, {1, 0}}},
                              -9);
    // With a rate of zero it gives off nothing by itself; the sparks come from the Emit call in
    // SpawnAtWormhole.
    wormhole->exitFX = root->AddChild("Exit")->Add<ParticleSystem>(
        ParticleSettings{.sprite = "basic/shapes/sparkle",
                         .rate = 0,
                         .lifetime = 0.7f,
                         .speed = {3, 10},
                         .size = {0.25f, 0.55f},
                         .colors = {color, Color::white},
                         .drag = 3},
        20);
    return wormhole;
}
