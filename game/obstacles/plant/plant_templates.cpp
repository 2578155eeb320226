/*
 * Assembles plants out of scene objects, for the level piece and for the template of the big
 * plant, both by way of BuildPlant. The root carries the body, the spring and the Plant behaviour,
 * and the picture, the mouth and the stem hang below it. The order of building matters: AddStem
 * fetches the body and the spring from the root, and needs the PlantSize that AddHead returns. A
 * Breed supplies the measures, and most lengths are multiples of its radius or height.
 */
#include "game/obstacles/plant/plant_templates.h"

#include <fmt/format.h>

#include "game/foundation/layers.h"
#include "game/level/file/level_piece.h"
#include "game/obstacles/plant/plant.h"
#include "game/obstacles/plant/plant_body.h"
#include "game/obstacles/plant/plant_face.h"
#include "game/obstacles/plant/plant_preference.h"
#include "game/obstacles/plant/plant_replacer.h"
#include "game/obstacles/plant/plant_sounds.h"
#include "game/obstacles/props/stretchy_line.h"
#include "platform/core/enum_names.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/joints.h"
#include "platform/render/particles/particle_system.h"
#include "platform/render/shapes/line_renderer.h"
#include "platform/render/sorting_group.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/resources.h"

namespace Tamrion::Plant {

namespace {

constexpr const char* bigPlantPath = "Prefabs/BigPlant";
constexpr Color plum = Color::Rgb(0x77588F);
constexpr Color stemGreen = Color::Rgb(0x3F8A48);
/// The stem comes out from behind the ground, and the head is in front of the letters.
constexpr int stemOrder = -24;
constexpr int headOrder = 12;

struct Breed {
    Plant::SizeClass sizeClass;
    /// Of the head when it is full. The drawings have a radius of 1.
    float radius;
    /// Of the head above the root.
    float height;
    const char* ruff;
};

constexpr Breed small{Plant::SizeClass::Small, 1.35f, 3.6f, "ruff-small"};
constexpr Breed big{Plant::SizeClass::Big, 1.9f, 4.4f, "ruff-big"};
constexpr Breed boss{Plant::SizeClass::Boss, 2.7f, 5.8f, "ruff-boss"};

// The name serves twice, for the child object and for its drawing.
Ref<SpriteRenderer> AddPart(const Ref<SceneObject>& parent, const std::string& name, int order) {
    return parent->AddChild(name)->Add<SpriteRenderer>("creatures/plant/" + name, order);
}

/// Gives the skins, which are white.
std::vector<Ref<SpriteRenderer>> AddVariant(const Ref<SceneObject>& variant) {
    std::vector<Ref<SpriteRenderer>> skins;
    // The skins come back in this order: closed, narrow, wide. The first two share one drawing.
    // Each face is a child of its skin, so it moves and hides along with it.
    for (const std::string face : {"closed", "narrow", "wide"}) {
        skins.push_back(AddPart(variant, face == "wide" ? "skin-wide" : "skin", 2));
        AddPart(skins.back()->sceneObject(), face, 3);
    }
    return skins;
}

void AddEye(const Ref<SceneObject>& head, float side, float size) {
    const auto stalk = head->AddChild("Stalk")->Add<LineRenderer>(0.14f * size, stemGreen);
    stalk->worldSpace = false;
    stalk->sortingOrder = 1;
    // In the stalk's own space, where the head has a radius of 1. The foot is about 0.42 from the
    // centre and so inside the head, the tip about 1.21 and so outside. A side of -1 mirrors the
    // x.
    stalk->points = {{0.3f * side, 0.3f}, {0.46f * side, 1.12f}};

    const auto eye = AddPart(stalk->sceneObject(), "eye", 4)->sceneObject();
    eye->SetLocalPosition(stalk->points[1]);
    eye->Add<PlantEyePosition>()->line = stalk;
    AddPart(eye, "pupil", 5)->sceneObject()->Add<PlantEye>()->radius = 0.13f;

    // The lid is a child of the eye, and its orders 6 to 8 put it over the pupil at 5.
    const auto lid = eye->AddChild("Eyelid");
    const auto eyelid = lid->Add<PlantEyelid>();
    eyelid->lower = AddPart(lid, "lid-lower", 6);
    eyelid->upper = AddPart(lid, "lid-upper", 7);
    eyelid->lash = AddPart(lid, "lash", 8);
    eyelid->SetColor(plum);
}

Ref<PlantSize> AddHead(const Ref<SceneObject>& root, const Breed& breed) {
    const auto picture = root->AddChild("Picture");
    // The breed's radius goes on this outer object, which leaves the scale of the head below it
    // free for PlantSize. A head scale of 1 is then the full radius.
    picture->SetLocalScale(breed.radius);
    // Inside the group the parts' orders, 0 to 8, count only among themselves, and the head as a
    // whole is drawn at headOrder.
    picture->Add<SortingGroup>(headOrder);
    const auto head = picture->AddChild("Head");
    for (const auto& skin : AddVariant(head->AddChild("Black"))) skin->SetColor(plum);
    head->Add<PlantColor>()->toColor = AddVariant(head->AddChild("Colored"));
    AddPart(head, breed.ruff, 0);
    for (const float side : {-1.f, 1.f}) AddEye(head, side, breed.radius);

    // The mouth hangs on the root and not on the scaled picture, so its measures are multiplied by
    // the radius here. For the big breed it sits 0.25 * 1.9 = 0.475 above the centre.
    const auto mouth = root->AddChild("Mouth", {0, 0.25f * breed.radius});
    mouth->Add<CircleCollider>(breed.radius)->SetTrigger(true);
    mouth->Add<PlantMouth>();
    head->Add<PlantAnimator>()->sleepParticles =
        mouth->AddChild("Sleep", Vec2(0.5f, -0.3f) * breed.radius)
            ->Add<ParticleSystem>(ParticleSettings{.sprite = "creatures/plant/snore",
                                                   .rate = 1.2f,
                                                   .lifetime = 2.2f,
                                                   .speed = 1,
                                                   .direction = {40, 65},
                                                   .size = {0.45f, 0.8f},
                                                   .flutter = 0.4f,
                                                   .sizeOverLife = {{0, 0.2f}, {1, 1}},
                                                   .worldSpace = true},
                                  headOrder + 1);

    const auto size = head->Add<PlantSize>();
    // A new plant starts out shrunken, not full.
    head->SetLocalScale(size->shrunkenScale);
    return size;
}

Ref<SceneObject> AddLeaves(const Ref<SceneObject>& stem, float interpolant, float size,
                           std::initializer_list<float> angles) {
    const auto bunch = stem->AddChild("Leaves");
    bunch->Add<PlantLeaf>()->interpolant = interpolant;
    for (const float angle : angles) {
        const auto leaf = AddPart(bunch, "leaf", stemOrder - 1)->sceneObject();
        leaf->SetLocalAngle(angle);
        // The sign of the angle picks the side: at -58 the leaf keeps its drawing as it is, at 62
        // it is mirrored by a negative x scale.
        leaf->SetLocalScale(angle < 0 ? size : -size, size);
    }
    return bunch;
}

Ref<StretchyLine> AddStem(const Ref<SceneObject>& root, const Breed& breed,
                          const Ref<PlantSize>& size) {
    // As far below the head as the breed is high, which is where the plant is rooted.
    const auto object = root->AddChild("Stem", {0, -breed.height});
    object->Add<LineRenderer>(1, stemGreen)->sortingOrder = stemOrder;
    const auto stem = object->Add<StretchyLine>();
    stem->zigzag = true;
    stem->maxDistance = 9;
    stem->maxAmplitude = 0.15f * breed.height;
    // Measured from the small breed, which gets 0. The big one gets 0.16 * 0.55 = 0.088.
    stem->widthExtension = 0.16f * (breed.radius - small.radius);
    stem->connectedBody = root->Get<Body>();
    stem->spring = root->Get<SpringJoint>();
    object->Add<PlantStemScaler>()->size = size;
    // The leaves hang on the stem, out of reach of the head's scale, so they are handed to the
    // PlantSize separately.
    size->additionalToScale = {AddLeaves(object, 0, breed.radius * 1.15f, {62, -58, 30, -26}),
                               AddLeaves(object, 0.6f, breed.radius * 0.7f, {80, -80})};
    return stem;
}

/// The object is the head, and the root is below it.
Ref<Plant> BuildPlant(const Ref<SceneObject>& root, const Breed& breed) {
    root->SetLayer(Layers::COLLIDE_AND_TOUCH);
    root->Add<CircleCollider>(breed.radius);
    // Weightless, for a head that sagged would wake itself.
    const auto body = root->Add<Body>();
    body->SetGravityScale(0);
    body->SetDrag(2.5f);
    body->SetRotationFrozen(true);
    const auto spring = root->Add<SpringJoint>();
    // A rest length of 0 draws the head all the way back to its anchor. With a damping ratio below
    // 1 it swings past a few times before it settles.
    spring->SetDistance(0);
    spring->SetFrequency(1.1f);
    spring->SetDampingRatio(0.3f);

    root->Add<PlantPreference>();
    // The big plant and the boss share a behaviour, so sizeClass is what tells them apart.
    const Ref<Plant> plant = breed.sizeClass == Plant::SizeClass::Small
                                 ? root->Add<Plant>()
                                 : Ref<Plant>(root->Add<BigPlant>());
    plant->sizeClass = breed.sizeClass;
    const auto stem = AddStem(root, breed, AddHead(root, breed));
    root->Add<PlantSounds>()->stem = stem;
    return plant;
}

void BuildPiece(const LevelPiece& piece) {
    constexpr float rootDepth = 0.2f;
    const std::string size = piece.properties.String("size", "small");
    if (size != "small" && size != "big" && size != "boss" && size != "growing")
        piece.source.Fail(fmt::format("\"{}\" is not a size of plant", size));
    const std::string likes = piece.properties.String("likes", "NoOverride");
    const auto liked = ParseEnum<PlantPreference::Override>(likes);
    // The value is read below without another check, which relies on Fail not returning.
    if (!liked) piece.source.Fail(fmt::format("a plant cannot like \"{}\"", likes));

    // A growing plant is built as a small one. What sets it apart is the PlantReplacer it gets
    // below.
    const Breed& breed = size == "big" ? big : size == "boss" ? boss : small;
    // The stem reaches down by the full height, so its foot ends up rootDepth under the piece's
    // origin. For a small plant the head is at 3.6 - 0.2 = 3.4 and the foot at -0.2.
    const auto head = piece.object->AddChild("Plant Head", {0, breed.height - rootDepth});
    BuildPlant(head, breed)->alwaysShow = piece.properties.Bool("alwaysShow", false);
    head->Get<PlantPreference>()->vowelOverride = *liked;
    if (size == "growing")
        head->Add<PlantReplacer>()->bigPlant = Resources::LoadTemplate(bigPlantPath);
    piece.KeepClear({3 * breed.radius, 2 * breed.height});
}

}  // namespace

}  // namespace Tamrion::Plant

void AddPlantResources() {
    using namespace Tamrion::Plant;
    // Registered under the same path that BuildPiece loads for a growing plant, so the two must
    // change together.
    Resources::AddTemplate(bigPlantPath, [](Ref<SceneObject> root) { BuildPlant(root, big); });
    LevelPieces::Add("Plant", BuildPiece);
}
