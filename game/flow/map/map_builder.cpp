/*
 * Builds the map's object tree from code and from the positions in the tiled layout. AddMap first
 * puts the managers on an active root, then fills an inactive view beneath it, and hands the
 * managers references to the parts they work with: nodes, word places, templates and layers. The
 * order of the calls carries meaning, as it sets what is drawn over what, and the troll has to
 * exist before the locks and the trophy that refer to him. Positions and order in the layout also
 * decide the numbering of nodes and locks.
 */
#include "game/flow/map/map_builder.h"

#include <optional>

#include <fmt/format.h>

#include "game/books/jigsaw/jigsaw_canvas.h"
#include "game/books/progress/star_progress_bar.h"
#include "game/flow/levels/level_manager.h"
#include "game/flow/map/house_button.h"
#include "game/flow/map/landmarks/map_troll.h"
#include "game/flow/map/landmarks/season_lock.h"
#include "game/flow/map/landmarks/settings_button.h"
#include "game/flow/map/landmarks/trophy.h"
#include "game/flow/map/map_manager.h"
#include "game/flow/map/map_pictures.h"
#include "game/flow/map/map_supervisor.h"
#include "game/flow/map/pawns/map_pawn.h"
#include "game/flow/map/scenery/eagle_screech.h"
#include "game/flow/map/scenery/map_picture.h"
#include "game/flow/map/scenery/weather.h"
#include "game/flow/map/words/map_word_button.h"
#include "game/flow/map/words/map_word_manager.h"
#include "game/flow/missions/mission_manager.h"
#include "game/flow/missions/mission_templates.h"
#include "game/save/missing_word_detector.h"
#include "platform/core/error.h"
#include "platform/render/camera.h"
#include "platform/scene/resources.h"
#include "platform/scene/tiled_map.h"
#include "platform/ui/widgets/widgets.h"

namespace {

/// Over a level's camera, and under that of the effects.
constexpr float cameraDepth = 5;

/// Calls for each of the layout's objects of a type, with its name and its position on the map.
void ForEach(const TiledMap& layout, std::string_view type, const auto& add) {
    for (const TiledObject& object : layout.objects) {
        if (object.type == type) add(object.name, PositionOnMap(object));
    }
}

Ref<SceneObject> AddCanvas(const Ref<SceneObject>& view) {
    const auto eye = view->AddChild("Map Camera");
    eye->SetLocalPosition(Vec3(0, 0, -10));
    const auto camera = eye->Add<Camera>();
    camera->depth = cameraDepth;
    // An empty mask: no layer of the scene is drawn by this camera, which serves the canvas bound
    // to it.
    camera->cullingMask = ~LayerMask::All();
    camera->backgroundColor = Theme::teal;
    return MakeCanvas(view->AddChild("Map Canvas"), {.camera = camera})->sceneObject();
}

// MapManager finds a world's group by its position among the children and a node by its position
// in the group, and saved missions store that node index. Changing the order of the worlds here,
// or of a world's nodes in the layout, would therefore move saved missions to other places.
Ref<SceneObject> AddNodes(const Ref<SceneObject>& canvas, const TiledMap& layout) {
    const auto nodes = AddSpot(canvas, "Nodes");
    for (const std::string world : {"world1", "world2", "world3"}) {
        const auto group = AddSpot(nodes, world);
        ForEach(layout, "Node", [&](const std::string& name, Vec2 at) {
            // A node object in the layout carries the name of its world, so several share a name.
            // The number comes from the count before adding: the first of a group is Node 0.
            if (name == world)
                AddSpot(group, fmt::format("Node {}", group->childCount()), at)->Add<MapNode>();
        });
    }
    return nodes;
}

void AddWordPlaces(MapWordManager& words, const Ref<SceneObject>& canvas, const TiledMap& layout) {
    const auto places = AddSpot(canvas, "Word Places");
    ForEach(layout, "WordPlace", [&](const std::string&, Vec2 at) {
        const auto place = AddSpot(places, fmt::format("Place {}", places->childCount()), at);
        words.nodes.push_back(place->Add<WordButtonNode>());
        words.nodes.back()->wave = AddPicture(place, "Waves", "map/things/ripple", {0, -33});
        // The waves are there from the start but invisible; whoever uses the place raises the
        // alpha.
        words.nodes.back()->wave->SetAlpha(0);
    });
}

}  // namespace

Ref<SceneObject> AddMap() {
    AddLevelManager();
    SceneObject::Create("MissionManager")->Add<MissionManager>();

    const auto root = SceneObject::Create("Map");
    // Words first: the solved ones must be gone before the room for missions is measured.
    const auto words = root->Add<MapWordManager>();
    const auto map = root->Add<MapManager>();
    root->Add<MapSupervisor>();
    root->Add<MissingWordDetector>();
    words->mapWordButtonTemplate = Template("Word", BuildMapWordButton);
    map->missionTemplate = Template("Pipe", BuildMissionPipe);
    map->bonusMissionTemplate = Template("Rocket", BuildMissionRocket);

    const auto view = root->AddChild("View");
    view->SetActive(false);
    view->Add<SpawnJigsawCanvas>();
    const auto canvas = AddCanvas(view);
    const TiledMap layout = LoadMapLayout();

    // From back to front.
    map->pictureParent = AddRect(canvas, "Picture")->sceneObject();
    const auto clouds = AddClouds(canvas);
    // Filled by the next line and then passed on to the locks and the trophy, which call him
    // without a test, so the layout needs a Troll object ahead of them. With several, the last
    // would be used.
    Ref<MapTroll> troll;
    ForEach(layout, "Troll", [&](const std::string&, Vec2 at) { troll = AddMapTroll(canvas, at); });
    int chapterIndex = 0;
    // Raised before use, so the first lock in the layout guards chapter 1, counted from 0; the
    // first chapter has no lock. The locks must stand in the layout in the order of their
    // chapters.
    ForEach(layout, "SeasonLock",
            [&](const std::string&, Vec2 at) { AddSeasonLock(canvas, at, ++chapterIndex, troll); });
    const auto houses = AddSpot(canvas, "Houses");
    ForEach(layout, "House",
            [&](const std::string& name, Vec2 at) { AddHouseButton(houses, name, at); });
    houses->Add<MapHouseManager>();
    map->nodeChild = AddNodes(canvas, layout);
    AddWordPlaces(*words, canvas, layout);
    AddSpot(canvas, "Pawns")->Add<MapPawnManager>();
    std::optional<Rect> snow;
    for (const TiledObject& object : layout.objects) {
        // The layout gives the size in units, while the map works in pixels, hence the factor. If
        // there are several areas, the last one counts.
        if (object.type == "Snow")
            snow = Rect::FromCenter(PositionOnMap(object), object.size * TiledMap::pixelsPerUnit);
    }
    // The weather cannot be built without this area, so a layout that lacks it stops the building
    // here with a clear message.
    if (!snow) throw Error("The map has no area of snow");
    AddWeather(canvas, clouds, *snow);
    map->starProgressCounter = AddRect(canvas, "Star Progress", Place::Top({}, 12))->sceneObject();
    map->starProgressCounter->Add<StarProgressBarUI>();
    AddSettingsButton(canvas, view);
    // Words and flights share this layer. It comes after the houses, nodes and pawns, so whatever
    // flies passes over them, while the trophy, added later, still lies on top.
    words->temporaryButtonParent = map->flightLayer = AddSpot(canvas, "Flights");
    ForEach(layout, "Trophy", [&](const std::string&, Vec2 at) { AddTrophy(canvas, at, troll); });
    return root;
}

// Registers builders by name, so that the picture and the eagle are built on demand; MapManager
// loads the picture again each time it has let the old one go.
void AddMapResources() {
    Resources::AddTemplate(MapManager::pictureResource, BuildMapPicture);
    Resources::AddTemplate(RandomEagleScreech::resource, RandomEagleScreech::BuildEagle);
}
