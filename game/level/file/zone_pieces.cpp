/*
 * Builds the level pieces that act on bodies inside a rectangle or carry them elsewhere.
 * AddZonePieces registers one builder for each piece name; a builder reads its size and properties
 * from the LevelPiece, then adds trigger colliders, effectors and pictures to the piece's object.
 * Forces act along an object's right axis, so builders turn the object, or a child of it, and swap
 * the sides of the box to match. Links between pieces are resolved in callbacks given to Finally,
 * since the partner may not have its component yet while this piece is being built.
 */
#include "game/level/file/zone_pieces.h"

#include "game/foundation/layers.h"
#include "game/level/environment/custom_force_effector.h"
#include "game/level/environment/force_zones.h"
#include "game/level/environment/wormhole.h"
#include "game/level/file/level_piece.h"
#include "game/save/records/level.h"
#include "platform/physics/collider.h"
#include "platform/render/particles/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"

namespace {

/// An effector's force for an acceleration of a unit a second, each second.
constexpr float forcePerStrength = 1 / Time::fixedDeltaTime;
// Shared by currents and winds. Water and the tractor beam use narrower masks of their own, so
// that they leave players alone.
constexpr LayerMask blownAbout =
    LayerMask::Of(Layers::PLAYER_LAYER, Layers::WORD, Layers::PHYSICS_OBJECT, Layers::BUBBLE);

// The product catches a rectangle with an empty side: 4 by 0 gives 0 and fails.
Vec2 SizeOf(const LevelPiece& piece) {
    if (piece.source.size.x * piece.source.size.y <= 0) piece.source.Fail("it must be a rectangle");
    return piece.source.size;
}

// The box is a trigger, so bodies pass through it and are only noticed, not stopped.
void MakeZone(const Ref<SceneObject>& object, Vec2 size,
              Layers::Enum layer = Layers::IGNORE_RAYCAST) {
    object->SetLayer(layer);
    object->Add<BoxCollider>(size)->SetTrigger(true);
}

/// Drawn behind the ground, so its rectangle can reach into the banks.
void BuildWater(const LevelPiece& piece) {
    constexpr int behindGround = -25;
    constexpr float waveWidth = 2.56f;
    if (!piece.site.level.hasWater)
        piece.source.Fail("the catalogue must say that this level has water");
    const Vec2 size = SizeOf(piece);
    MakeZone(piece.object, size, Layers::WATER);
    piece.KeepClear(size);

    // Letters and crates float, so that a word that falls in is never out of a non-swimmer's reach.
    constexpr float buoyancy = 12;
    // The lift is a child so that it can be turned without turning the pictures. After 90 degrees
    // its right axis points up, which is why the height comes first in its box. For water 10 wide
    // and 4 high the box is 3.6 by 10, and centred 0.2 lower: it reaches from the bottom at -2 up
    // to 1.6, which is 0.4 below the surface.
    const auto lift = piece.object->AddChild("Buoyancy", {0, -0.2f});
    lift->SetLocalAngle(90);
    MakeZone(lift, {size.y - 0.4f, size.x});
    const auto effector = lift->Add<CustomForceEffector>();
    effector->whatIsEffected = LayerMask::Of(Layers::WORD, Layers::PHYSICS_OBJECT);
    effector->force = forcePerStrength * buoyancy;

    const auto depths = piece.object->Add<SpriteRenderer>("level/water/depths", behindGround);
    depths->SetSize(size);
    const auto waves = piece.object->AddChild("Waves", {0, size.y / 2});
    waves->Add<SpriteRenderer>("level/water/waves", behindGround + 1)
        ->SetSize({size.x, 0.8f}, SpriteRenderer::Mode::Tiled);
    // The waves slide 2.56 / 8 = 0.32 units to the side and back, 1.6 seconds each way, without
    // end.
    Tween::LocalMoveX(waves, waveWidth / 8, 1.6f)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::forever, Tween::Loop::Yoyo);
    // The bubbles start in an area 2 units smaller than the water and 1 unit lower. With water 6
    // high they start between -3 and 1, and climb 0.8 * 2 = 1.6 units in their life, so the
    // highest ends at 2.6, still below the surface at 3.
    piece.object->AddChild("Bubbles", {0, -1})
        ->Add<ParticleSystem>(ParticleSettings{.sprite = "level/effects/bubble",
                                               .prewarm = true,
                                               .rate = size.x / 8,
                                               .shapeSize = size - 2.f,
                                               .lifetime = 2,
                                               .speed = 0.8f,
                                               .direction = 90,
                                               .size = {0.2f, 0.45f},
                                               .flutter = 0.3f},
                              behindGround + 1);
}

/// Turns the piece so that its right axis points the way that it blows.
Ref<CustomForceEffector> BuildCurrent(const LevelPiece& piece) {
    const std::string towards = piece.properties.String("towards", "right");
    if (towards != "left" && towards != "right" && towards != "up")
        piece.source.Fail("it blows left, right or up");
    // A current that blows up is turned by 90 degrees, so its sides are swapped first: a rectangle
    // 3 wide and 8 high becomes 8 by 3 in the object's own axes. From here on size.x is the length
    // along the flow, whichever way it blows.
    const Vec2 size = towards == "up" ? Vec2(SizeOf(piece).y, SizeOf(piece).x) : SizeOf(piece);
    piece.object->SetLocalAngle(towards == "up" ? 90 : towards == "left" ? 180 : 0);
    MakeZone(piece.object, size);

    const auto effector = piece.object->Add<CustomForceEffector>();
    effector->whatIsEffected = blownAbout;
    effector->force =
        forcePerStrength * piece.properties.Float("strength", towards == "up" ? 32 : 20);

    // A streak flies 9 * 0.6 = 5.4 units before it fades. The area where streaks start is shorter
    // by that much and shifted back by half of it, so that they stay inside the zone. In a zone 12
    // long they start between -6 and 0.6, and the last ends at 6. A zone shorter than 5.4 gets a
    // starting area of no length.
    constexpr float speed = 9, lifetime = 0.6f;
    piece.object->AddChild("Streaks", {-speed * lifetime / 2, 0})
        ->Add<ParticleSystem>(
            ParticleSettings{.sprite = "level/effects/streak",
                             .rate = size.x * size.y / 3,
                             .shapeSize = {glm::max(size.x - speed * lifetime, 0.f), size.y},
                             .lifetime = lifetime,
                             .speed = speed,
                             .direction = 0,
                             .size = {1.2f, 2.2f},
                             .alphaOverLife = {{0, 0}, {0.4f, 1}, {1, 0}}});
    return effector;
}

// A wind is a current with a WindControl on the same object. The control is given the force that
// the current was built with, so "strength" and its defaults mean the same for both pieces.
void BuildWind(const LevelPiece& piece) {
    const auto wind = piece.object->Add<WindControl>();
    wind->windForce = BuildCurrent(piece)->force;
    wind->burstInterval = piece.properties.Float("seconds", 2);
    if (piece.properties.Bool("waits", false))
        wind->windRules = WindControl::Rules::WaitsForPartner;
    // This comes after "waits" and overrides it: a wind that has both properties hands over.
    if (const auto partner = piece.Linked("then")) {
        wind->windRules = WindControl::Rules::HandsOver;
        // The partner's WindControl is looked up late, so two winds may name each other in either
        // order. The source is held by reference and must still exist when the callback runs.
        piece.Finally([=, &source = piece.source] {
            wind->thatWindControl = partner->Get<WindControl>();
            if (!wind->thatWindControl) source.Fail("it must hand over to another wind");
        });
    }
}

void BuildGravityZone(const LevelPiece& piece) {
    MakeZone(piece.object, SizeOf(piece));
    piece.object->Add<GravityZone>();
}

void BuildTractorBeam(const LevelPiece& piece) {
    const Vec2 size = SizeOf(piece);
    piece.KeepClear(size);
    piece.object->Add<SpriteRenderer>("space/machines/beam", -30)->SetSize(size);
    piece.object->AddChild("Pad", {0, -size.y / 2})
        ->Add<SpriteRenderer>("space/machines/beam-pad", -15);

    // The field is a child, so that only it is turned and the beam's sprite stays upright. Its box
    // is as long as the beam is high but only 0.6 of its width: a beam 5 wide and 10 high acts on
    // a strip 3 wide in the middle.
    const auto field = piece.object->AddChild("Field");
    field->SetLocalAngle(90);
    MakeZone(field, {size.y, size.x * 0.6f});
    field->Add<TractorBeam>()->whatIsEffected = LayerMask::Of(Layers::WORD, Layers::PHYSICS_OBJECT);
    field->Add<ParticleSystem>(ParticleSettings{.sprite = "basic/shapes/sparkle",
                                                .prewarm = true,
                                                .rate = size.y,
                                                .shapeSize = {size.y - 3, size.x * 0.8f},
                                                .speed = 3,
                                                .direction = 0,
                                                .size = {0.2f, 0.4f},
                                                .alphaOverLife = {{0, 0}, {0.4f, 1}, {1, 0}}},
                               -29);
}

void BuildWormholePiece(const LevelPiece& piece) {
    const auto wormhole =
        BuildWormhole(piece.object, piece.properties.Colour("colour", Color::Rgb(0x9FF0DF)));
    wormhole->moveCameraInstantly = piece.properties.Bool("jumps", false);
    piece.KeepClear({5, 5});
    // This sets only this end of the pair, so a way back needs a "to" on the other piece as well.
    // The check catches both a link that was not given and one to a piece that has no Wormhole.
    piece.Finally([wormhole, exit = piece.Linked("to"), &source = piece.source] {
        if (exit) wormhole->connectedWormhole = exit->Get<Wormhole>();
        if (!wormhole->connectedWormhole) source.Fail("it must lead \"to\" another wormhole");
    });
}

}  // namespace

void AddZonePieces() {
    LevelPieces::Add("Water", BuildWater);
    LevelPieces::Add("Current", BuildCurrent);
    LevelPieces::Add("Wind", BuildWind);
    LevelPieces::Add("GravityZone", BuildGravityZone);
    LevelPieces::Add("TractorBeam", BuildTractorBeam);
    LevelPieces::Add("Wormhole", BuildWormholePiece);
}
