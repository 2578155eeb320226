/*
 * Registers the props as level pieces and builds each from sprites, colliders, sounds and
 * behaviours. The small helpers keep the parts alike: they place sprites relative to a common
 * sorting order, load sounds from one folder and set up sensors. A builder puts the objects
 * together and connects them; from then on the behaviours and the subscribed events run the prop.
 * The standing props have a fixed size, while rain and guide dots take their shape from the
 * level's source.
 */
#include "game/obstacles/props/prop_pieces.h"

#include "game/foundation/layers.h"
#include "game/level/file/level_piece.h"
#include "game/level/spawners/letter_shower.h"
#include "game/obstacles/props/dressing.h"
#include "game/obstacles/props/sensors.h"
#include "game/obstacles/props/space_letter_cannon.h"
#include "game/obstacles/props/space_toys.h"
#include "game/obstacles/props/spring_object.h"
#include "game/obstacles/props/stretchy_line.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/joints.h"
#include "platform/render/particles/particle_system.h"
#include "platform/render/shapes/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/widgets/theme.h"

namespace {

/// Props lie between the ground and the loose things.
constexpr int propOrder = -12;
constexpr Color steel = Color::Rgb(0x8E9AAD);

// The order is relative to propOrder, so 3 means -9. The name is both the child's and the
// drawing's.
Ref<SpriteRenderer> AddPart(const Ref<SceneObject>& parent, const std::string& name, int order,
                            Vec2 position = {}) {
    return parent->AddChild(name, position)
        ->Add<SpriteRenderer>("creatures/props/" + name, propOrder + order);
}

Ref<AudioSource> AddSound(const Ref<SceneObject>& object, const std::string& name) {
    return object->Add<AudioSource>(AudioClip::Load("Sounds/" + name));
}

/// A trigger that no finger picks.
Ref<MotionSensor> AddSensor(const Ref<SceneObject>& object, Vec2 size, LayerMask layers) {
    // This changes the layer of the whole object, so a prop that must also be touched needs its
    // sensor on a child.
    object->SetLayer(Layers::IGNORE_RAYCAST);
    // The box is raised by half its height to stand on the object's origin. A height of 4.6 puts
    // its centre at 2.3.
    object->Add<BoxCollider>(size, Vec2(0, size.y / 2))->SetTrigger(true);
    const auto sensor = object->Add<MotionSensor>();
    sensor->layermask = layers;
    return sensor;
}

void BuildCannon(const Ref<SceneObject>& root) {
    constexpr float range = 9;
    constexpr Vec2 pivot{0, 1.7f};
    root->SetLayer(Layers::IGNORE_RAYCAST);
    root->AddChild("Letters");
    // The range is measured from the pivot that the turret turns about, not from the foot of the
    // stand.
    root->Add<CircleCollider>(range, pivot)->SetTrigger(true);
    AddPart(root, "cannon-stand", 3);

    const auto cannon = root->Add<SpaceLetterCannon>();
    const auto turret = cannon->cannonBody = AddPart(root, "turret", 2, pivot)->sceneObject();
    turret->SetLocalAngle(125);
    AddPart(turret, "barrel-inner", 0);
    cannon->cannonBarrelOuter = AddPart(turret, "barrel-outer", 1)->sceneObject();
    cannon->barrelFirePosition = {-0.45f, 0};
    // Both lists run in the same order: first the light on the turret, then the bar on the stand.
    cannon->cannonLEDOn = {AddPart(turret, "light", 4), AddPart(root, "light-bar", 4, {0, 0.38f})};
    cannon->cannonLEDOff = {"creatures/props/light-off", "creatures/props/light-bar-off"};

    // A child of the turret, so that the letters' cannon and the puffs turn with the barrel.
    const auto mouth = cannon->turretMouth = turret->AddChild("Mouth", {2.5f, 0});
    cannon->letterCannon = mouth->Add<LetterCannon>();
    // With a rate of 0 no puffs come by themselves.
    cannon->muzzleFX =
        mouth->Add<ParticleSystem>(ParticleSettings{.sprite = "level/effects/puff",
                                                    .rate = 0,
                                                    .lifetime = 0.45f,
                                                    .speed = {2, 5},
                                                    .direction = {-50, 50},
                                                    .size = {0.8f, 1.3f},
                                                    .colors = {Theme::sunny, Theme::paper},
                                                    .drag = 3});
}

void BuildSpringToy(const Ref<SceneObject>& root) {
    constexpr float boxHeight = 1.3f;
    constexpr float springLength = 2.3f;
    AddPart(root, "toy-box", 2);
    // The head rests at 1.3 + 2.3 = 3.6, one spring's length above the box.
    const auto head = AddPart(root, "toy-head", 1, {0, boxHeight + springLength})->sceneObject();
    head->SetLayer(Layers::COLLIDE_AND_TOUCH);
    head->Add<CircleCollider>(0.95f);
    // It falls upwards, and so stands on its spring.
    const auto body = head->Add<Body>();
    body->SetMass(0.3f);
    body->SetGravityScale(-4);
    body->SetDrag(1.2f);
    body->SetRotationFrozen(true);
    const auto spring = head->Add<SpringJoint>();
    spring->SetFrequency(2);
    head->Add<SpringObject>()->springDragFrequency = 0.4f;
    head->Add<TouchableObject>()->onTouch.Subscribe(AddSound(head, "ToyBoing"), &AudioSource::Play);

    // Back down by the spring's length, so the coil's foot is at 1.3, on top of the box. The line
    // is given the head's body and spring.
    const auto coil = head->AddChild("Coil", {0, -springLength});
    coil->Add<LineRenderer>(1, steel)->sortingOrder = propOrder;
    const auto line = coil->Add<StretchyLine>();
    line->zigzag = true;
    line->maxAmplitude = 0.8f;
    line->maxDistance = 10;
    line->scale = 0.4f;
    line->connectedBody = body;
    line->spring = spring;
}

void BuildWebCam(const Ref<SceneObject>& root) {
    AddPart(root, "cam-foot", 1);
    const auto base = root->AddChild("Base", {0, 0.6f});
    const auto cam = base->Add<SpaceWebCam>();
    cam->cable = base->Add<LineRenderer>(0.24f, steel);
    cam->cable->sortingOrder = propOrder;
    cam->eye = AddPart(base, "cam-eye", 3, {0, 2})->sceneObject();
    // The mount is a child of the eye and so follows its turns.
    cam->attachmentPointPivot = AddPart(cam->eye, "cam-mount", 2)->sceneObject();
    cam->speed = 0.3f;
    cam->sound = AddSound(base, "WebCamWhirr");
    // The whirr loops from activation on, but at volume 0. It is heard as soon as its volume is
    // raised, without having to be started.
    cam->sound->SetLoop(true);
    cam->sound->SetVolume(0);
    cam->sound->playOnActivation = true;
}

void BuildXRayScreen(const Ref<SceneObject>& root) {
    constexpr float restingGlow = 0.35f;
    constexpr float fadeSeconds = 0.5f;
    const auto glass = AddPart(root, "xray-glass", 0);
    glass->SetAlpha(restingGlow);
    // The glass and its frame move to the foreground layer together, so that things passing by are
    // seen through the glass. Their orders still put the frame over it.
    for (const auto& part : {glass, AddPart(root, "xray-frame", 1)})
        part->SetSortingLayer(SortingLayers::foreground);

    const auto sensor = AddSensor(
        root, {5, 4.6f}, LayerMask::Of(Layers::PLAYER_LAYER, Layers::PHYSICS_OBJECT, Layers::WORD));
    // The lambdas hold copies, because the local variables are gone by the time the sensor calls
    // them.
    sensor->onMotionStart.Subscribe(glass, [=] { Tween::Fade(glass, 1, fadeSeconds); });
    sensor->onMotionEnd.Subscribe(glass, [=] { Tween::Fade(glass, restingGlow, fadeSeconds); });
    const auto hum = root->Add<XRayScreen>()->source = AddSound(root, "XRayHum");
    hum->SetLoop(true);
}

/// A flower that rings when a finger or a Verozero brushes it.
void BuildBell(const Ref<SceneObject>& root) {
    const auto flower = AddPart(root, "bell", 0)->sceneObject();
    const auto sway = flower->Add<SwayPropertySetter>();
    sway->swaySpeed = 1.6f;
    sway->stiffness = 2;
    // One reaction for both finger and Verozero. It captures by value, since it outlives this
    // function.
    const auto ring = [flower, chime = AddSound(root, "BellFlower")] {
        chime->Play();
        // Brings a running swing to its end first. Otherwise a second ring would start from a
        // tilted flower, and the tilt could stay.
        Tween::CompleteAll(flower);
        Tween::PunchRotation(flower, {0, 0, 14}, 1, {.vibrato = 6});
    };
    root->Add<CircleCollider>(1.1f, Vec2(0, 2))->SetTrigger(true);
    root->Add<TouchableObject>()->onTouch.Subscribe(flower, ring);
    // The sensor has a child of its own, because AddSensor would take the root off the layers that
    // a finger can pick.
    AddSensor(root->AddChild("Sensor"), {1.5f, 3}, LayerMask::Of(Layers::PLAYER_LAYER))
        ->onMotionStart.Subscribe(flower, ring);
}

void BuildRain(const LevelPiece& piece) {
    constexpr float speed = 16;
    constexpr float dropsPerUnit = 4;
    const Vec2 size = piece.source.size;
    // Without a width no drops would be made, and without a height their lifetime would be 0.
    if (size.x * size.y <= 0) piece.source.Fail("it must be a rectangle");
    // The drops start along the top edge and live for height / speed. In a rectangle 8 high that
    // is 0.5 seconds: the slowest fall exactly 8, the fastest 9.2. A width of 10 makes 40 drops a
    // second.
    const auto cloud = piece.object->AddChild("Cloud", {0, size.y / 2});
    // Behind the ground, which swallows the drops.
    cloud
        ->Add<ParticleSystem>(
            ParticleSettings{.sprite = "creatures/props/raindrop",
                             .prewarm = true,
                             .rate = dropsPerUnit * size.x,
                             .maxParticles = 2000,
                             .shapeSize = {size.x, 0},
                             .lifetime = size.y / speed,
                             .speed = {speed, speed * 1.15f},
                             .direction = -90,
                             .size = {0.12f, 0.2f},
                             .alphaOverLife = {{0, 0}, {0.1f, 1}, {0.9f, 1}, {1, 0}}})
        ->SetSortingLayer(SortingLayers::background1);
    // The source gets no clip here. WeatherEffect looks for particles and source on its own object
    // and sets the clip itself, so all three belong on the cloud.
    cloud->Add<AudioSource>()->SetLoop(true);
    const auto weather = cloud->Add<WeatherEffect>();
    weather->effectState = EffectState::Rain;
    // The list goes by state, and Rain is 0, so its clip has to come first.
    weather->weatherEffectAudioClips = {AudioClip::Load("Sounds/RainLoop")};
    weather->soundFXsVolume = 0.7f;
}

void BuildGuideDots(const LevelPiece& piece) {
    if (piece.source.points.empty()) piece.source.Fail("it must be a polyline");
    // Each dot has its own animation, and with it its own random offset.
    for (const Vec2 point : piece.source.points)
        AddPart(piece.object, "guide-dot", 0, point)->sceneObject()->Add<GuideDotAnimation>();
}

}  // namespace

void AddPropPieces() {
    LevelPieces::AddStanding("Cannon", BuildCannon, {4, 4});
    LevelPieces::AddStanding("SpringToy", BuildSpringToy, {3, 5});
    LevelPieces::AddStanding("WebCam", BuildWebCam, {3, 4});
    LevelPieces::AddStanding("XRayScreen", BuildXRayScreen, {6, 5});
    LevelPieces::AddStanding("Bell", BuildBell, {2, 3});
    // These two builders take the LevelPiece itself, because they read its size or points and can
    // refuse it.
    LevelPieces::Add("Rain", BuildRain);
    LevelPieces::Add("GuideDots", BuildGuideDots);
}
