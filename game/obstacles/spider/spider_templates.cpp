/*
 * Registers the level piece "Spider" and builds it: a body on a spring, the drawn figure, and the
 * thread it hangs from. The registered function only books a call to Hang, which measures the way
 * up to the ground with a ray, has BuildSpider put the objects together for that length, and
 * finishes the upper end with a web or with more thread. BuildSpider wires the parts to one
 * SpiderBehaviour. Its order matters where one part is handed to another, as the body and the
 * spring are to the line.
 */
#include "game/obstacles/spider/spider_templates.h"

#include "game/foundation/layers.h"
#include "game/level/effects/headace_animation.h"
#include "game/level/file/level_piece.h"
#include "game/level/spawners/letter_shower.h"
#include "game/level/words/word.h"
#include "game/obstacles/props/stretchy_line.h"
#include "game/obstacles/spider/spider.h"
#include "game/obstacles/spider/spider_animation.h"
#include "game/obstacles/spider/spider_behaviour.h"
#include "game/obstacles/spider/spider_effects.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/joints.h"
#include "platform/physics/physics.h"
#include "platform/render/shapes/line_renderer.h"
#include "platform/render/sorting_group.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/resources.h"

namespace Tamrion::Spider {

namespace {

constexpr Color silk = Color::Rgb(0xA99BC4);
constexpr int threadOrder = -1;
constexpr int behindGround = -21;
/// Just behind the letter that it holds.
constexpr int bodyOrder = 8;
// How far the ray in Hang looks. Ground further up than this counts as open sky, and the thread is
// then 10 long.
constexpr float highestCeiling = 12;
constexpr float shortestThread = 2;
constexpr float threadUnderOpenSky = 10;
constexpr float threadWidth = 0.1f;

// The name serves twice, for the object and for its sprite, so it has to be that of a drawing:
// "leg" shows "creatures/spider/leg".
Ref<SpriteRenderer> AddPart(const Ref<SceneObject>& parent, const std::string& name, int order,
                            Vec2 position = {}) {
    return parent->AddChild(name, position)->Add<SpriteRenderer>("creatures/spider/" + name, order);
}

/// They are drawn as the left ones, and a positive angle brings them together underneath.
std::array<Ref<SceneObject>, 3> AddLegs(const Ref<SceneObject>& figure, float mirror) {
    // The mirror is a scale of 1 or -1 on a common parent, so one set of positions and angles
    // serves both sides: the hand at x -0.62 appears at 0.62 on the other.
    const auto side = figure->AddChild("Legs");
    side->SetLocalScale(mirror, 1);
    const std::array legs{AddPart(side, "hand", 0, {-0.62f, -0.45f})->sceneObject(),
                          AddPart(side, "leg", 0, {-0.75f, -0.2f})->sceneObject(),
                          AddPart(side, "leg", 0, {-0.72f, 0.25f})->sceneObject()};
    // Index 0 is the hand, 1 the lower leg and 2 the upper one. The angles rely on that order.
    legs[1]->SetLocalAngle(28);
    legs[2]->SetLocalAngle(-8);
    return legs;
}

Ref<Spider> AddFigure(const Ref<SceneObject>& root) {
    using enum SpiderAnimation::Mood;
    const auto figure = root->AddChild("Figure");
    // BuildSpider turns the root upside down, and this second half turn sets the figure upright
    // again. What is placed in the figure can so use plain directions: "Held", at y -1.85, is
    // below the body.
    figure->SetLocalAngle(180);
    figure->Add<SortingGroup>(bodyOrder);
    AddPart(figure, "body", 1);

    const auto animation = figure->Add<SpiderAnimation>();
    animation->leftLegs = AddLegs(figure, 1);
    animation->rightLegs = AddLegs(figure, -1);
    animation->eyes = AddPart(figure, "sleepy", 2);
    animation->moodProperties = {{Alert, "creatures/spider/alert", 3},
                                 {Safe, "creatures/spider/safe", 1.5f},
                                 {Scared, "creatures/spider/scared", 4},
                                 {Sleepy, "creatures/spider/sleepy", 0.7f}};
    const auto spider = figure->Add<Spider>();
    spider->heldObjectPoint = figure->AddChild("Held", {0, -1.85f});
    return spider;
}

void BuildDizzyStars(const Ref<SceneObject>& root) {
    root->AddChild("Stars", {0, 1.2f})->Add<HeadaceAnimation>()->radius = 1.1f;
}

void BuildShower(const Ref<SceneObject>& root) {
    root->Add<LetterShower>()->fontSizes = {16, 20, 24, 28, 32};
}

Ref<SpiderBehaviour> BuildSpider(const Ref<SceneObject>& root, float threadLength) {
    root->SetLayer(Layers::COLLIDE_AND_TOUCH);
    root->SetAngle(180);
    // It is never solid: it would shove away the letter that it creeps to.
    root->Add<CircleCollider>(1.6f)->SetTrigger(true);

    const auto behaviour = root->Add<SpiderBehaviour>();
    // Kinematic, and with the spring switched off below, so that neither gravity nor the spring
    // moves a newly built spider.
    const auto body = behaviour->body = root->Add<Body>(BodyType::Kinematic);
    body->SetDrag(1.8f);
    body->SetRotationFrozen(true);
    const auto spring = behaviour->spring = root->Add<SpringJoint>();
    spring->SetFrequency(0.8f);
    spring->SetDampingRatio(0.2f);
    spring->SetEnabled(false);
    behaviour->spider = AddFigure(root);

    // The root is upside down, so a negative y is up: with a length of 4, the thread's top is 4
    // above the spider.
    const auto top = root->AddChild("Thread", {0, -threadLength});
    top->Add<LineRenderer>(threadWidth, silk)->sortingOrder = threadOrder;
    const auto line = behaviour->line = top->Add<StretchyLine>();
    line->scale = 3 * threadWidth;
    line->connectedBody = body;
    line->spring = spring;

    root->Add<SpiderSounds>();
    root->Add<SpiderStunEffectSpawner>()->effectsToSpawn = {{"Dizzy Stars", BuildDizzyStars}};
    root->Add<SpiderWordShowerSpawner>()->showerTemplate = {"Letter Shower", BuildShower};
    root->Add<SpiderItemSpawner>()->wordTemplate = Resources::LoadTemplate(Word::templatePath);
    return behaviour;
}

void Hang(const Ref<SceneObject>& place, bool alwaysShow, float topOfMap) {
    const Vec2 position = place->position2D();
    const RayHit ceiling =
        Physics::Raycast(position, {0, 1}, highestCeiling, LayerMask::Of(Layers::GROUND_LAYER));
    // Ground 7 above gives a thread of 7. Ground 0.8 above still gives 2, so the thread's top then
    // lies 1.2 inside the ground. With no ground within reach it is 10.
    const float length = ceiling ? glm::max(ceiling.distance, shortestThread) : threadUnderOpenSky;
    const auto root = place->AddChild("Spider Body");
    BuildSpider(root, length)->alwaysShow = alwaysShow;
    if (ceiling) {
        AddPart(place, "web", behindGround, {0, length});
        return;
    }
    constexpr float beyondMap = 10;
    const auto rest = root->AddChild("Upper Thread")->Add<LineRenderer>(threadWidth, silk);
    const Vec2 anchor = position + Vec2(0, length);
    // Carries the thread on from its top to 10 above the map or above that top, whichever is
    // higher. With the top at 13, a map that ends at 20 gives a line from 13 to 30, and one that
    // ends at 8 a line from 13 to 23.
    rest->points = {anchor, {anchor.x, glm::max(anchor.y, topOfMap) + beyondMap}};
    rest->sortingOrder = behindGround;
}

}  // namespace

}  // namespace Tamrion::Spider

void AddSpiderResources() {
    // The captures are copies, so the later call does not depend on the reference to the piece.
    LevelPieces::Add("Spider", [](const LevelPiece& piece) {
        // The ground above it may come later in the file.
        piece.Finally(
            [place = piece.object, always = piece.properties.Bool("alwaysShow", false),
             top = piece.site.map.bounds.max.y] { Tamrion::Spider::Hang(place, always, top); });
    });
}
