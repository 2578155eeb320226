/*
 * Builds the button, gate and lamp of a space level and moves them. The button's cap is a physics
 * body on a soft spring; each update compares its height with the one stored at the start, and a
 * deep enough push raises OnPressed and locks the cap down until Reset frees it. The gate slides
 * its halves apart when OpenDoors is called, and the lamp runs by itself on endless tweens.
 */
#include "game/level/space/space_machines.h"

#include "game/content/audio/audio_clip_manager.h"
#include "game/foundation/layers.h"
#include "platform/core/random.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/joints.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "platform/ui/widgets/theme.h"

namespace {

constexpr float pressedDepth = 0.5f;
constexpr float restingDepth = 0.8f;
constexpr float slideSeconds = 0.75f;
constexpr float dimmed = 0.75f;
/// Behind the ground, which doors and buttons sink into.
constexpr int machineOrder = -30;

}  // namespace

void SpaceButton::PressureCheck() {
    // A cap that started at y 10 triggers below 9.5 and then slides to 9.2. The flag keeps
    // OnPressed from being raised again before a Reset.
    if (isPressed_ || redButton->position().y >= cachedPosition_.y - pressedDepth) return;
    isPressed_ = true;
    // From here the tween alone moves the cap; a dynamic body would be pushed back by its spring.
    redButton->Get<Body>()->SetType(BodyType::Static);
    Tween::MoveY(redButton, cachedPosition_.y - restingDepth, slideSeconds).SetEase(Ease::OutBack);
    OnPressed.Raise();
    AudioClipManager::Play(Sounds::Game_SpaceButton);
}

void SpaceButton::Reset() {
    isPressed_ = false;
    // A slide that is still running would pull the cap down again after it was put back.
    Tween::KillAll(redButton);
    redButton->Get<Body>()->SetType(BodyType::Dynamic);
    redButton->SetPosition(Vec3(cachedPosition_, 0));
}

void SpaceDoor::OpenDoors() {
    AudioClipManager::Play(Sounds::Game_SpaceDoorOpen);
    Tween::LocalMoveY(topDoor, doorPositionModifier, slideSeconds)
        .SetRelative()
        .SetEase(Ease::OutBack);
    Tween::LocalMoveY(bottomDoor, -doorPositionModifier, slideSeconds)
        .SetRelative()
        .SetEase(Ease::OutBack);
}

void SpaceLightFade::OnCreate() {
    // One time for both tweens keeps glow and size in step.
    const float fadeTime = Random::Range(1.f, 3.f);
    for (const Tween& tween : {Tween::Fade(Get<SpriteRenderer>(), dimmed, fadeTime),
                               Tween::Scale(sceneObject(), dimmed, fadeTime)}) {
        tween.SetEase(Ease::InOutSine).SetLoops(Tween::forever, Tween::Loop::Yoyo);
    }
}

Ref<SpaceButton> BuildSpaceButton(const Ref<SceneObject>& root) {
    constexpr float capHeight = 1.5f;
    root->Add<SpriteRenderer>("space/machines/button-base", machineOrder + 1);
    const auto button = root->Add<SpaceButton>();
    const auto cap = button->redButton = root->AddChild("Red Button", {0, capHeight});
    cap->SetLayer(Layers::PHYSICS_OBJECT);
    cap->Add<SpriteRenderer>("space/machines/button", machineOrder);
    cap->Add<Body>()->SetGravityScale(0);
    // The whole piston that is drawn, down to a gap that no Verozero and no upright letter fits.
    constexpr float capTop = 0.2f;
    constexpr float gapBelow = pressedDepth + 0.05f;
    // 0.2 + 1.5 - 0.55 = 1.15, so the box ends 0.95 below the cap's origin and 0.55 above the
    // root's. A push of 0.5 leaves 0.05.
    const float pistonHeight = capTop + capHeight - gapBelow;
    cap->Add<BoxCollider>(Vec2(2.2f, pistonHeight), Vec2(0, capTop - pistonHeight / 2));
    cap->Add<SliderJoint>()->SetAngle(90);

    // A rod to a point below it, sprung so softly that a Verozero's weight is enough.
    const auto spring = cap->Add<SpringJoint>();
    // The anchor is worked out from where the root is now, so the root must be in its place before
    // this runs. It lies 1.5 below the root and the cap 1.5 above, hence a resting length of 3.
    spring->SetConnectedAnchor(root->position2D() - Vec2(0, capHeight));
    spring->SetDistance(2 * capHeight);
    spring->SetFrequency(0.5f);
    spring->SetDampingRatio(1);
    // A string on the same rod keeps it from being lifted, which let things in under it, and then
    // nobody's weight could push it down.
    const auto stop = cap->Add<DistanceJoint>();
    stop->SetConnectedAnchor(root->position2D() - Vec2(0, capHeight));
    stop->SetDistance(2 * capHeight);
    stop->SetMaxDistanceOnly(true);
    return button;
}

Ref<SpaceDoor> BuildSpaceDoor(const Ref<SceneObject>& root, float height) {
    // For a height of 6 each half is 3 high, centred 1.5 from the origin, and slides 3, which
    // clears the opening.
    const Vec2 size{1.4f, height / 2};
    root->SetLayer(Layers::GROUND_LAYER);
    const auto addHalf = [&](const char* name, float side) {
        const auto half = root->AddChild(name, {0, side * size.y / 2});
        half->SetLocalScale(1, side);
        half->Add<SpriteRenderer>("space/machines/gate", machineOrder)
            ->SetSize(size, SpriteRenderer::Mode::Sliced);
        half->Add<BoxCollider>(size);
        return half;
    };
    const auto door = root->Add<SpaceDoor>();
    door->topDoor = addHalf("Top", 1);
    door->bottomDoor = addHalf("Bottom", -1);
    door->doorPositionModifier = size.y;
    return door;
}

void BuildSpaceLight(const Ref<SceneObject>& root) {
    root->Add<SpriteRenderer>("space/machines/lamp", machineOrder);
    const auto halo = root->AddChild("Halo", {0, 2.6f});
    const auto glow = halo->Add<SpriteRenderer>("basic/shapes/glow", machineOrder - 1);
    glow->SetSize({4.5f, 4.5f});
    glow->SetColor(Theme::sunny);
    // SpaceLightFade looks up the renderer in OnCreate, so the glow has to be there first.
    halo->Add<SpaceLightFade>();
}
