/*
 * Builds the title scene and runs its music and logo by touch. BuildEscapeScene makes the glade,
 * the cage, the straw and the logo, and hands IntroControl the objects that it directs. Four
 * looping tunes play from the start, and the touch handlers only change their volumes. The first
 * touch on the cage sets cageTouched_, which sends the logo away and lets touches on the Verozero
 * count. Showing the map disables the control, fades the tunes and then destroys its object.
 */
#include "game/flow/escape/intro_control.h"

#include "game/flow/hints/helping_hand_manager.h"
#include "game/flow/interface/shared_interface.h"
#include "game/foundation/camera/screen_fitting.h"
#include "game/foundation/scene_furniture.h"
#include "game/level/builder/level_container.h"
#include "game/level/file/scenery.h"
#include "game/level/file/world_look.h"
#include "game/level/goal/straw.h"
#include "game/level/goal/title_screen_straw.h"
#include "game/level/pawn/dragable_pawn.h"
#include "game/level/verozero/verozero.h"
#include "game/level/verozero/verozero_pool.h"
#include "game/obstacles/traps/cage_intro.h"
#include "platform/async/delayed_call.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/camera/camera_controller.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/shapes/terrain_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween_animation.h"

namespace {

constexpr float pianoVolume = 0.2f, stringsVolume = 0.15f, bassVolume = 0.2f;
constexpr float mixSeconds = 0.1f, leaveSeconds = 1;
const Rect bounds{{-14, -7}, {14, 8}};
constexpr float groundLevel = -4.6f;

Ref<SpriteRenderer> AddPicture(const Ref<SceneObject>& parent, const std::string& sprite,
                               Vec2 position, float scale = 1) {
    const auto object = parent->AddChild(sprite, position);
    object->SetLocalScale(scale);
    // childCount already includes the new child, so the orders run 1, 2, 3 and later pictures lie
    // over earlier ones.
    const auto picture = object->Add<SpriteRenderer>(sprite, parent->childCount());
    picture->SetSortingLayer(SortingLayers::background1);
    return picture;
}

// Swells to the given multiple of the scale that the object has when the tween is made, and back,
// without end. The object's own scale must be set first: the indicator at 0.62 swells by 1.2 to
// 0.744.
void Breathe(const Ref<SceneObject>& object, float scale, float seconds) {
    object->Add<TweenAnimation>([=](Ref<SceneObject> self) {
        return Tween::Scale(self, self->localScale() * scale, seconds)
            .SetEase(Ease::InOutSine)
            .SetLoops(Tween::forever, Tween::Loop::Yoyo);
    });
}

void AddCamera() {
    const auto camera = BuildGameCamera(Theme::paper);
    // The whole page is to be seen, however small the screen.
    camera->Get<ScaleByScreenPhysicalSize>()->DestroyComponentNow();
    camera->orthographicSize = levelCameraSize;
    camera->sceneObject()->Add<CameraAspectScaler>();
    const auto controller = camera->Get<CameraController>();
    controller->followVertical = false;
    controller->limits = {bounds.min.x, bounds.max.x, bounds.min.y, bounds.max.y};
}

void AddGlade(const Ref<SceneObject>& container) {
    const WorldLook& look = WorldLook::Of(World::world1);
    const auto background = container->AddChild(LevelContainer::backgroundName);
    AddBackdrop(background, look, bounds);

    const auto ground = container->AddChild("Ground");
    ground->SetLayer(Layers::GROUND_LAYER);
    // The ground is level from x = -11 to 12 and rises towards both ends, which lie at 24, well
    // outside the bounds at 14.
    const std::vector<Vec2> outline{{-24, -10},        {24, -10},          {24, -3.6f},
                                    {12, groundLevel}, {-11, groundLevel}, {-24, -3.4f}};
    ground->Add<PolygonCollider>(
        ground->Add<TerrainRenderer>(outline, look.terrainStyle())->outline());

    const auto plants = background->AddChild("Plants");
    const std::tuple<const char*, float, float> growing[]{
        {"fir", -14.5f, 1.3f},  {"tree", -10.2f, 1.5f}, {"tree", 13.2f, 1.4f}, {"bush", 11, 1},
        {"mushroom", -3.6f, 1}, {"daisy", -2.4f, 1},    {"fern", 2, 1},        {"poppy", 3.2f, 1}};
    for (const auto& [plant, x, scale] : growing)
        AddPicture(plants, fmt::format("forest/plants/{}", plant), {x, groundLevel - 0.1f}, scale);

    const auto troll = AddPicture(plants, "troll/parts/body", {-6.6f, groundLevel})->sceneObject();
    for (const char* part : {"troll/parts/arms-down", "troll/parts/face-asleep"})
        AddPicture(troll, part, {})->sortingOrder += plants->childCount();
    Breathe(troll, 1.03f, 1.8f);
}

}  // namespace

// The cage and the hand manager's instance are used untested, so both must be there before this
// starts.
void IntroControl::OnStart() {
    Mix(Piano, pianoVolume);
    Tumo::Obsolete::HelpingHand::HelpingHandManager::instance->SetTitleScreenTargets(
        introCage->padlock, introCage->verozeroToTrap->sceneObject());
}

void IntroControl::OnEnable() {
    Touches::onTouchStart.Subscribe(this, &IntroControl::OnTouchStart);
    Touches::onTouchUp.Subscribe(this, &IntroControl::OnTouchUp);
    UIManager::On_ShowMap.Subscribe(this, &IntroControl::OnShowMap);
}

void IntroControl::OnDisable() {
    Touches::onTouchStart.Unsubscribe(this);
    Touches::onTouchUp.Unsubscribe(this);
    UIManager::On_ShowMap.Unsubscribe(this);
}

void IntroControl::OnTouchStart(const Touch& touch) {
    // Until the cage has been touched IsOnVerozero gives false, so the first touch on the cage
    // reaches the branch below, and the harp cannot sound before it.
    if (IsOnVerozero(touch)) {
        Mix(Harp, 1);
        Mix(Strings, 0);
    } else if (!cageTouched_ && touch.pickedObject &&
               touch.pickedObject->IsWithin(introCage->sceneObject())) {
        // Stays set, so the logo leaves and the indicator appears only once.
        cageTouched_ = true;
        Mix(Strings, stringsVolume);
        Tween::Scale(tumoLogo->sceneObject(), 2, 1);
        Tween::Fade(tumoLogo, 0, 1);
        verozeroIndicator->SetActive(true);
    }
}

void IntroControl::OnTouchUp(const Touch& touch) {
    if (!IsOnVerozero(touch)) return;
    Mix(Harp, 0);
    Mix(Strings, stringsVolume);
}

void IntroControl::OnShowMap() {
    // Disabling comes first: it unsubscribes the touches, so no later touch can start a Mix
    // against the fade to silence.
    SetEnabled(false);
    for (const auto& source : sources) Tween::Volume(source, 0, leaveSeconds);
    // The object carries the audio sources, so it has to outlast their fade.
    CallAfterRealTime(this, leaveSeconds, [this] { sceneObject()->Destroy(); });
}

bool IntroControl::IsOnVerozero(const Touch& touch) const {
    return cageTouched_ && touch.pickedObject &&
           touch.pickedObject->IsWithin(introCage->verozeroToTrap->sceneObject());
}

void IntroControl::Mix(Layer layer, float volume) {
    Tween::Volume(sources[layer], volume, mixSeconds);
}

void BuildEscapeScene() {
    BuildSharedInterface();
    AddCamera();
    SceneObject::Create("Verozero Pool")->Add<VerozeroPool>();
    const auto container = SceneObject::Create("LevelContainer");
    container->Add<LevelContainer>();
    AddGlade(container);
    container->AddChild("Start", {0, -2})->Add<StartLocation>();
    const auto straw = container->AddChild("Straw", {5.4f, -2.6f});
    BuildStraw(straw);
    straw->Add<TitleScreenStraw>();

    const auto control = SceneObject::Create("IntroControl")->Add<IntroControl>();
    control->introCage = BuildIntroCage(container->AddChild("Cage", {0, -0.2f}));
    control->tumoLogo = AddPicture(container, "logo/letters/whole", {0, 4.9f}, 1.35f);
    control->tumoLogo->SetSortingLayer(SortingLayers::ui);

    // The indicator hangs on the Verozero and moves along with it, so the cage has to be built
    // before.
    const auto& verozero = control->introCage->verozeroToTrap->sceneObject();
    control->verozeroIndicator = AddPicture(verozero, "hud/gauge", {}, 0.62f)->sceneObject();
    Breathe(control->verozeroIndicator, 1.2f, 0.5f);
    control->verozeroIndicator->SetActive(false);

    // In the order of the enum Layer, which also indexes the sources.
    const char* tunes[IntroControl::LayerCount] = {"Piano", "Strings", "Bass", "Harp"};
    for (int layer = 0; layer < IntroControl::LayerCount; layer++) {
        const auto source = control->sceneObject()->Add<AudioSource>(
            AudioClip::Load(fmt::format("Sounds/Music/Escape/{}", tunes[layer])));
        // All four tunes start with the scene and loop, silent but for the bass. Mix later changes
        // only a volume, so no tune has to be started in the middle of the others.
        source->playOnActivation = true;
        source->SetLoop(true);
        source->SetVolume(layer == IntroControl::Bass ? bassVolume : 0);
        control->sources[layer] = source;
    }
}
