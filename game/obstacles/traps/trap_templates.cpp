/*
 * Builds the walled trap and the letter box as trees of child objects under the level piece's
 * object, and wires their parts into Trap, LetterTrap and TrapBreakApart. The trap is a static
 * body with its door as a second body, hinged and sprung to it, while the letter box is one moving
 * body. Order matters in BuildTrap: the root's body comes before the door that is jointed to it,
 * and the door and touch area before the pieces that refer to them.
 */
#include "game/obstacles/traps/trap_templates.h"

#include "game/level/file/level_piece.h"
#include "game/level/spawners/area_letter_spawner.h"
#include "game/level/words/word.h"
#include "game/level/words/word_templates.h"
#include "game/obstacles/touch_area.h"
#include "game/obstacles/traps/break_apart.h"
#include "game/obstacles/traps/letter_trap.h"
#include "game/obstacles/traps/trap.h"
#include "game/obstacles/traps/trap_audio.h"
#include "game/obstacles/traps/trap_padlock.h"
#include "platform/physics/collider.h"
#include "platform/physics/joints.h"
#include "platform/render/sprite_renderer.h"

namespace {

// A trap's origin is its door's hinge: the top corner of its open side.
constexpr Vec2 trapSize{4.8f, 3.9f};
// Comes to (2.4, -1.95), since the trap lies to the right of its hinge and below it. AddTrapPieces
// also uses the two numbers as half the width and half the height.
constexpr Vec2 trapMiddle{trapSize.x / 2, -trapSize.y / 2};
constexpr float wallThickness = 0.4f;
constexpr float doorLength = 3.6f;
constexpr float openDoorAngle = -105;
constexpr int panelOrder = -8;

constexpr Vec2 boxSize{5.4f, 2.6f};

void AddDoor(const Ref<Trap>& trap) {
    const auto& root = trap->sceneObject();
    const auto flap = root->AddChild("Flap");
    flap->SetLocalAngle(openDoorAngle);
    trap->door = flap->Add<Body>();
    trap->door->SetAngularDrag(2);
    flap->Add<HingeJoint>(root->Get<Body>());

    // Set off by half its length, the leaf has its end at the flap's origin, so it swings about
    // the hinge and not about its own middle.
    const auto leaf = flap->AddChild(Trap::doorName, {0, -doorLength / 2});
    leaf->Add<BoxCollider>(Vec2(wallThickness, doorLength));
    leaf->Add<SpriteRenderer>("obstacles/trap/door", 3)->SetSortingLayer(SortingLayers::foreground);

    // The spring ties the door's tip to the spot where the tip is while the door stands open,
    // about (-3.48, 0.93) from the hinge. With a rest length of 0 it holds the door open as built,
    // so the flap and this anchor must share one angle.
    const Vec2 tip{0, -doorLength};
    trap->spring = root->Add<SpringJoint>(trap->door);
    trap->spring->SetConnectedAnchor(tip);
    trap->spring->SetAnchor(Math::Rotated(tip, openDoorAngle));
    trap->spring->SetDistance(0);
    trap->spring->SetFrequency(3);
    trap->spring->SetDampingRatio(0.7f);
}

// Only the roof and the far side are solid here; the door's side is left open and there is no
// floor. The roof's collider runs from x -0.2 to 5, flush with the outer face of the far wall.
Ref<SceneObject> AddTrapWalls(const Ref<SceneObject>& root) {
    const auto walls = root->AddChild("Walls");
    walls->Add<BoxCollider>(Vec2(trapSize.x + wallThickness, wallThickness), Vec2(trapMiddle.x, 0));
    walls->Add<BoxCollider>(Vec2(wallThickness, trapSize.y), Vec2(trapSize.x, trapMiddle.y));
    walls->AddChild("Wicker", trapMiddle)->Add<SpriteRenderer>("obstacles/trap/wicker", panelOrder);
    return walls;
}

Ref<TrapBreakApart> AddTrapPieces(const Ref<SceneObject>& root) {
    const auto pieces = root->AddChild("Pieces", trapMiddle);
    for (const float x : {-1.5f, -0.3f}) AddDebris(pieces, "obstacles/trap/bar", {x, 0}, 0);
    // Places are measured from the trap's middle here, so the post lands on the far wall and the
    // sill at the very bottom.
    AddDebris(pieces, "obstacles/trap/post", {trapMiddle.x, 0}, 1);
    AddDebris(pieces, "obstacles/trap/sill", {0, trapMiddle.y}, 2);
    AddDebris(pieces, "obstacles/trap/roof", {0, -trapMiddle.y}, 2);
    return pieces->Add<TrapBreakApart>();
}

}  // namespace

void BuildTrap(const LevelPiece& piece) {
    const auto& root = piece.object;
    const float side = piece.properties.Bool("flip", false) ? -1 : 1;
    // Centres the trap on the piece's place whichever way it faces. Flipped, the origin moves 2.4
    // to the right and the mirrored scale brings the middle back by as much, so the children need
    // no case of their own.
    root->Translate({-side * trapMiddle.x, trapSize.y, 0});
    root->SetLocalScale(side, 1);
    root->SetLayer(Layers::CAGE_LAYER);
    root->Add<Body>(BodyType::Static);
    root->Add<TrapAudio>();
    piece.KeepClear(trapSize + Vec2(3, 0), {0, -trapMiddle.y});

    const auto trap = root->Add<Trap>();
    AddDoor(trap);
    const auto zone = root->AddChild("Zone", trapMiddle);
    zone->SetLayer(Layers::TRANSPARENT_FX);
    // At 4.4 by 3.5 it ends at the inner faces of the roof and the far wall.
    trap->trapZone = zone->Add<BoxCollider>(trapSize - wallThickness);
    trap->trapZone->SetTrigger(true);
    trap->touchableArea = AddTouchArea(root, "Touch", trapSize + 1.f, trapMiddle);
    trap->touchableArea->SetActive(false);

    // It hangs at the far end, so whoever eats it is well inside.
    trap->bait = BuildWord(root->AddChild("Bait", {3.5f, -2.4f}), "a");
    trap->bait->rigidbody2D()->SetKinematic(true);

    const auto pieces = AddTrapPieces(root);
    pieces->door = trap->door->sceneObject();
    pieces->prevColliderHolder = {AddTrapWalls(root), trap->touchableArea};

    const auto padlock = root->AddChild("Padlock", {0.1f, -1.4f});
    AddPadlockPicture(padlock);
    padlock->Add<TrapPadlock>();
}

void BuildLetterTrap(const LevelPiece& piece) {
    const auto& root = piece.object;
    // The box's origin is its centre, not a corner, so a lift of 1.3 stands it on the piece's
    // place.
    root->Translate({0, boxSize.y / 2, 0});
    root->SetLayer(Layers::PHYSICS_OBJECT);
    root->Add<BoxCollider>(boxSize)->SetFriction(0.5f);
    const auto body = root->Add<Body>();
    body->SetMass(2);
    body->SetGravityScale(1.5f);
    body->SetAngularDrag(2);
    root->Add<LetterTrapAudio>();
    piece.KeepClear(boxSize, {0, boxSize.y / 2});

    const auto trap = root->Add<LetterTrap>();
    trap->touchableArea = AddTouchArea(root, "Touch", boxSize + 0.6f);
    trap->letterArea = root->AddChild("Letters", {0, 0.15f});
    trap->letterArea->SetLocalAngle(90);
    trap->letterArea->SetLocalScale(0.5f);
    const auto spawner = trap->letterArea->Add<AreaLetterSpawner>();
    spawner->sizeRange = {26, 32};
    // It waits to be asked, so that the mission's seed decides how many there are.
    spawner->SetEnabled(false);

    const auto pane = root->AddChild("Pane");
    pane->Add<SpriteRenderer>("obstacles/box/pane", panelOrder);
    const auto pieces = root->AddChild("Pieces");
    for (const float side : {-1.f, 1.f}) {
        AddDebris(pieces, "obstacles/box/end", {side * (boxSize.x / 2 - 0.15f), 0}, 0);
        AddDebris(pieces, "obstacles/box/rail", {0, side * (boxSize.y / 2 - 0.17f)}, 1);
    }
    pieces->Add<TrapBreakApart>()->prevColliderHolder = {pane};

    const auto padlock = root->AddChild("Padlock", {0, boxSize.y / 2 + 1.05f});
    padlock->SetLocalScale(0.85f);
    AddPadlockPicture(padlock);
    // A child of the box's touch area and not of the padlock, so the padlock's scale does not
    // shrink it. It spans y 1 to 2.6 and overlaps the box's own area, which ends at 1.6, so there
    // is no gap between them.
    AddTouchArea(trap->touchableArea, "Padlock Touch", Vec2(1.6f), {0, boxSize.y / 2 + 0.5f});
    padlock->Add<TrapBasePadlock>();
}
