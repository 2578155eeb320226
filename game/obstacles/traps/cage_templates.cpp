/*
 * Builds the hanging cage of a level piece, and the tutorial ground that depends on such cages.
 * BuildCage hangs a swinging frame on a chain, gives it a prison, a touch area and a padlock, and
 * closes it with either two hinged halves or bars that can burst. Which Verozero is inside is only
 * noted here, for each language, by NameCaptives. The chain gets its length last, in Hang, once
 * the ground above can be found. Positions in the frame are measured from the cage's middle, since
 * the frame and its halves have no offset of their own.
 */
#include "game/foundation/layers.h"
#include "game/level/file/ground_pieces.h"
#include "game/level/file/level_piece.h"
#include "game/obstacles/touch_area.h"
#include "game/obstacles/traps/break_apart.h"
#include "game/obstacles/traps/cage.h"
#include "game/obstacles/traps/pre_trap_verozero.h"
#include "game/obstacles/traps/trap_audio.h"
#include "game/obstacles/traps/trap_padlock.h"
#include "game/obstacles/traps/trap_templates.h"
#include "platform/core/enum_names.h"
#include "platform/physics/joints.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"

using Tumo::Cages::PreTrapVerozero;

namespace {

// The names are also the words that a level file uses for "kind", so renaming one changes what the
// files may say.
enum class CageKind { plain, swing, tutorial };

// From the cage's middle.
constexpr float ringY = 2.45f;
constexpr float eavesY = 1.3f;
constexpr float floorY = -1.75f;
constexpr float halfWidth = 1.45f;
// Halfway between eaves and floor: (1.3 - 1.75) / 2 = -0.225. The walls are 3.05 high.
constexpr float barsY = (eavesY + floorY) / 2;
// For one side. Mirrored, they give four bars, at -1.45, -0.9, 0.9 and 1.45.
constexpr std::array barPlaces{halfWidth, 0.9f};
constexpr float wallThickness = 0.2f;

constexpr float longestChain = 8;
constexpr float balloonChain = 1.4f;
constexpr float balloonLift = -0.5f;
constexpr float secondsUntilBalloonIsGone = 15;

template <class E>
E ReadChoice(const LevelPiece& piece, const std::string& property, E fallback) {
    // A missing property yields the fallback's own name, which then parses back to the fallback.
    const std::string text = piece.properties.String(property, EnumName(fallback));
    const auto choice = ParseEnum<E>(text);
    // The line after it relies on Fail not returning, as there is no choice to read when the word
    // is unknown.
    if (!choice) piece.source.Fail(fmt::format("{} cannot be \"{}\"", property, text));
    return *choice;
}

void NameCaptives(const LevelPiece& piece, const Ref<SceneObject>& cage) {
    using enum PreTrapVerozero::Verozero;
    const auto usual = ReadChoice(piece, "holds", None);
    std::map<Language, PreTrapVerozero::Verozero> captives;
    bool namesAnybody = false;
    for (const Language language : EnumValues<Language>()) {
        // "holds" counts for all languages, and a property with a language's name overrules it for
        // that one. "None" there leaves the cage empty in that language alone.
        captives[language] = ReadChoice(piece, EnumName(language), usual);
        namesAnybody |= captives[language] != None;
    }
    const bool onlyIfNamed = piece.properties.Bool("onlyIfNamed", false);
    // If nobody is named, a plain cage does without the component. With "onlyIfNamed" it is added
    // all the same, as it carries the order to switch the cage off.
    if (!namesAnybody && !onlyIfNamed) return;
    const auto preTrap = cage->Add<PreTrapVerozero>();
    preTrap->captives = std::move(captives);
    preTrap->disableCageIfNoPreTrap = onlyIfNamed;
}

Ref<Body> AddSwingingBody(const Ref<SceneObject>& object, float mass) {
    const auto body = object->Add<Body>();
    body->SetMass(mass);
    body->SetDrag(0.5f);
    body->SetAngularDrag(1.5f);
    return body;
}

void AddPicture(const Ref<SceneObject>& parent, const char* sprite, Vec2 position, int order) {
    parent->AddChild("Picture", position)
        ->Add<SpriteRenderer>(sprite, order)
        ->SetSortingLayer(SortingLayers::foreground);
}

/// One side of the cage, and its half of the floor.
void AddWall(const Ref<SceneObject>& object, float side) {
    // The floor half that follows is 1.4 wide round 0.725, so it runs from 0.025 to 1.425 on its
    // side. That leaves a gap of 0.05 in the middle, and the two halves do not rub against each
    // other.
    object->Add<BoxCollider>(Vec2(wallThickness, eavesY - floorY), Vec2(side * halfWidth, barsY));
    // Slippery, or the captive's feet would hold swinging halves together.
    object
        ->Add<BoxCollider>(Vec2(halfWidth - 0.05f, wallThickness),
                           Vec2(side * halfWidth / 2, floorY))
        ->SetFriction(0);
}

/// Each half hangs from the eaves, and is held shut by a fixed joint.
void AddSwingingHalves(const Ref<SceneObject>& frame) {
    // It looks for the cage among its parents, so it can sit on the frame.
    frame->Add<CageOpen>();
    AddPicture(frame, "obstacles/cage/roof", {0, eavesY}, 2);
    for (const float side : {-1.f, 1.f}) {
        const auto half = frame->AddChild("Half");
        AddSwingingBody(half, 0.3f);
        AddWall(half, side);
        // The half lies at the frame's origin, so the anchors of both joints can be given in the
        // cage's measures: the hinge at the outer end of the eaves, the fixed joint in the middle
        // of the floor. When the latter goes, the half swings outwards round the former.
        half->Add<HingeJoint>(frame->Get<Body>())->SetAnchor({side * halfWidth, eavesY});
        half->Add<FixedJoint>(frame->Get<Body>())->SetAnchor({0, floorY});
        for (const float x : barPlaces)
            AddPicture(half, "obstacles/cage/bar", {side * x, barsY}, 0);
        AddPicture(half, "obstacles/cage/floor", {side * 0.8f, floorY}, 1);
    }
}

Ref<CageBreakApart> AddBurstingBars(const Ref<SceneObject>& frame) {
    const auto pieces = frame->AddChild("Pieces");
    for (const float side : {-1.f, 1.f}) {
        // The walls belong to the frame and not to the pieces, so they are gone as soon as the
        // burst switches the frame off.
        AddWall(frame, side);
        for (const float x : barPlaces)
            AddDebris(pieces, "obstacles/cage/bar", {side * x, barsY}, 0);
        AddDebris(pieces, "obstacles/cage/floor", {side * 0.8f, floorY}, 1);
    }
    AddDebris(pieces, "obstacles/cage/roof", {0, eavesY}, 2);
    const auto visual = pieces->Add<CageBreakApart>();
    visual->prevColliderHolder = {frame};
    return visual;
}

void AddDanglingPadlock(const Ref<SceneObject>& frame) {
    const auto padlock = frame->AddChild("Padlock", {0, floorY + 0.2f});
    padlock->SetLayer(Layers::TRANSPARENT_FX);
    AddPadlockPicture(padlock);
    padlock->Add<CircleCollider>(0.5f, Vec2(0, -0.8f));
    padlock->Add<CagePadlock>();
    // The hinge is on the frame, not on the padlock, and so is among those that the cage lets go
    // of when it opens. The padlock then drops.
    frame->Add<HingeJoint>(AddSwingingBody(padlock, 0.1f))
        ->SetAnchor(Vec2(padlock->localPosition()));
}

/// Call it when the ground stands.
void Hang(const Ref<Cage>& cage, const Ref<SceneObject>& chain, bool dropsWhenOpened) {
    const RayHit ceiling = Physics::Raycast(chain->position2D(), {0, 1}, longestChain,
                                            LayerMask::Of(Layers::GROUND_LAYER));
    // The extra 0.3 sinks the chain's end into the ground: a ceiling 5 above gives 5.3. With none
    // within 8, the chain is 1.4 long and ends at a balloon.
    const float length = ceiling ? ceiling.distance + 0.3f : balloonChain;
    const auto links = chain->Add<SpriteRenderer>("obstacles/cage/chain", -25);
    links->SetSize({links->size().x, length}, SpriteRenderer::Mode::Tiled);
    chain->SetLayer(Layers::TRANSPARENT_FX);
    chain->Add<BoxCollider>(Vec2(wallThickness, length), Vec2(0, length / 2));
    // It names no second body, so it holds the chain's top at a fixed point, under a balloon as
    // well.
    const auto hook = chain->Add<HingeJoint>();
    hook->SetAnchor({0, length});
    if (ceiling) return;

    chain->AddChild("Balloon", {0, length})->Add<SpriteRenderer>("obstacles/cage/balloon", -24);
    if (!dropsWhenOpened) return;
    // By now the cage has let go of the frame's hinges, so the chain rises without the frame's
    // weight. The negative gravity scale drives it up at half the strength of a fall.
    cage->onOpened.Subscribe(chain, [hook, chain] {
        hook->SetEnabled(false);
        chain->Get<Body>()->SetGravityScale(balloonLift);
        chain->DestroyAfter(secondsUntilBalloonIsGone);
    });
}

}  // namespace

void BuildCage(const LevelPiece& piece) {
    const CageKind kind = ReadChoice(piece, "kind", CageKind::plain);
    const auto root = piece.object->AddChild("Hanging Cage");
    const Ref<Cage> cage =
        kind == CageKind::tutorial ? Ref<Cage>(root->Add<CageTutorial>()) : root->Add<Cage>();
    root->Add<CageAudio>();
    NameCaptives(piece, root);

    // Has to be the root's first child, because the cage looks there for the hinges to let go of.
    // With the chain in its place, the hook would come loose and the frame would stay on the
    // chain.
    const auto frame = root->AddChild("Frame");
    const auto chain = root->AddChild("Chain", {0, ringY});
    frame->SetLayer(Layers::CAGE_LAYER);
    AddSwingingBody(frame, 2);
    frame->Add<HingeJoint>(AddSwingingBody(chain, 1))->SetAnchor({0, ringY});
    frame->Add<PolygonCollider>(PolygonCollider::Path{
        {-halfWidth, eavesY}, {halfWidth, eavesY}, {0.8f, 2.1f}, {-0.8f, 2.1f}});
    // The floor is 0.2 thick, so this is 0.2 above its upper side.
    cage->prisonLocation = frame->AddChild("Prison", {0, floorY + 0.3f});
    // Reaches from -3 to 2.4, which takes in the padlock below the floor: its circle ends at
    // -2.85.
    AddTouchArea(frame, "Touch", {4, 5.4f}, {0, -0.3f});
    AddDanglingPadlock(frame);

    if (kind == CageKind::swing) {
        AddSwingingHalves(frame);
    } else {
        const auto visual = AddBurstingBars(frame);
        visual->chain = chain;
        // Nothing is to lie in a beginner's way.
        visual->usePhysics = kind != CageKind::tutorial;
    }
    // No tree grows through it.
    piece.KeepClear({2 * halfWidth + 0.4f, eavesY - floorY + 1.4f},
                    {0, (eavesY + floorY) / 2 - 0.4f});
    // A swinging cage stays on its chain when it opens, so its balloon must not fly off.
    piece.Finally([=] { Hang(cage, chain, kind != CageKind::swing); });
}

void BuildTutorialGround(const LevelPiece& piece) {
    BuildGround(piece);
    // The component is added at once, but the search waits until the other pieces are built, so
    // that it also finds cages that come later in the file. Cages for which nobody is named have
    // no such component, and are not among the dependencies.
    piece.Finally([terrain = piece.object->Add<HideableTutorialTerrain>()] {
        terrain->cageDependencies =
            terrain->sceneObject()->parent()->GetAllInChildren<PreTrapVerozero>();
    });
}
