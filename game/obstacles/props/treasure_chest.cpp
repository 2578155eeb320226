/*
 * Runs a chest from the first touch to its opening, and builds one from a level piece. A touch on
 * the lid starts a loop of jolts and a timer; when the timer ends, the loop is killed, the
 * pictures are swapped, the content moves to the level, coins are paid and the light beams shrink
 * away. The content waits inactive in its own container until then. `BuildChest` sets up the
 * children and fields that the chest relies on, including the touch area that must be its first
 * child.
 */
#include "game/obstacles/props/treasure_chest.h"

#include "game/content/audio/audio_clip_manager.h"
#include "game/foundation/layers.h"
#include "game/level/builder/level_container.h"
#include "game/level/file/ground_pieces.h"
#include "game/level/file/level_piece.h"
#include "game/obstacles/coin_prize.h"
#include "game/obstacles/touch_area.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/input/touches.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"

namespace {

constexpr float shakeSeconds = 1.5f;
constexpr Vec2 chestSize{2.6f, 1.3f};
/// Heavy enough for the jolts to rattle it and not to turn it over.
constexpr float chestMass = 30;
constexpr float ballWidth = 0.9f;
constexpr int chestOrder = -6;

}  // namespace

void TreasureChest::OnStart() {
    levelContainer_ = LevelContainer::TryFindTransform();
    if (!levelContainer_) Log::Error("Treasure chest could not find the LevelContainer!");
    for (const auto& content : contentContainer->children()) content->SetActive(false);
}

void TreasureChest::OnEnable() {
    Touches::onTouchStart.Subscribe(this, &TreasureChest::On_TouchStart);
}

void TreasureChest::OnDisable() {
    Touches::onTouchStart.Unsubscribe(this);
}

void TreasureChest::On_TouchStart(const Touch& touch) {
    if (touch.pickedObject == sceneObject()->child(0)) StartOpenSequence();
}

void TreasureChest::StartOpenSequence() {
    // Only the first touch gets past this, so the chest cannot open or pay twice.
    if (std::exchange(opened_, true)) return;
    // The delay comes first in each round, so the first jolt also waits for `shakeDelay`.
    const Tween shake = Tween::Sequence(this)
                            .AppendInterval(shakeDelay)
                            .AppendCallback([this] { ApplyShakeForce(); })
                            .SetLoops(Tween::forever);
    CallAfter(this, shakeSeconds, [this, shake] {
        // The loop has no end of its own, and would go on shaking the open chest.
        shake.Kill();
        OpenChest();
    });
}

void TreasureChest::ApplyShakeForce() {
    const auto body = Get<Body>();
    // Clearing the spin keeps the jolts from adding up, so each starts alike and they rock the
    // chest to either side in turn.
    body->SetAngularVelocity(0);
    body->AddTorqueImpulse(shakeLeft_ ? shakeTorque : -shakeTorque);
    shakeLeft_ = !shakeLeft_;
}

void TreasureChest::OpenChest() {
    closedSprite->SetActive(false);
    openSprite->SetActive(true);
    for (const auto& content : contentContainer->children()) {
        // The check is inside the loop, so a chest without content opens and pays its coins even
        // when there is no container.
        if (!levelContainer_) {
            return Log::Error(
                "Treasure chest could not release content because LevelContainer was null!");
        }
        // The content gets its new parent before it is switched on, so it wakes as a part of the
        // level and not of the chest.
        content->SetParent(levelContainer_);
        content->SetActive(true);
    }
    PayCoins(sceneObject()->position(), coinsInChest);
    for (const auto& light : sceneObject()->GetAllInChildren<TreasureChestLight>())
        light->FadeAway();
    AudioClipManager::Play(Sounds::Game_TreasureChestOpen);
}

Vec2 TreasureChest::GetExtents() const {
    return Get<BoxCollider>()->bounds().size();
}

void TreasureChestLight::OnStart() {
    const auto& self = sceneObject();
    const Vec2 initialScale(self->localScale());
    // Starts at the small end, so the tweens below swing around the original size: a scale of 1
    // with a delta of 0.1 runs between 0.9 and 1.1.
    self->SetLocalScale({initialScale - scaleDelta, 1});
    for (const int axis : {0, 1}) {
        const auto scale = axis == 0 ? Tween::ScaleX : Tween::ScaleY;
        // Each axis has its own loop time and a random starting point, so width and height do not
        // pulse in step.
        scale(self, initialScale[axis] + scaleDelta[axis], loopTime[axis])
            .SetEase(Ease::InOutSine)
            .SetLoops(Tween::forever, Tween::Loop::Yoyo)
            .Seek(Random::Range(0.f, loopTime[axis]));
    }
}

void TreasureChestLight::FadeAway() {
    // The endless pulses write the same scale and would work against the shrinking.
    Tween::KillAll(sceneObject());
    Tween::Scale(sceneObject(), Vec3(0, 0, 1), fadeAwayTime).SetEase(Ease::InBack);
}

void BuildChest(const LevelPiece& piece) {
    const auto& root = piece.object;
    // The object's origin is the middle of its collider, so it is raised by half the height, 0.65,
    // to stand on the piece's position.
    root->Translate({0, chestSize.y / 2, 0});
    root->SetLayer(Layers::PHYSICS_OBJECT);
    root->Add<BoxCollider>(chestSize)->SetFriction(0.6f);
    root->Add<Body>()->SetMass(chestMass);
    root->Add<SpriteRenderer>("obstacles/chest/base", chestOrder + 2);
    // This has to come before the other children, for `On_TouchStart` compares the touched object
    // with child 0.
    AddTouchArea(root, "Lid", {3.2f, 2.8f}, {0, 0.5f});
    piece.KeepClear({3, 2.5f}, {0, 1});

    const auto addPicture = [&](const char* name, const char* sprite, int order) {
        const auto object = root->AddChild(name, {0, chestSize.y / 2});
        object->Add<SpriteRenderer>(sprite, order);
        return object;
    };
    // The fields are filled in only after the component is added, so code that needs them belongs
    // in `OnStart` or later, not in `OnCreate`.
    const auto chest = root->Add<TreasureChest>();
    chest->coinsInChest = piece.properties.Int("coins", chest->coinsInChest);
    chest->closedSprite = addPicture("Closed", "obstacles/chest/closed", chestOrder + 3);
    // The open picture is drawn behind the base, at -6 against -4, and the beams behind both at
    // -7.
    chest->openSprite = addPicture("Open", "obstacles/chest/open", chestOrder);
    chest->openSprite->SetActive(false);
    addPicture("Beams", "obstacles/chest/beams", chestOrder - 1)->Add<TreasureChestLight>();

    chest->contentContainer = root->AddChild("Content", {0, chestSize.y / 2 + ballWidth});
    // A piece without the property gets 2 balls; zero or less gives none.
    for (int i = 0, balls = piece.properties.Int("balls", 2); i < balls; i++) {
        // The balls are stacked in a zigzag, at (-0.36, 0), (0.36, 0.63), (-0.36, 1.26) and so on.
        // Neighbours are about 0.96 apart, just over the width of 0.9, so they do not overlap when
        // they are released.
        const Vec2 place =
            Vec2(i % 2 == 0 ? -0.4f : 0.4f, 0.7f * static_cast<float>(i)) * ballWidth;
        MakeBall(chest->contentContainer->AddChild("Ball", place), ballWidth);
    }
}
