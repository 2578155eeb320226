/*
 * Turns each row of the plan table into a scene of its own. AddHouseScenes only registers a
 * builder for each plan; when a builder runs, it makes the interface, then the camera, and then,
 * if a profile is loaded, the pool, garden, house, owner and present spots. The pieces share one
 * coordinate space, set by the constants below, in which the ground's surface is at height 0. The
 * house is wired up step by step during the build, so its behaviours may start only after the
 * whole scene stands.
 */
#include "game/rewards/houses/house_scene.h"

#include <fmt/format.h>

#include "game/foundation/camera/screen_fitting.h"
#include "game/foundation/scene_furniture.h"
#include "game/foundation/time/seasons.h"
#include "game/level/builder/level_container.h"
#include "game/level/file/scenery.h"
#include "game/level/file/world_look.h"
#include "game/level/verozero/verozero.h"
#include "game/level/verozero/verozero_pool.h"
#include "game/level/verozero/verozero_templates.h"
#include "game/rewards/furniture/furniture_catalog.h"
#include "game/rewards/houses/house.h"
#include "game/rewards/houses/house_life.h"
#include "game/rewards/presents/present_spawner.h"
#include "game/save/save_manager.h"
#include "platform/camera/camera_controller.h"
#include "platform/device/device.h"
#include "platform/physics/collider.h"
#include "platform/render/shapes/terrain_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scenes.h"

namespace {

// Every house stands on the origin, with its garden to the left. Saves hold positions in this
// space.
constexpr Rect plot{{-28, -2.5f}, {14, 20}};
constexpr Rect room{{-9, 0}, {9, 9}};
// Outdoors, 2.2 to the left of the room's edge at -9.
constexpr Vec2 ownerSpot{-11.2f, 2};
/// Too far from the owner for a picture to be taken before the child brings them together.
constexpr Vec2 guestSpot{-18.3f, 2};
constexpr Vec2 presentSpots[]{{-14.5f, 1.3f}, {-22.1f, 1.3f}};
constexpr Vec2 seasonalSpot{-25.4f, 1.3f};
/// The houses are drawn small, as they stand on the map.
constexpr float houseScale = 10;
constexpr int outerWallOrder = 10;

// Stands a picture on the ground line, at height 0, and puts it in the background layer. A caller
// that wants another layer must set it afterwards, as AddHouse does for the outer wall.
Ref<SpriteRenderer> AddScenery(const Ref<SceneObject>& parent, const Sprite& sprite, float x,
                               float scale, int order) {
    const auto picture =
        parent->AddChild(sprite.name(), {x, 0})->Add<SpriteRenderer>(sprite, order);
    picture->sceneObject()->SetLocalScale(scale);
    picture->SetSortingLayer(SortingLayers::background1);
    return picture;
}

void AddGarden(const Ref<SceneObject>& parent, const WorldLook& look) {
    // It goes on beyond the plot, for the widest screens.
    const Rect soil{{plot.min.x - 20, plot.min.y - 12}, {plot.max.x + 20, 0}};
    // The soil runs from (-48, -14.5) to (34, 0). The corners go round it counter-clockwise from
    // the lower left, and the collider below is made from the same rectangle, so what is drawn and
    // what is stood upon agree.
    const Vec2 corners[]{soil.min, {soil.max.x, soil.min.y}, soil.max, {soil.min.x, soil.max.y}};
    const auto ground = parent->AddChild("Ground");
    ground->SetLayer(Layers::GROUND_LAYER);
    ground->Add<TerrainRenderer>(corners, look.terrainStyle())
        ->SetSortingLayer(SortingLayers::background1);
    ground->Add<BoxCollider>(soil.size(), soil.center())->SetFriction(0.8f);

    // Deals the kinds out in turn, starting from the first at each call: with two kinds, four
    // places get 0, 1, 0, 1. The order of the places thus decides which plant stands where, and
    // `kinds` must not be empty, as the index is taken modulo its size.
    const auto plant = [&](std::span<const char* const> kinds, std::initializer_list<float> places,
                           float scale, int order) {
        std::size_t next = 0;
        for (const float x : places)
            AddScenery(parent, look.SpritePath("plants/") + kinds[next++ % kinds.size()], x, scale,
                       order);
    };
    // The orders put trees behind bushes and bushes behind flowers, all of them behind the house's
    // inside, which has order 1. Places outside -28 to 14 lie beyond the plot and fill wide
    // screens.
    plant(look.trees, {-27.5f, 13, -34, 19}, 1.5f, -4);
    plant(look.bushes, {-19.5f, 10.5f, -31}, 1, -3);
    plant(look.flowers, {-24, -16.6f, -12.4f, -10, 12.4f}, 1, -2);
    const auto ornament = parent->AddChild("Season", {11.3f, 0});
    BuildSeasonalDecoration(ornament);
}

Ref<House> AddHouse(const Ref<SceneObject>& container, const HousePlan& plan) {
    const auto root = container->AddChild("House");
    const auto house = root->Add<House>();
    house->ownerActorIndex = plan.owner;
    // For the art "dora" the two pictures are "house-dora/house/inside" and
    // "house-dora/house/outside".
    const std::string art = fmt::format("house-{}/house/", plan.art);
    AddScenery(root, art + "inside", 0, houseScale, 1);
    house->outside = AddScenery(root, art + "outside", 0, houseScale, outerWallOrder);
    // Moves the outer wall out of the background layer, where the inside stays, so that the two
    // can be drawn apart with something between them.
    house->outside->SetSortingLayer(SortingLayers::standard);
    const auto interior = root->AddChild("Interior");
    interior->SetLayer(Layers::HOUSE);
    interior->SetLocalPosition({0, 0, 1});
    // A trigger, so it registers what is in the room without blocking it. It covers 18 by 9,
    // centred on (0, 4.5).
    interior->Add<BoxCollider>(room.size(), room.center())->SetTrigger(true);
    // HouseCam uses houseOwner as soon as it starts, and BuildHouseScene sets that only after this
    // function has returned.
    root->Add<HouseCam>();
    root->Add<HouseSentenceManager>();
    root->Add<FriendshipPhotos>();
    if (Device::app().isDevelopment) AddFurnitureCatalog(root);
    return house;
}

void BuildHouseScene(const HousePlan& plan) {
    BuildFlash();
    const auto camera = CreateLevelCamera(plot);
    // Without a child the scene is already on its way to the boot scene.
    if (!SaveManager::ProfileLoaded()) return;
    SceneObject::Create("Verozero Pool")->Add<VerozeroPool>()->verozerosCallForHelp = false;

    const auto container = SceneObject::Create("LevelContainer");
    container->Add<LevelContainer>();
    const WorldLook& look = WorldLook::Of(plan.world);
    const auto background = container->AddChild(LevelContainer::backgroundName);
    AddBackdrop(background, look, {plot.min - Vec2(0, 9), plot.max});
    AddGarden(background, look);
    const auto house = AddHouse(container, plan);
    house->houseOwner = BuildVerozero(container->AddChild("Owner", ownerSpot), plan.verozeroKey);
    container->AddChild("Start", guestSpot)->Add<StartLocation>();

    const auto spots = container->AddChild("Present Spots");
    for (const Vec2 spot : presentSpots) spots->AddChild("Spot", spot);
    // Added after the spots, so that they are already its children when it is created.
    house->presentSpawner = spots->Add<PresentSpawner>();
    container->AddChild("Seasonal Presents", seasonalSpot)->Add<PresentDispenser>();
}

}  // namespace

// The table is static, so the span stays valid, as do the references that AddHouseScenes keeps.
// Key and art need not resemble the scene's name: ZadeHouse has the key "i" and the art "dovo".
std::span<const HousePlan> HousePlan::all() {
    using enum ActorIndex;
    using enum World;
    static constexpr HousePlan plans[]{
        {SceneId::DoraHouse, "DoraHouse", dora, "o", "dora", world1},
        {SceneId::ZadeHouse, "ZadeHouse", zade, "i", "dovo", world1},
        {SceneId::VuroHouse, "VuroHouse", vuro, "a", "duvu", world1},
        {SceneId::ZivuHouse, "ZivuHouse", zivu, "e", "zivu", world2},
        {SceneId::ZedorHouse, "ZedorHouse", zedor, "u", "zedor", world2},
        {SceneId::ZevoHouse, "ZevoHouse", zevo, "y", "zevo", world3},
        {SceneId::ZuruDizoZavoHouse, "ZuruDizoZavoHouse", zuru, "$", "trio", world3},
    };
    return plans;
}

void AddHouseScenes(const std::function<void()>& buildInterface) {
    // The builder runs long after this function has returned, so it holds its own copy of
    // `buildInterface`; the plan can be held by reference because it lives in the static table.
    for (const HousePlan& plan : HousePlan::all())
        Scenes::Add(static_cast<int>(plan.scene), plan.sceneName, [&plan, buildInterface] {
            buildInterface();
            BuildHouseScene(plan);
        });
}
