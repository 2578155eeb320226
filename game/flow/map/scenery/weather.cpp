/*
 * Drifts tappable clouds across the top of the map and lays snow, rain and lightning over it.
 * AddClouds has to run first, because AddWeather takes the cloud layer that it returns. The layer
 * fills itself with clouds; each one moves itself, and has the layer redo the drawing order
 * whenever it begins a new crossing. When the weather starts, it picks snow, a storm or neither. A
 * storm darkens the overlay, turns on the rain and marks the clouds, and from then on a tapped
 * cloud shows its bolt and flashes that same overlay through WeatherHandler::instance.
 */
#include "game/flow/map/scenery/weather.h"

#include <algorithm>

#include "game/content/audio/audio_clip_manager.h"
#include "game/flow/map/map_pictures.h"
#include "game/foundation/time/seasons.h"
#include "game/save/save_manager.h"
#include "platform/core/random.h"
#include "platform/scene/template.h"
#include "platform/tween/tween.h"
#include "platform/ui/graphics/ui_particles.h"
#include "platform/ui/widgets/widgets.h"

namespace {

constexpr int minSkies = 4, maxSkies = 9;
constexpr float minCloudSize = 0.8f, maxFirstCloudSize = 1.1f, maxCloudSize = 1.6f;
constexpr float hurry = 15;
constexpr float flashSeconds = 0.1f;
constexpr const char* punchId = "MCDPS";
constexpr Color stormCloudColor = Color::Rgb(0x646464), darkColor = Color::black.WithAlpha(0.4f);
constexpr int starsWithoutStorms = 24;
/// Short enough for a flake to melt before it leaves the snowy island that it is born over.
constexpr float snowSeconds = 4;
constexpr float stormChance = 0.04f, halloweenStormChance = 0.1f;

// Builds one cloud for the template in MapCloudAnimation. The bolt is added before the picture, so
// it lies behind the cloud.
void BuildCloud(const Ref<SceneObject>& root) {
    const Sprite sprite = Random::Value() < 0.5f ? "map/things/cloud-1" : "map/things/cloud-2";
    SetPlace(root, Place::At(Anchors::bottomLeft, sprite.size()));
    const auto cloud = root->Add<MoveCloud>();
    MakeMapButton(root, sprite.size())->onClick.Subscribe(cloud, &MoveCloud::OnClick);
    cloud->lightningBolt = AddPicture(root, "Bolt", "map/things/bolt")->sceneObject();
    cloud->lightningBolt->SetActive(false);
    cloud->image = AddPicture(root, "Picture", sprite);
}

/// They are born all over the area and fade in and out on their way.
Ref<SceneObject> AddFall(const Ref<SceneObject>& parent, std::string name, ParticleSettings fall,
                         Rect area) {
    fall.prewarm = true;
    fall.shapeSize = area.size();
    // A flake that lives 4 seconds fades in over its first 0.8 and out over its last 0.8, so it
    // does not pop up or vanish in mid-air.
    fall.alphaOverLife = {{0, 0}, {0.2f, 0.85f}, {0.8f, 0.85f}, {1, 0}};
    const auto object = AddParticles(parent, std::move(name), fall, area.center())->sceneObject();
    object->SetActive(false);
    return object;
}

}  // namespace

void MoveCloud::InitAndStart(float speed) {
    speed_ = speed;
    ResetCloud(maxFirstCloudSize);
}

// Puts the cloud out of sight on the left, its own width and 200 to 800 units more, at a random
// height within the parent. The new height can change which cloud should cover which, so the layer
// sorts again. Setting the time scale back to 1 ends the hurry of a tap.
void MoveCloud::ResetCloud(float maxSize) {
    const auto rect = Get<UiRect>();
    rect->SetAnchoredPosition({-rect->width() - Random::Range(200.f, 800.f),
                               Random::Range(0.f, rect->parent()->height() - rect->height())});
    sceneObject()->SetLocalScale(Random::Range(minCloudSize, maxSize));
    sceneObject()->GetInParents<MapCloudAnimation>()->SortActiveSkies();
    localTimeScale_ = 1;
}

void MoveCloud::OnUpdate() {
    const auto rect = Get<UiRect>();
    const Vec2 step{speed_ * localTimeScale_ * Time::deltaTime(), 0};
    rect->SetAnchoredPosition(rect->anchoredPosition() + step);
    if (rect->anchoredPosition().x > rect->parent()->width() + rect->width())
        ResetCloud(maxCloudSize);
}

void MoveCloud::BeStormy() {
    stormy_ = true;
    image->SetColor(stormCloudColor);
}

void MoveCloud::OnClick() {
    localTimeScale_ = hurry;
    // The clouds share this id. Finishing a running punch first brings its picture back to its
    // proper size; otherwise a quick second tap would start from a swollen one. The punch moves
    // the picture alone, since the root's scale holds the cloud's random size.
    Tween::CompleteAll(punchId);
    Tween::PunchScale(image->sceneObject(), {0.2f, 0.2f, 0}, 0.3f)
        .SetEase(Ease::InOutQuad)
        .SetId(punchId);
    AudioClipManager::Play(stormy_ ? Sounds::Map_Taps_Cloud_Thunder : Sounds::Map_Taps_Cloud);
    if (stormy_) StartRoutine(LightningFlash());
}

Routine MoveCloud::LightningFlash() {
    lightningBolt->SetActive(true);
    WeatherHandler::instance->ShowThunderFlash(flashSeconds);
    co_await Seconds(flashSeconds);
    lightningBolt->SetActive(false);
}

void MapCloudAnimation::OnCreate() {
    if (SaveManager::currentProfile()->game.starsEarned == 0) return;
    const float speed = Random::Range(35.f, 65.f);
    const Template cloud("Cloud", BuildCloud);
    // The limit is drawn anew on each pass, so big counts are rare: the loop is sure to reach 4,
    // goes on only while the draw beats the present count, and ends at 9 at the latest.
    while (std::ssize(activeSkies_) < Random::Range(minSkies, maxSkies + 1)) {
        activeSkies_.push_back(cloud.Instantiate(sceneObject())->Get<MoveCloud>());
        // Starting a cloud sorts activeSkies_, which may move its elements about. The copied Ref
        // keeps hold of this cloud meanwhile.
        Ref(activeSkies_.back())->InitAndStart(speed);
    }
}

void MapCloudAnimation::SetStormClouds() {
    for (const auto& cloud : activeSkies_) cloud->BeStormy();
}

void MapCloudAnimation::SortActiveSkies() {
    // The highest cloud comes first. Moving each to the end in turn leaves the lowest as the last
    // sibling, drawn on top.
    std::ranges::stable_sort(activeSkies_, std::greater(), [](const Ref<MoveCloud>& cloud) {
        return cloud->sceneObject()->localPosition().y;
    });
    for (const auto& cloud : activeSkies_) cloud->sceneObject()->SetAsLastSibling();
}

// Needs the emitters, clouds and overlay that AddWeather assigns after adding this component, so
// the choice cannot be made in OnCreate. Winter returns early and so has no storms.
void WeatherHandler::OnStart() {
    const Season season = SeasonalManager::WhatSeasonIsIt();
    if (season == Season::Winter) return snowEmitter->SetActive(true);
    const float chance = season == Season::Halloween ? halloweenStormChance : stormChance;
    // The first storm can come with the 25th star.
    if (SaveManager::currentProfile()->game.starsEarned > starsWithoutStorms &&
        Random::Value() <= chance)
        SetStormyWeather();
}

void WeatherHandler::SetStormyWeather() {
    isDark_ = true;
    clouds->SetStormClouds();
    overlayImage->SetColor(darkColor);
    rainEmitter->SetActive(true);
}

void WeatherHandler::ShowThunderFlash(float duration) {
    // Jumps to white and fades back to the colour that the overlay rests at, which a storm has
    // changed from clear to dark.
    Tween::Tint(overlayImage, isDark_ ? darkColor : Color::clear, duration).From(Color::white);
}

Ref<MapCloudAnimation> AddClouds(const Ref<SceneObject>& canvas) {
    return AddRect(canvas, "Clouds", Place::Between({0, 0.66f}, {1, 1.06f}))
        ->sceneObject()
        ->Add<MapCloudAnimation>();
}

void AddWeather(const Ref<SceneObject>& canvas, Ref<MapCloudAnimation> clouds, Rect snowArea) {
    // Rain falls all over the widest and the tallest screen.
    const Rect everywhere = Rect::FromCenter({}, {1900, 1200});
    // It covers the whole canvas, so it must not be pickable, or it would catch the taps meant for
    // the map.
    const auto overlay =
        AddImage(canvas, "Weather", Place::Fill(), {.color = Color::clear, .pickable = false});
    const Ref<SceneObject>& root = overlay->sceneObject();
    const auto weather = root->Add<WeatherHandler>();
    weather->overlayImage = overlay;
    weather->clouds = std::move(clouds);
    weather->rainEmitter = AddFall(root, "Rain",
                                   {.sprite = "map/things/raindrop",
                                    .rate = 400,
                                    .lifetime = 0.6f,
                                    .speed = {600, 800},
                                    .direction = 258,
                                    .size = {20, 34},
                                    .faceVelocity = true},
                                   everywhere);
    weather->snowEmitter = AddFall(root, "Snow",
                                   {.sprite = "basic/shapes/circle",
                                    .rate = 50,
                                    .lifetime = snowSeconds,
                                    .speed = {30, 60},
                                    .direction = {262, 278},
                                    .size = {4, 10},
                                    .flutter = 20},
                                   snowArea);
}
