/*
 * Draws the map from back to front: sea, waves and surf, the grounds, the trails, then the scenery
 * from the layout. One generator with a fixed seed is handed through all of it, so an extra draw
 * anywhere changes everything placed after it. The sea and the grounds take touches; the pictures
 * over them let touches through.
 */
#include "game/flow/map/scenery/map_picture.h"

#include <algorithm>

#include "game/flow/map/map_pictures.h"
#include "game/flow/map/scenery/map_taps.h"
#include "game/foundation/time/seasons.h"
#include "platform/core/enum_names.h"
#include "platform/core/random.h"
#include "platform/scene/tiled_map.h"
#include "platform/text/unicode.h"
#include "platform/tween/tween.h"
#include "platform/ui/graphics/ui_particles.h"
#include "platform/ui/widgets/widgets.h"

namespace {

/// The origin of the layout and of the island's drawings.
constexpr Vec2 topLeft{-640, 360};
constexpr Color seaColor = Color::Rgb(0x6CBFC9);
/// Beyond the widest and the tallest screen.
constexpr Vec2 seaSize{1900, 1100};
constexpr Vec2 waveSpacing{150, 84};
constexpr float decorationScale = 0.3f;

/// There and back for ever, out of step with its neighbours.
void Rock(const Tween& tween, RandomGenerator& random) {
    // The random start lies within one full cycle, there and back: a tween of 2.6 seconds starts
    // somewhere in its first 5.2.
    tween.SetEase(Ease::InOutSine)
        .SetLoops(Tween::forever, Tween::Loop::Yoyo)
        .Seek(random.Range(0.f, 2 * tween.duration()));
}

/// A glint that swells, fades, and comes back somewhere else near its parent.
class TwinleAnimation final : public Behaviour {
    static constexpr float magnitude = 70;

    void OnStart() override { StartRoutine(Twinkle()); }

    Routine Twinkle() {
        // A generator of its own, because this runs on long after the island is built and must not
        // draw from the seeded one.
        for (RandomGenerator random = Random::Fresh();;) {
            // From the second round on, the jump comes while the glint is down to 0.05 of its
            // size, so it is hardly seen.
            sceneObject()->SetLocalPosition(random.InsideUnitCircle() * magnitude);
            co_await Tween::Scale(sceneObject(), random.Range(0.4f, 0.7f), random.Range(1.f, 1.8f))
                .From(0.05f);
            co_await Tween::Scale(sceneObject(), 0.05f, random.Range(0.3f, 1.1f))
                .SetEase(Ease::InQuad);
        }
    }
};

void AddSea(const Ref<SceneObject>& root, RandomGenerator& random) {
    AddImage(root, "Sea", Place::Fill(), {.color = seaColor})
        ->sceneObject()
        ->Add<MapFX>(TapLocation::Water);
    const auto waves = AddSpot(root, "Waves");
    bool shifted = false;
    // Every other row moves half a spacing, 75 units, to the right, so the waves don't stand in
    // columns. This makes 14 rows of 13 waves.
    for (float y = -seaSize.y / 2; y < seaSize.y / 2; y += waveSpacing.y, shifted = !shifted) {
        for (float x = -seaSize.x / 2; x < seaSize.x / 2; x += waveSpacing.x) {
            const Vec2 at =
                Vec2(x + shifted * waveSpacing.x / 2, y) + random.InsideUnitCircle() * 22.f;
            const auto wave = AddPicture(waves, "Wave", "island/life/wave", at)->sceneObject();
            Rock(Tween::LocalMoveX(wave, at.x + 16, random.Range(2.f, 3.4f)), random);
        }
    }
    // The spot around the foam is scaled, not the foam itself. The spot lies in the map's middle,
    // so the surf swells evenly to all sides; the foam would grow from its own pivot at the top
    // left.
    Rock(Tween::Scale(AddPicture(AddSpot(root, "Surf"), "Foam", "island/ground/surf", topLeft)
                          ->sceneObject()
                          ->parent(),
                      Vec3(1.008f, 1.02f, 1), 2.6f),
         random);
}

void AddGround(const Ref<SceneObject>& root, const std::string& name, TapLocation location) {
    const auto ground = AddPicture(root, name, "island/ground/" + Unicode::ToLower(name), topLeft);
    // AddPicture lets touches through, but the ground has to receive them for its tap effect.
    ground->pickable = true;
    ground->sceneObject()->Add<MapFX>(location);
}

// The object's name selects the drawing and its type the movement. A type that is not listed draws
// nothing.
void AddScenery(const Ref<SceneObject>& root, const TiledObject& object, RandomGenerator& random) {
    const Vec2 at = PositionOnMap(object);
    // Called only in the branches that need it, as each call adds a picture and takes a number
    // from the generator.
    const auto picture = [&] {
        const auto added =
            AddPicture(root, object.name, "island/life/" + object.name, at)->sceneObject();
        added->SetLocalScale(random.Range(0.9f, 1.1f));
        return added;
    };
    if (object.type == "Still") {
        picture();
    } else if (object.type == "Swaying") {
        Rock(Tween::LocalRotate(picture(), 2.2f, random.Range(1.6f, 2.8f)).From(Vec3(0, 0, -2.2f)),
             random);
    } else if (object.type == "Drifting") {
        // Three swings of different lengths overlap, so the path doesn't visibly repeat.
        const auto drifter = picture();
        Rock(Tween::LocalMoveX(drifter, at.x + 26, random.Range(5.f, 8.f)), random);
        Rock(Tween::LocalMoveY(drifter, at.y + 6, random.Range(1.f, 1.6f)), random);
        Rock(Tween::LocalRotate(drifter, 4, random.Range(1.5f, 2.f)).From(Vec3(0, 0, -4)), random);
    } else if (object.type == "Turning") {
        // A full turn ends where it began, so it needs the mode that goes beyond 360. The even
        // speed, 40 degrees a second, hides the seam between rounds.
        Tween::LocalRotate(picture(), -360, 9, Tween::Turn::Beyond360)
            .SetEase(Ease::Linear)
            .SetLoops(Tween::forever);
    } else if (object.type == "Twinkle") {
        // The spot keeps the place from the layout, while the glint wanders up to 70 units around
        // it.
        AddPicture(AddSpot(root, "Twinkle", at), "Glint", "island/life/glint")
            ->sceneObject()
            ->Add<TwinleAnimation>();
    } else if (const Season season = SeasonalManager::WhatSeasonIsIt();
               object.type == "Decoration" && season != Season::Default) {
        AddPicture(root, "Decoration", "foundation/seasons/" + Unicode::ToLower(EnumName(season)),
                   at)
            ->sceneObject()
            ->SetLocalScale(decorationScale);
    }
}

}  // namespace

TiledMap LoadMapLayout() {
    return TiledMap::Load("Levels/map/island");
}

// An object at the layout's origin lands at (-640, 360). One that lies 640 pixels right and 360
// down from there lands in the middle, at (0, 0).
Vec2 PositionOnMap(const TiledObject& object) {
    return topLeft + object.position * TiledMap::pixelsPerUnit;
}

void BuildMapPicture(const Ref<SceneObject>& root) {
    // The same island every time.
    RandomGenerator random(1);
    SetPlace(root, Place::Fill());
    AddSea(root, random);
    AddGround(root, "Beach", TapLocation::Desert);
    AddGround(root, "Winter", TapLocation::Winter);
    AddGround(root, "Canyon", TapLocation::Desert);
    AddGround(root, "Forest", TapLocation::Forest);
    AddPicture(root, "Trails", "island/ground/trails", topLeft);

    auto objects = LoadMapLayout().objects;
    // Higher objects are added first, so those lower on the screen cover them: y -2 comes before y
    // -5. The stable sort keeps the layout's order for equal heights, and with it the same random
    // numbers for each object.
    std::ranges::stable_sort(objects, std::greater(),
                             [](const TiledObject& object) { return object.position.y; });
    for (const TiledObject& object : objects) {
        if (object.layer == "Scenery") AddScenery(root, object, random);
    }
}
