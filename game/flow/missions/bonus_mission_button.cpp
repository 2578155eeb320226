/*
 * Plays a rocket's launch, from the wobble on the ground to the loading of its level. Depart runs
 * the main steps as one sequence, which starts the flames through BonusMissionButtonFlames and
 * loads the level when the flight is over. The stretching, the shadow and the exhaust run beside
 * it on delays of their own, so a change to the sequence's timing means moving those too.
 */
#include "game/flow/missions/bonus_mission_button.h"

#include "game/content/audio/audio_clip_manager.h"
#include "game/flow/map/map_manager.h"
#include "platform/tween/tween.h"
#include "platform/ui/graphics/ui_particles.h"
#include "platform/ui/widgets/widgets.h"

namespace {

constexpr float flameFramesPerSecond = 20;
constexpr float wobbleSeconds = 0.25f, squashSeconds = 0.35f, flightSeconds = 2;
/// Its words fall from space: this many world units.
constexpr float wordHeight = 50;

}  // namespace

void BonusMissionButtonFlames::StartFlames() {
    CallAfterRealTime(this, 0.15f, [this] {
        smokeFX->Play();
        flameImage->SetEnabled(true);
        playFlames_ = true;
    });
}

void BonusMissionButtonFlames::OnUpdate() {
    if (!playFlames_) return;
    // At 1.32 seconds this gives frame 26, which is picture 2 of a sequence of 8. The sequence
    // must not be empty, or the remainder would divide by zero.
    const auto frame = static_cast<std::size_t>(Time::time() * flameFramesPerSecond);
    flameImage->SetSprite(flameSequence[frame % flameSequence.size()]);
}

Vec3 BonusMissionButton::wordOrigin() const {
    return sceneObject()->position() + Vec3(0, wordHeight, 0);
}

void BonusMissionButton::Depart() {
    AudioClipManager::Play(Sounds::Map_Rocket_Launch);
    const Ref<SceneObject> rocket = sceneObject(), node = rocket->parent();
    std::vector<Vec3> path;
    // Turned into world positions here, since the waypoints count from the node and the rocket is
    // about to leave it for the flight layer.
    for (const Vec2 point : waypoints) path.push_back(node->TransformPoint(Vec3(point, 0)));

    // The shadow and the ring of smoke stay on the ground.
    shadow->sceneObject()->SetParent(node);
    vfxController->smokeFX_ring->sceneObject()->SetParent(node);
    Tween::Scale(shadow->sceneObject(), 0, 2).SetDelay(1.2f);
    rocket->SetParent(MapManager::instance->flightLayer);
    // Tweens still running on look would fight with the squash and stretch below.
    Tween::KillAll(look);

    // The three wobbles and the straightening take 1 second, the squash 0.35 and the path 2, so
    // the level loads after about 3.35 seconds.
    const TweenSequence launch = Tween::Sequence(this);
    for (const float degrees : {8.5f, -8.5f, 5.5f})
        launch.Append(
            Tween::PunchRotation(rocket, {0, 0, degrees}, wobbleSeconds).SetEase(Ease::OutSine));
    launch.Append(Tween::Rotate(rocket, 0, wobbleSeconds).SetEase(Ease::OutSine))
        .AppendCallback([this] { vfxController->StartFlames(); })
        .Append(Tween::ScaleY(look, 0.45f, squashSeconds).SetEase(Ease::OutSine))
        .AppendCallback([this] {
            // A path turns an object's right side ahead, and the rocket's nose is at its top.
            sceneObject()->SetAngle(90);
            // Cancels the rocket's turn for this part, so that its top points ahead along the
            // path.
            smallPipe->SetLocalAngle(-90);
        })
        .Append(
            Tween::Path(rocket, path, flightSeconds, {.samplesPerSegment = 24, .lookAhead = 0.185f})
                .SetEase(takeOffAnimationCurve))
        .OnComplete([this] { LoadLevel(); });

    // Timed to follow the squash, which ends at 1.35 seconds: the rocket stretches as it takes
    // off.
    Tween::ScaleY(look, 1.05f, 0.2f).SetDelay(1.4f).SetEase(Ease::OutBounce);
    Tween::ScaleX(look, 0.9f, 0.2f).SetDelay(1.4f).SetEase(Ease::OutBounce);
    Tween::Scale(smallPipe, 2.35f, 1).SetDelay(1.65f).SetEase(Ease::InSine);
    AnimateExhaust();
}

void BonusMissionButton::AnimateExhaust() {
    const Ref<UiParticles> ring = vfxController->smokeFX_ring;
    ring->Emit(30);
    // The calls belong to the ring, which stays on the ground, and not to the departing rocket.
    CallAfterRealTime(ring, 0.8f, [ring] { ring->Play(); });
    CallAfterRealTime(ring, 1.5f, [ring] { ring->Stop(); });
    Tween::ScaleY(vfxController->flameImage->sceneObject(), 0.1f, 1.5f)
        .SetDelay(1.25f)
        .SetEase(Ease::InQuad);
}
