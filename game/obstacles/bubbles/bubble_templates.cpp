#include "game/obstacles/bubbles/bubble_templates.h"

#include "game/foundation/layers.h"
#include "game/level/file/level_piece.h"
#include "game/level/words/word.h"
#include "game/level/words/word_templates.h"
#include "game/obstacles/bubbles/bubble_effects.h"
#include "game/obstacles/bubbles/bubble_helper.h"
#include "game/obstacles/bubbles/bubble_input_handler.h"
#include "game/obstacles/bubbles/bubble_object.h"
#include "game/obstacles/bubbles/bubble_spawner.h"
#include "game/obstacles/touch_area.h"
#include "platform/camera/camera_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/soft_body.h"
#include "platform/physics/soft_body_renderer.h"
#include "platform/render/camera.h"
#include "platform/render/particles/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/unseen_art.h"
#include "platform/scene/resources.h"
#include "platform/text/world_text.h"
#include "platform/ui/widgets/theme.h"

namespace {

constexpr int longestHalf = 8;
/// A bubble's at rest, whatever its width.
constexpr float bubbleHeight = 3.3f;
constexpr const char* filmSprite = "obstacles/bubble/film";
constexpr const char* filmShader = "Bubble";
constexpr int filmOrder = 20;
constexpr float filmOpacity = 0.8f;
constexpr int flecksOfFoam = 6;

/// Round a bubble that a beginner should touch, growing and fading as they go.
ParticleSettings Sparkles(Vec2 around) {
    return {.sprite = "foundation/marks/star",
            .rate = 7,
            .shape = ParticleSettings::Shape::Ring,
            .shapeSize = around,
            .speed = 0.5f,
            .direction = 0,
            .size = {0.5f, 0.8f},
            .spin = {-90, 90},
            .colors = {Theme::sunny, Color::white},
            .sizeOverLife = {{0, 0}, {0.25f, 1}, {1, 0.3f}}};
}

/// The drops that fly from a bubble as it comes in, or as it pops.
ParticleSettings Splash() {
    return {.sprite = "level/effects/bubble",
            .loop = false,
            .duration = 0.1f,
            .rate = 0,
            .burst = 14,
            .shape = ParticleSettings::Shape::Ring,
            .shapeSize = {2.4f, 2.4f},
            .lifetime = {0.6f, 1.1f},
            .speed = {3, 7},
            .direction = 0,
            .size = {0.3f, 0.8f},
            .gravity = {0, 2},
            .drag = 4,
            .destroyWhenDone = true};
}

void AddText(const Ref<BubbleObject>& bubble) {
    const auto object = bubble->sceneObject()->AddChild("Text");
    object->SetLayer(Layers::TRANSPARENT_FX);
    const auto text = bubble->textObject = object->Add<WorldText>("", levelFontSize);
    text->SetFont(Font(Font::Weight::Bold));
    text->SetColor(Theme::ink);
    text->style().outline = TextStyle::Outline{Theme::paper};
    text->sortingOrder = filmOrder + 1;
    bubble->wordCollider = object->Add<BoxCollider>();
    bubble->wordCollider->SetTrigger(true);
}

void BuildBubble(const Ref<SceneObject>& root, int letters) {
    root->SetLayer(Layers::BUBBLE);
    const auto jelly = root->Add<SoftBody>();
    jelly->size = {2.2f + 1.1f * static_cast<float>(letters), bubbleHeight};
    jelly->mass = 2;
    jelly->gravityScale = 0;
    jelly->drag = 2.5f;
    jelly->stiffness = 3;
    jelly->dampingRatio = 0.25f;
    jelly->equipPoint = [](Ref<SceneObject> point) { point->Add<JellyPointUnstick>(); };

    const auto bubble = root->Add<BubbleObject>();
    bubble->isLocked = letters == 0;
    bubble->jelly = jelly;
    bubble->jellyBubbleRenderer = root->Add<SoftBodyRenderer>(jelly, filmSprite);
    bubble->jellyBubbleRenderer->material.shader = filmShader;
    AddText(bubble);

    const auto touch = AddTouchArea(root, "touch", jelly->size);
    touch->SetLayer(Layers::BUBBLE);
    touch->Add<BubbleInputHandler>();
    bubble->touchCollider = touch->Get<BoxCollider>();

    const auto indicator = root->AddChild("Touch Indicator");
    indicator->SetLayer(Layers::TRANSPARENT_FX);
    bubble->touchIndicator = indicator->Add<ParticleSystem>(Sparkles(jelly->size), filmOrder + 2);
}

void BuildBurst(Ref<SceneObject> root) {
    root->Add<ParticleSystem>(Splash(), filmOrder);
    for (int i = 0; i < flecksOfFoam; i++) {
        const auto fleck = root->AddChild(
            "Foam", Math::Rotated({1.2f, 0}, 360 * static_cast<float>(i) / flecksOfFoam));
        fleck->Add<SpriteRenderer>(filmSprite, filmOrder);
        fleck->Add<BubbleBurstParticle>();
    }
}

/// The bubbles come in some seconds after the level starts, as the curtain opens on it: they grow
/// from nothing to past their size at rest, with a splash and, for a beginner, sparkles. The frames
/// behind the shut curtain draw those at the sizes that they are shown at, the film into the
/// camera's film by the bubbles' shader, so that the curtain opens once their art is loaded and
/// their drawing made ready, there and over the view. The flecks of foam are the film, smaller.
void KeepBubblesReady(const Ref<SceneObject>& bubbleCamera) {
    const float grown = BubbleObject::LargestGrowth();
    // Stretched over a whole bubble, the film shows the most detail across its height.
    const Sprite film(filmSprite);
    const Vec2 filmSize = film.bounds().size();
    const auto intoFilm = bubbleCamera->AddChild("Bubble Art Kept Ready");
    intoFilm->SetLayer(Layers::BUBBLE);
    intoFilm->Add<UnseenArt>()->Keep(film, {.width = bubbleHeight * grown * filmSize.x / filmSize.y,
                                            .fromNothing = true,
                                            .material = {.shader = filmShader}});
    const ParticleSettings splash = Splash(), sparkles = Sparkles({});
    const auto art = bubbleCamera->AddChild("Splash Art Kept Ready")->Add<UnseenArt>();
    art->Keep(splash.sprite, splash.size.max);
    // In the bubble's own scale.
    art->Keep(sparkles.sprite, {.width = sparkles.size.max * grown, .fromNothing = true});
}

void AddBubbleCamera(const Ref<SceneObject>& gameCamera) {
    const auto object = gameCamera->AddChild("Bubble Camera");
    object->Add<Camera>();
    object->Add<BubbleCameraController>();
    const auto film = object->AddChild("Bubble Layer");
    film->SetLocalPosition({0, 0, -gameCamera->position().z});
    film->Add<SpriteRenderer>(Sprite(), filmOrder)->SetAlpha(filmOpacity);
    KeepBubblesReady(object);
}

}  // namespace

void AddBubbleSpawner(const Ref<SceneObject>& object) {
    const auto spawner = object->Add<BubbleSpawner>();
    for (int letters = 0; letters <= longestHalf; letters++) {
        spawner->bubbleTemplates.emplace_back(
            "Bubble", [letters](Ref<SceneObject> root) { BuildBubble(root, letters); });
    }
    spawner->wordTemplate = Resources::LoadTemplate(Word::templatePath);
    spawner->bubbleBurstParticleTemplate = Template("Bubble Burst", BuildBurst);
    object->Add<BubbleHelper>();
}

void BuildBubblePoints(const LevelPiece& piece) {
    if (piece.source.points.size() < 2) piece.source.Fail("it must be a polyline or a polygon");
    if (piece.object->parent()->FindChild(BubbleSpawner::pointsName))
        piece.source.Fail("a level has only one set of bubbles");
    piece.object->name = BubbleSpawner::pointsName;
    for (const Vec2 point : piece.source.points) piece.object->AddChild("Point", point);
    AddBubbleCamera(CameraController::current()->sceneObject());
}
