/*
 * Puts together the draggable characters in code. A table of breeds holds what differs between
 * them, and BuildVerozero turns an object into one of them: it adds the body and the Verozero
 * itself, then the picture, the dragging parts, the animations and the effects. The helpers hand
 * their parts over through fields of the Verozero and its PawnAnimations, so the order of the
 * calls matters: what a helper reads must have been set before. AddVerozeroTemplates registers a
 * builder for each breed under the path that the pool gives for its key.
 */
#include "game/level/verozero/verozero_templates.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/foundation/verozero_data.h"
#include "game/foundation/verozero_helper.h"
#include "game/level/effects/puffs.h"
#include "game/level/goal/goal.h"
#include "game/level/pawn/buzzing.h"
#include "game/level/pawn/dragable_pawn.h"
#include "game/level/pawn/heart_effects.h"
#include "game/level/pawn/pawn_animations.h"
#include "game/level/pawn/prosthetic.h"
#include "game/level/verozero/out_of_view_alerter.h"
#include "game/level/verozero/verozero.h"
#include "game/level/verozero/verozero_picture.h"
#include "game/level/verozero/verozero_pool.h"
#include "game/level/watchdogs/verozero_stuck_detector.h"
#include "platform/audio/audio_source.h"
#include "platform/core/error.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/particles/particle_system.h"
#include "platform/render/shapes/line_renderer.h"
#include "platform/render/sorting_group.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/unseen_art.h"
#include "platform/scene/resources.h"
#include "platform/tween/animator.h"
#include "platform/ui/widgets/theme.h"

namespace {

// Also the default stance: a breed that names none stands on this circle and gets no leg
// colliders.
constexpr float bodyRadius = 0.82f;
/// A small finger need not hit the body itself.
constexpr float touchRadius = 1.35f;
// The length of the Eating state, after which the animator goes back to Idle by itself.
constexpr float chewSeconds = 0.55f;
constexpr Color water = Color::Rgb(0x8FD3F4);

// What sets one breed apart. Its place in the table below becomes its sortPriority, so moving a
// row changes that number.
struct Breed {
    const char* key;
    /// What its jingles are called.
    const char* tune;
    // Handed to the pawn as canFly; it also brings the buzzing sound.
    bool flies = false;
    bool swims = false;
    /// From its middle to its soles.
    float stance = bodyRadius;
};

/// In the order of their progress sliders.
constexpr Breed breeds[]{
    {"o", "Dora"},         {"i", "Zade", true}, {"a", "Vuro", false, true, 1.2f},
    {"e", "Zivu"},         {"u", "Zedor"},      {"y", "Zevo", false, true, 1.75f},
    {"$", "ZavoZuruDizo"},
};

// The settings come in by value, so the two changes here do not reach the caller's own. Whatever a
// caller asks for, the effect does not play on enabling; one that should, like the hearts, must be
// switched on afterwards.
Ref<ParticleSystem> AddEffect(const Ref<SceneObject>& parent, const char* name, Vec2 position,
                              ParticleSettings settings, int order = 1) {
    settings.playOnEnable = false;
    settings.worldSpace = true;
    return parent->AddChild(name, position)->Add<ParticleSystem>(std::move(settings), order);
}

Ref<Animator> AddMoods(const Ref<SceneObject>& object, const Ref<VerozeroPicture>& picture) {
    using Mood = VerozeroPicture::Mood;
    const auto animator = object->Add<Animator>();
    const auto addState = [&](const char* name, Mood mood, float seconds = 0) {
        // Captures copies, since the callback can run after this function has returned and its
        // references are gone.
        animator->AddState(name, [=](TweenSequence clip) {
            picture->SetMood(mood);
            clip.AppendInterval(seconds);
        });
    };
    addState("Idle", Mood::Calm);
    addState("Dragged", Mood::Excited);
    addState("Eating", Mood::Chewing, chewSeconds);
    addState("Refusing", Mood::Refusing, 0.45f);
    addState("Trapped", Mood::Crying);

    animator->AddTransition({.to = "Trapped", .when = "isTrapped"});
    animator->AddTransition({.from = "Trapped", .to = "Idle", .unless = "isTrapped"});
    // While it is trapped, eating must not replace the crying.
    animator->AddTransition({.to = "Eating", .when = "Eat", .unless = "isTrapped"});
    // A refusal starts from these two states alone, so it cuts short neither the chewing nor the
    // crying.
    for (const char* free : {"Idle", "Dragged"})
        animator->AddTransition({.from = free, .to = "Refusing", .when = "triedEatingWrong"});
    // Both reactions end in Idle, even in the middle of a drag. If isBeingDragged still holds, the
    // next transition leads on to Dragged: a wrong letter during a drag gives Refusing for 0.45
    // seconds, Idle, then Dragged again.
    for (const char* reaction : {"Eating", "Refusing"})
        animator->AddTransition({.from = reaction, .to = "Idle", .atEnd = true});
    animator->AddTransition({.from = "Idle", .to = "Dragged", .when = "isBeingDragged"});
    animator->AddTransition({.from = "Dragged", .to = "Idle", .unless = "isBeingDragged"});
    return animator;
}

void AddLegs(const Ref<Verozero>& verozero, const Breed& breed) {
    // Without a longer stance the body circle itself reaches the soles.
    if (breed.stance <= bodyRadius) return;
    // A column of balls, which slides over an edge where a box would catch.
    constexpr float radius = 0.42f;
    const auto legs = verozero->sceneObject()->AddChild("Legs");
    legs->SetLayer(Layers::ZEVO_LEGS);
    // The lowest ball touches the soles and the next ones follow one radius apart, so that they
    // overlap, until one would reach up into the middle. A stance of 1.2 gives one ball at -0.78;
    // 1.75 gives three, at -1.33, -0.91 and -0.49.
    for (float y = radius - breed.stance; y < -radius; y += radius) {
        verozero->legColliders.push_back(legs->Add<CircleCollider>(radius, Vec2(0, y)));
        verozero->legColliders.back()->SetFriction(1);
    }
}

// Four jointless hips from left to right, numbered from 0. They are part of the picture and carry
// no collider; the weight rests on the balls from AddLegs.
void AddProsthetics(const Ref<SceneObject>& picture) {
    int number = 0;
    for (const float x : {-0.48f, -0.16f, 0.18f, 0.5f}) {
        const auto hip = picture->AddChild("Prosthetic", {x, -0.55f});
        hip->Add<LineRenderer>(0.13f, Color::Rgb(0xA8568A))->sortingOrder = -1;
        const auto leg = hip->Add<Prosthetic>();
        leg->legNumber = number++;
        leg->maxDistance = 0.72f;
        leg->frequency = 9;
        // The legs splay outwards, more so the further the hip is from the middle: at x = 0.5 the
        // direction is (0.3, -1), or about (0.29, -0.96) once normalized.
        leg->defaultDirection = Math::Normalized(Vec2(x * 0.6f, -1));
    }
}

// Reads childPawn from the animations, which must therefore be set before this is called.
void AddEatingEffects(const Ref<PawnAnimations>& animations, Color color) {
    const auto& pawn = animations->childPawn;
    animations->glow = pawn->AddChild("Glow")->Add<SpriteRenderer>("basic/shapes/glow", -2);
    animations->glow->SetSize({4.6f, 4.6f});
    // A pale tint of the breed's colour, with no opacity yet: the glow stays unseen until its
    // alpha is raised.
    animations->glow->SetColor(Math::Lerp(color, Color::white, 0.55f).WithAlpha(0));
    animations->crumbs = AddEffect(pawn, "Crumbs", {0.1f, -0.3f},
                                   {.sprite = "level/effects/crumb",
                                    .rate = 0,
                                    .lifetime = {0.5f, 0.8f},
                                    .speed = {3, 6},
                                    .direction = {10, 170},
                                    .size = {0.14f, 0.26f},
                                    .spin = {-400, 400},
                                    .colors = {Theme::ink, Theme::paper},
                                    .gravity = {0, -18}});
    animations->fartParticleEffect = Resources::LoadTemplate(windPuffPath);
}

void AddTears(const Ref<PawnAnimations>& animations, const Ref<VerozeroPicture>& picture) {
    // Counts on the picture giving the left eye first, and then takes them in turn. The angles
    // mirror each other: 130 to 160 degrees on the left is 20 to 50 on the right, so the tears
    // spray outwards from the face.
    bool left = true;
    for (const Vec2 eye : picture->eyePositions()) {
        animations->tears.push_back(
            AddEffect(picture->sceneObject(), "Tears", eye + Vec2(left ? -0.15f : 0.15f, -0.1f),
                      {.sprite = "level/effects/drop",
                       .rate = 5,
                       .lifetime = 0.7f,
                       .speed = {1.6f, 2.6f},
                       .direction = left ? Between(130, 160) : Between(20, 50),
                       .size = {0.2f, 0.28f},
                       .colors = {water},
                       .gravity = {0, -9},
                       .faceVelocity = true},
                      100));
        left = !left;
    }
}

// The two systems hang under a holder of their own, and neither plays on enabling. WaterEffects
// gets references to both, to start and stop them.
Ref<WaterEffects> AddWaterEffects(const Ref<SceneObject>& root) {
    const auto holder = root->AddChild("Water Effects");
    const auto effects = holder->Add<WaterEffects>();
    effects->SplashParticleEffect = AddEffect(holder, "Splash", {0, -0.3f},
                                              {.sprite = "level/effects/drop",
                                               .rate = 12,
                                               .shapeSize = {1.6f, 0},
                                               .lifetime = 0.5f,
                                               .speed = {2, 4},
                                               .direction = {45, 135},
                                               .colors = {water, Color::white},
                                               .gravity = {0, -14},
                                               .faceVelocity = true});
    effects->BubblesParticleEffect = AddEffect(holder, "Bubbles", {0, 0.3f},
                                               {.sprite = "level/effects/bubble",
                                                .rate = 4,
                                                .shapeSize = {0.6f, 0},
                                                .speed = {1, 2},
                                                .direction = 90,
                                                .size = {0.2f, 0.45f},
                                                .flutter = 1});
    return effects;
}

void AddHearts(const Ref<SceneObject>& root) {
    const auto hearts = AddEffect(root, "Hearts", {0, 1},
                                  {.sprite = "level/effects/heart",
                                   .shapeSize = {1, 0},
                                   .lifetime = 1.5f,
                                   .speed = {1, 1.6f},
                                   .direction = {60, 120},
                                   .size = {0.35f, 0.6f},
                                   .colors = {Theme::coral, Color::Rgb(0xFF8F8A)},
                                   .flutter = 0.8f});
    // AddEffect has turned this off, so it has to be set again after the call.
    hearts->settings.playOnEnable = true;
    hearts->sceneObject()->Add<HeartEffects>()->heartParticleSystem = hearts;
}

Ref<SceneObject> AddTouchIndicator(const Ref<SceneObject>& root) {
    const auto indicator = root->AddChild("Touch Indicator");
    // The rings do not travel but grow in place, from 0.45 of their size to the whole. With 1.3
    // made per second and a life of 1.3 seconds, one or two show at a time.
    indicator->Add<ParticleSystem>(ParticleSettings{.sprite = "level/effects/ring",
                                                    .rate = 1.3f,
                                                    .lifetime = 1.3f,
                                                    .speed = 0,
                                                    .size = 4.2f,
                                                    .sizeOverLife = Curve::Linear(0.45f, 1)},
                                   -3);
    indicator->SetActive(false);
    return indicator;
}

// Chooses by the root's tag, so BuildVerozero has to set the tag before it gets here.
Ref<PawnAnimations> AddPawnAnimations(const Ref<SceneObject>& root, const Ref<SceneObject>& pawn) {
    if (root->tag != "e") return root->Add<PawnAnimations>();
    const auto zivu = root->Add<ZivuPawnAnimations>();
    // Works on a copy of the puff's settings. This one loops and outlasts its own end, because the
    // animations keep a reference to it and may play it more than once.
    ParticleSettings gas = WindPuffSettings();
    gas.loop = true;
    gas.destroyWhenDone = false;
    zivu->gasParticleSystem = AddEffect(pawn, "ZivuGasPS", {-0.8f, -0.4f}, gas, -1);
    return zivu;
}

}  // namespace

Ref<Verozero> BuildVerozero(const Ref<SceneObject>& root, const std::string& key) {
    // The key is a std::string, so this compares the text and not the pointers. An unknown key,
    // the empty one included, throws before anything has been added to the object.
    const auto breed = std::ranges::find(breeds, key, &Breed::key);
    if (breed == std::end(breeds)) throw ArgumentError("No Verozero has the key " + key);

    root->tag = key;
    root->Add<SortingGroup>()->SetSortingLayer(SortingLayers::characters);
    const auto body = root->Add<Body>();
    body->SetRotationFrozen(true);
    body->SetGravityScale(2.2f);
    body->SetDrag(1);

    const auto verozero = root->Add<Verozero>();
    verozero->verozeroKey = key;
    // The index in the table: 0 for \"o\", 6 for \"$\".
    verozero->sortPriority = static_cast<int>(breed - std::begin(breeds));
    // More than one entry may match. Pointers are kept, not copies, so the library's entries must
    // stay where they are for as long as the Verozero lives.
    for (const VerozeroData& data : VerozeroDataLibrary::data()) {
        if (data.verozeroKey == key) verozero->verozeroData.push_back(&data);
    }
    // The Swedish alphabet has the trio's letters in another order than the Norwegian.
    if (key == "$") verozero->localizedNameLabelOrderOverride = {{Language::Swedish, {2, 0, 1}}};
    // Two clips by number: for \"o\" they are Dora1 and Dora2.
    for (const int number : {1, 2}) {
        verozero->shortJingles.push_back(
            AudioClip::Load(fmt::format("Sounds/ShortJingles/{}{}", breed->tune, number)));
    }
    verozero->collider = root->Add<CircleCollider>(bodyRadius);
    verozero->collider->SetFriction(1);
    verozero->collider->SetBounciness(0.15f);

    // The touch circle can be picked but meets nothing, and lies in front of what it overlaps.
    const auto childPawn = root->AddChild("Pawn");
    childPawn->SetLayer(Layers::TRANSPARENT_FX);
    childPawn->SetLocalPosition({0, 0, -0.1f});
    childPawn->tag = GoalTrigger::ignoredTag;
    childPawn->Add<OutOfViewAlerter>();
    verozero->picture = VerozeroPicture::AddToWorld(childPawn, key, VerozeroPicture::Legs::Omitted);

    // It reaches the collider and the pawn through the Verozero's fields, so both must be set
    // before its first physics step.
    root->Add<VerozeroStuckDetector>();
    const auto pawn = verozero->dragablePawn = root->Add<DragablePawn>();
    pawn->canFly = breed->flies;
    pawn->canSwim = breed->swims;
    // Sits on the child and not on the root, where the solid body circle is. It reaches 0.53
    // further out than the body.
    pawn->touchCollider = childPawn->Add<CircleCollider>(touchRadius);
    pawn->touchCollider->SetTrigger(true);
    pawn->touchIndicator = AddTouchIndicator(root);
    pawn->head = root->AddChild("Head", {0, 0.7f});
    // A little above the soles: at -0.72 for the default stance, at -1.65 for the longest.
    pawn->toes = root->AddChild("Toes", {0, 0.1f - breed->stance});

    const auto animations = verozero->pawnAnimations = AddPawnAnimations(root, childPawn);
    animations->Squishyness = 1.5f;
    // Must come before AddEatingEffects, which hangs the glow and the crumbs on it.
    animations->childPawn = childPawn;
    animations->animator = AddMoods(childPawn, verozero->picture);
    animations->waterEffects = AddWaterEffects(root);
    AddEatingEffects(animations, VerozeroHelper::GetColorByVerozeroKey(key));
    AddTears(animations, verozero->picture);
    AddHearts(root);
    AddLegs(verozero, *breed);
    if (key == "a") AddProsthetics(verozero->picture->sceneObject());
    // It comes in once the level is seen, switched off until then.
    root->Add<UnseenArt>()->KeepPicturesUnder(*verozero->picture->sceneObject());
    if (breed->flies) {
        root->Add<AudioSource>(AudioClip::Load("Sounds/Buzzing"))->SetLoop(true);
        root->Add<Buzzing>();
    }
    // Collectable recognises a Verozero by this layer on the object that holds the body circle. On
    // another layer it could touch letters but neither eat nor refuse them.
    root->SetLayer(Layers::PLAYER_LAYER);
    return verozero;
}

void AddVerozeroTemplates() {
    for (const Breed& breed : breeds) {
        // The builder may keep a reference to the breed, since the table lasts as long as the
        // program.
        Resources::AddTemplate(VerozeroPool::TemplatePath(breed.key),
                               [&breed](Ref<SceneObject> root) { BuildVerozero(root, breed.key); });
    }
}
