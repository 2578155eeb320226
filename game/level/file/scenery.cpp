#include "game/level/file/scenery.h"

#include <algorithm>

#include "game/foundation/camera/screen_fitting.h"
#include "game/foundation/layers.h"
#include "game/foundation/scene_furniture.h"
#include "game/level/file/level_piece.h"
#include "game/level/file/world_look.h"
#include "game/save/records/level.h"
#include "platform/camera/camera_controller.h"
#include "platform/core/random.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/parallax.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/widgets/theme.h"

namespace {

/// Slow enough that a finger held at the screen's edge travels, and does not race.
constexpr Vec2 cameraSmoothTime{0.55f, 0.45f};

/// Keeps a sky, which travels with the camera, larger than the view.
class FillsView final : public Behaviour {
    void OnLateUpdate() override {
        const auto camera = Camera::main();
        if (!camera) return;
        const Vec2 size = camera->visibleRect().size() * 1.1f;
        const auto sky = Get<SpriteRenderer>();
        if (glm::distance(size, sky->size()) > 0.01f) sky->SetSize(size);
    }
};

class Backdrop {
public:
    Backdrop(Ref<SceneObject> parent, const Rect& bounds)
        : parent_(std::move(parent)), origin_(bounds.center().x, bounds.min.y + levelCameraSize) {}

    /// `position` is where it is seen from the middle of the level's lowest view.
    Ref<SpriteRenderer> Add(const Sprite& sprite, Vec2 position, Vec2 follow, float scale = 1) {
        const auto object = parent_->AddChild(sprite.name(), origin_ + position);
        object->SetLocalScale(scale);
        object->Add<Parallax>(follow)->origin = origin_;
        const auto renderer = object->Add<SpriteRenderer>(sprite, order_++);
        renderer->SetSortingLayer(SortingLayers::background3);
        return renderer;
    }

    /// The same for a picture that repeats for ever to both sides.
    void AddBand(const Sprite& sprite, float y, Vec2 follow, float scale, float rows = 1) {
        const auto band = Add(sprite, {0, y}, follow, scale);
        const Vec2 tile = sprite.bounds().size();
        band->SetSize(tile * Vec2(7, rows), SpriteRenderer::Mode::Tiled);
        band->Get<Parallax>()->repeatWidth = tile.x * scale;
    }

private:
    Ref<SceneObject> parent_;
    Vec2 origin_;
    int order_ = 0;
};

/// A spot on the ground, and how steep it is there.
struct Spot {
    Vec2 position;
    float slope;
};

/// Spots at even steps along the sides of an outline that face up.
std::vector<Spot> SpotsAlong(const std::vector<Vec2>& outline, float step) {
    constexpr float steepest = 32;
    std::vector<Spot> spots;
    float ahead = 0;
    for (std::size_t i = 0; i < outline.size(); i++) {
        const Vec2 from = outline[i];
        const Vec2 side = outline[(i + 1) % outline.size()] - from;
        // Anticlockwise, the top runs to the left.
        const float slope = Math::Angle(side, {-1, 0});
        const float length = glm::length(side);
        for (; ahead < length; ahead += step) {
            if (slope <= steepest) spots.push_back({from + side * (ahead / length), slope});
        }
        ahead -= length;
    }
    return spots;
}

/// With open air above it, and not hanging over a ledge.
bool CanGrow(const Rect& plant) {
    const auto isGround = [](const QueryShape& shape) {
        return static_cast<bool>(Physics::Overlap(shape, LayerMask::Of(Layers::GROUND_LAYER)));
    };
    const float spread = glm::min(plant.extents().x, 1.2f);
    for (const float x : {plant.center().x - spread, plant.center().x + spread}) {
        if (!isGround(QueryShape::Point({x, plant.min.y}))) return false;
    }
    const Vec2 size = plant.size() * Vec2(0.5f, 0.55f);
    const Vec2 center{plant.center().x, plant.max.y - size.y / 2};
    return !isGround(QueryShape::Box(center, size));
}

}  // namespace

Ref<CameraController> CreateLevelCamera(const Rect& bounds) {
    const auto camera = BuildGameCamera(Theme::paper);
    camera->sceneObject()->SetPosition(bounds.center());
    const auto zoom = camera->Get<ScaleByScreenPhysicalSize>();
    zoom->offset = levelCameraSize - ScaleByScreenPhysicalSize::sizeOnLargeScreens;
    // A view that widens with speed would move the finger's target, and so add to the speed.
    zoom->enableSpeedBasedZoom = false;
    const auto controller = camera->Get<CameraController>();
    controller->smoothTime = cameraSmoothTime;
    controller->limits = {bounds.min.x, bounds.max.x, bounds.min.y, bounds.max.y};
    return controller;
}

void AddBackdrop(const Ref<SceneObject>& parent, const WorldLook& look, const Rect& bounds) {
    Backdrop backdrop(parent, bounds);
    backdrop.Add(look.SpritePath("backdrop/sky"), {}, Vec2(1))->sceneObject()->Add<FillsView>();

    if (look.world == World::space) {
        backdrop.AddBand("space/backdrop/stars", 0, Vec2(0.96f), 1.4f, 3);
        backdrop.Add("space/backdrop/nebula", {-3, 1}, Vec2(0.93f), 1.8f);
        backdrop.Add("space/backdrop/ringed", {6, 3.5f}, Vec2(0.88f), 1.2f);
        backdrop.Add("space/backdrop/moon", {-8, 4.5f}, Vec2(0.84f));
        return;
    }

    backdrop.Add("forest/backdrop/sun", {-4, 4.8f}, Vec2(0.98f), 1.2f);
    for (const Vec3 cloud : {Vec3(-13, 4.2f, 1), Vec3(-4.8f, 3.6f, 0.9f), Vec3(4, 5.4f, 0.7f),
                             Vec3(11, 4, 1.1f), Vec3(19, 5.6f, 0.8f)}) {
        backdrop.Add("forest/backdrop/cloud", Vec2(cloud), Vec2(0.92f), cloud.z);
    }
    // Their feet are below the lowest view, and they only sink as the camera rises.
    const float foot = -levelCameraSize - 0.3f;
    backdrop.AddBand(look.SpritePath("backdrop/far"), foot, {0.88f, 0.92f}, 2.1f);
    backdrop.AddBand(look.SpritePath("backdrop/middle"), foot, {0.75f, 0.85f}, 1.9f);
    backdrop.AddBand(look.SpritePath("backdrop/near"), foot, {0.6f, 0.75f}, 1.8f);
}

void ScatterPlants(const Ref<SceneObject>& parent, const LevelSite& site, float lushness) {
    struct Kind {
        std::span<const char* const> names;
        float chance;
        /// How deep its foot is set, so that a slope does not leave it standing on one toe.
        float depth;
        bool mindsPieces;
    };
    const Kind kinds[]{{site.look.trees, 0.22f, 0.2f, true},
                       {site.look.bushes, 0.2f, 0.1f, true},
                       {site.look.flowers, 0.24f, 0.04f, false}};
    constexpr float step = 0.9f;

    RandomGenerator random(site.level.buildOrderIndex);
    int order = -100;  // Below the straw, and whatever else a piece puts on this layer.
    for (const Kind& kind : kinds) {
        std::vector<Rect> taken = kind.mindsPieces ? site.keptClear : std::vector<Rect>();
        for (const auto& outline : site.ground) {
            for (const Spot& spot : SpotsAlong(outline, step)) {
                if (random.Value() >= kind.chance * lushness) continue;
                const Sprite sprite(site.look.SpritePath("plants/") + random.Pick(kind.names));
                const float scale = random.Range(0.85f, 1.2f);
                const Vec2 foot = spot.position - Vec2(0, kind.depth + spot.slope * 0.008f);
                const Rect room{foot + sprite.bounds().min * scale * Vec2(0.8f, 1),
                                foot + sprite.bounds().max * scale * Vec2(0.8f, 1)};
                const auto isInTheWay = [&](const Rect& other) { return other.Overlaps(room); };
                if (!site.map.bounds.Contains(foot) || std::ranges::any_of(taken, isInTheWay) ||
                    !CanGrow(room)) {
                    continue;
                }
                taken.push_back(room);

                const auto plant = parent->AddChild(sprite.name(), foot);
                plant->SetLocalScale(scale);
                const auto renderer = plant->Add<SpriteRenderer>(sprite, order);
                renderer->SetSortingLayer(SortingLayers::background1);
                renderer->flipX = random.Value() < 0.5f;
            }
        }
        order++;
    }
}
