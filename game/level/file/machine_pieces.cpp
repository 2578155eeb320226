/*
 * Registers the builders for ships, lamps, buttons, doors, letter paths and boulders, along with
 * the collection of layers that counts as moving objects. Ships and lamps need no properties and
 * go through AddStanding, while the rest read the map object themselves. A button is joined to its
 * door only in a finishing touch, when both have been filled.
 */
#include "game/level/file/machine_pieces.h"

#include "game/foundation/layers.h"
#include "game/level/file/level_piece.h"
#include "game/level/space/space_machines.h"
#include "game/level/space/spaceship.h"
#include "game/level/spawners/letter_path.h"
#include "game/level/spawners/letter_shower.h"
#include "game/level/watchdogs/waiting_bodies.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"

namespace {

void BuildButton(const LevelPiece& piece) {
    const auto button = BuildSpaceButton(piece.object);
    piece.KeepClear({4, 4});
    // The link is read now, so that the property counts as read, but the door's component is
    // looked for later, because the door may come after the button in the map.
    piece.Finally([button, opened = piece.Linked("opens"), &source = piece.source] {
        // Catches both a missing link and one to a piece that is not a door.
        if (!opened || !opened->Get<SpaceDoor>())
            source.Fail("it must say which door it \"opens\"");
        button->OnPressed.Subscribe(opened->Get<SpaceDoor>(), &SpaceDoor::OpenDoors);
    });
}

void BuildLetterPath(const LevelPiece& piece) {
    if (piece.source.points.size() < 3) piece.source.Fail("it must be a polygon");
    const auto path = piece.object->Add<LetterPath>();
    path->vowelSpawner = piece.object->Add<LetterCannon>();
    // Without the property, the component's own default stays.
    path->vowelAmount = piece.properties.Int("count", path->vowelAmount);
    for (const Vec2 point : piece.source.WorldPoints()) path->waypoints.emplace_back(point, 0);
}

void BuildBoulder(const LevelPiece& piece) {
    constexpr float radius = 1.2f;
    const auto boulder = piece.object;
    // The map's point is where it rests, so its centre goes up by its radius.
    boulder->Translate({0, radius, 0});
    boulder->SetLayer(Layers::PHYSICS_OBJECT);
    boulder->Add<SpriteRenderer>("level/props/boulder", -5);
    boulder->Add<Body>()->SetMass(1.5f);
    boulder->Get<Body>()->SetGravityScale(1.5f);
    boulder->Add<PolygonCollider>()->SetFriction(0.8f);
    boulder->Add<Crushable>()->CreateCollider(0.05f);
    // Reaches 0.2 beyond the boulder's radius, 1.4 in all, so it is touched slightly before the
    // stone itself.
    boulder->Add<CircleCollider>(radius + 0.2f)->SetTrigger(true);
    boulder->Add<KinematicUntilTouch>()->isKinematic = true;
}

}  // namespace

void AddMachinePieces() {
    // Made in code and registered under a path, so that whatever loads that path gets these three
    // layers.
    Resources::AddAsset(LayerCollection::movingObjectsPath, [] {
        return std::make_shared<LayerCollection>(
            LayerMask::Of(Layers::PLAYER_LAYER, Layers::PHYSICS_OBJECT, Layers::WORD));
    });

    LevelPieces::AddStanding("StartShip", BuildStartShip, {9, 9});
    // The size is the room kept clear: 4.5 to each side of the point and 12 upwards from it.
    LevelPieces::AddStanding("GoalShip", BuildGoalShip, {9, 12});
    LevelPieces::AddStanding("SpaceLight", BuildSpaceLight, {2, 3});
    LevelPieces::Add("SpaceButton", BuildButton);
    LevelPieces::Add("SpaceDoor", [](const LevelPiece& piece) {
        BuildSpaceDoor(piece.object, piece.properties.Float("height", 6));
    });
    LevelPieces::Add("LetterPath", BuildLetterPath);
    LevelPieces::Add("Boulder", BuildBoulder);
}
