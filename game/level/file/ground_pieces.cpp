/*
 * Builds the ground, caves, plants and loose props of a level from its map objects. Ground and
 * caves share one way of getting corners from a polygon or rectangle, and the crates, planks,
 * balls and seesaws share one way of becoming physical bodies. Apart from filling their scene
 * objects, some builders leave notes on the site for the later planting: ground adds its outline,
 * while caves, single plants and seesaws add rectangles to keep clear.
 */
#include "game/level/file/ground_pieces.h"

#include <fmt/format.h>

#include "game/foundation/layers.h"
#include "game/level/file/level_piece.h"
#include "game/level/file/world_look.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/joints.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/widgets/theme.h"

namespace {

constexpr int groundOrder = -20;
constexpr int propOrder = -5;

/// Its corners in its own space. Those on the map's border go well beyond it, so that neither their
/// rounding nor a shaken camera shows where the ground ends.
std::vector<Vec2> CornersOf(const LevelPiece& piece) {
    constexpr float beyond = 4;
    const TiledObject& source = piece.source;
    std::vector<Vec2> corners = source.points;
    if (source.shape == TiledObject::Shape::Rectangle && source.size.x * source.size.y > 0) {
        const Vec2 half = source.size / 2.f;
        // Anticlockwise from the lower left, round the object's centre: a size of 4 by 2 gives
        // (-2, -1), (2, -1), (2, 1), (-2, 1).
        corners = {-half, {half.x, -half.y}, half, {-half.x, half.y}};
    } else if (source.shape != TiledObject::Shape::Polygon) {
        // A rectangle without any area ends up here too.
        source.Fail("it must be a polygon or a rectangle");
    }

    // Shrunk a little, so that a corner exactly on the border, or a rounding error inside it,
    // counts as outside.
    const Rect inside = piece.site.map.bounds.Grown(-0.01f);
    for (Vec2& corner : corners) {
        // The border is known in world space, and the piece may be turned, so each corner goes
        // there and back.
        Vec2 point(piece.object->TransformPoint({corner, 0}));
        // The sign is zero on an axis where the corner is inside, so only the axis that touches
        // the border moves. With a right border at 20, a corner at x = 20 lies past 19.99 and goes
        // to 24, while one at x = 10 stays.
        point += glm::sign(point - inside.ClosestPoint(point)) * beyond;
        corner = Vec2(piece.object->InverseTransformPoint({point, 0}));
    }
    return corners;
}

/// The ground's own rock under thin paper of its own colour: pale, like all that cannot be
/// touched, and cut with the same soft rim as the ground in front of it.
void BuildCave(const LevelPiece& piece) {
    constexpr float paleness = 0.5f, veilAlpha = 0.6f;
    TerrainStyle rock = piece.site.look.terrainStyle();
    rock.edge = {};
    rock.rimColor = Color::black.WithAlpha(0.18f);
    rock.rimWidth = 0.3f;
    const Color pale = rock.fillColor * (1 - paleness) + Theme::paper * paleness;
    // Shares the rock's rounding so that the two outlines coincide, and has no rim or shadow of
    // its own, so that it only tints.
    const TerrainStyle veil{.fillColor = pale.WithAlpha(veilAlpha),
                            .rimColor = Color::clear,
                            .shadowColor = Color::clear,
                            .rounding = rock.rounding};
    for (const TerrainStyle& style : {rock, veil}) {
        // No collider is added, so a cave is only a picture that things pass in front of.
        piece.object->AddChild("Wall")
            ->Add<TerrainRenderer>(CornersOf(piece), style)
            ->SetSortingLayer(SortingLayers::background2);
    }
    // No tree grows in there.
    const Rect room = piece.object->GetInChildren<TerrainRenderer>()->bounds();
    // Only the upper half: in a room from y = 0 to 6, the part from 3 to 6. A tree on the floor
    // that reaches past the middle is refused, while a low bush may still fit.
    piece.site.keptClear.push_back({{room.min.x, room.center().y}, room.max});
}

void BuildScenery(const LevelPiece& piece) {
    const Sprite sprite = Sprite::Find(piece.site.look.SpritePath("plants/" + piece.source.name));
    // The map object's name chooses the picture, so a misspelt name ends here.
    if (!sprite) piece.source.Fail(fmt::format("no \"{}\" grows in this world", piece.source.name));
    const float scale = piece.properties.Float("scale", 1);
    piece.object->SetLocalScale(scale);
    piece.object->Add<SpriteRenderer>(sprite, -50)->SetSortingLayer(SortingLayers::background1);
    // The sprite's bounds know nothing of the object's scale. At a scale of 2, a plant of 1 by 3
    // centred 1.5 above its foot keeps 2 by 6 clear, centred 3 above it.
    piece.KeepClear(sprite.bounds().size() * scale, sprite.bounds().center() * scale);
}

/// A point stands the thing on it in its usual size; a rectangle gives it its place and size.
Vec2 SettleProp(const LevelPiece& piece, Vec2 usualSize) {
    if (piece.source.size.x * piece.source.size.y > 0) return piece.source.size;
    // The object's origin is its centre, so it is raised by half its height to rest on the point:
    // 0.7 for a crate of 1.4.
    piece.object->Translate({0, usualSize.y / 2, 0});
    return usualSize;
}

// Gives the object its picture and body but no collider: the caller adds one of the right shape,
// with its own friction or bounce.
void MakeLoose(const Ref<SceneObject>& object, const Sprite& sprite, Vec2 size, float mass) {
    object->SetLayer(Layers::PHYSICS_OBJECT);
    // A sprite with a border is drawn sliced, so that its edges keep their thickness at any size.
    const bool sliced = sprite.border() != Vec4(0);
    // The drawings leave a margin for their shadows.
    object->Add<SpriteRenderer>(sprite, propOrder)
        ->SetSize(size + 0.12f,
                  sliced ? SpriteRenderer::Mode::Sliced : SpriteRenderer::Mode::Stretched);
    const auto body = object->Add<Body>();
    body->SetMass(mass);
    body->SetGravityScale(1.5f);
    body->SetDrag(0.3f);
    body->SetAngularDrag(0.6f);
}

void BuildBox(const LevelPiece& piece, const Sprite& sprite, Vec2 usualSize) {
    const Vec2 size = SettleProp(piece, usualSize);
    MakeLoose(piece.object, sprite, size, 0.5f);
    piece.object->Add<BoxCollider>(size)->SetFriction(0.6f);
}

void BuildBall(const LevelPiece& piece) {
    // Only the width counts, so a rectangle that is not square still gives a round ball.
    MakeBall(piece.object, SettleProp(piece, Vec2(1.4f)).x);
}

void BuildSeeSaw(const LevelPiece& piece) {
    constexpr float height = 1.15f;
    const Vec2 size{piece.properties.Float("length", 7), 0.4f};
    piece.object->Add<SpriteRenderer>("level/props/trestle", propOrder + 1);
    // The plank is a child with a body of its own, so it tips while the trestle stays where it is.
    const auto plank = piece.object->AddChild("Plank", {0, height});
    MakeLoose(plank, "level/props/plank", size, 1);
    plank->Add<BoxCollider>(size)->SetFriction(0.9f);
    // At 25 degrees the ends of a plank of 4 dip by about 0.85, short of level ground 1.15 below.
    // Those of the usual 7 would dip by about 1.48, so they meet the ground first.
    plank->Add<HingeJoint>()->SetLimits(HingeJoint::Limits{-25, 25});
    piece.KeepClear({size.x, 2 * height});
}

}  // namespace

void MakeBall(const Ref<SceneObject>& object, float width) {
    MakeLoose(object, "level/props/ball", Vec2(width), 0.25f);
    object->Add<CircleCollider>(width / 2)->SetBounciness(0.65f);
}

void BuildGround(const LevelPiece& piece) {
    piece.object->SetLayer(Layers::GROUND_LAYER);
    const auto renderer =
        piece.object->Add<TerrainRenderer>(CornersOf(piece), piece.site.look.terrainStyle());
    renderer->sortingOrder = groundOrder;
    // Uses the outline that the renderer worked out, not the raw corners, so that what is solid
    // matches what is drawn.
    piece.object->Add<PolygonCollider>(renderer->outline())->SetFriction(0.8f);
}

void AddGroundPieces() {
    LevelPieces::Add("Ground", [](const LevelPiece& piece) {
        BuildGround(piece);
        // Recorded here and not in BuildGround, so plants are scattered only on ground that comes
        // from a map object of this type.
        auto& outline = piece.site.ground.emplace_back();
        for (const Vec2 point : piece.object->Get<TerrainRenderer>()->outline())
            outline.emplace_back(piece.object->TransformPoint({point, 0}));
    });
    LevelPieces::Add("Cave", BuildCave);
    LevelPieces::Add("Scenery", BuildScenery);
    LevelPieces::Add(
        "Crate", [](const LevelPiece& piece) { BuildBox(piece, "level/props/crate", Vec2(1.4f)); });
    LevelPieces::Add(
        "Plank", [](const LevelPiece& piece) { BuildBox(piece, "level/props/plank", {4, 0.4f}); });
    LevelPieces::Add("Ball", BuildBall);
    LevelPieces::Add("SeeSaw", BuildSeeSaw);
}
