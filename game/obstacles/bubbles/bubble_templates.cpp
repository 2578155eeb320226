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
#include "platform/scene/resources.h"
#include "platform/text/world_text.h"
#include "platform/ui/widgets/theme.h"

namespace {

constexpr int longestHalf = 8;
constexpr int filmOrder = 20;
constexpr float filmOpacity = 0.8f;
constexpr int flecksOfFoam = 6;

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
    jelly->size = {2.2f + 1.1f * static_cast<float>(letters), 3.3f};
    jelly->mass = 2;
    jelly->gravityScale = 0;
    jelly->drag = 2.5f;
    jelly->stiffness = 3;
    jelly->dampingRatio = 0.25f;
    jelly->equipPoint = [](Ref<SceneObject> point) { point->Add<JellyPointUnstick>(); };

    const auto bubble = root->Add<BubbleObject>();
    bubble->isLocked = letters == 0;
    bubble->jelly = jelly;
    bubble->jellyBubbleRenderer = root->Add<SoftBodyRenderer>(jelly, "obstacles/bubble/film");
    bubble->jellyBubbleRenderer->material.shader = "Bubble";
    AddText(bubble);

    const auto touch = AddTouchArea(root, "touch", jelly->size);
    touch->SetLayer(Layers::BUBBLE);
    touch->Add<BubbleInputHandler>();
    bubble->touchCollider = touch->Get<BoxCollider>();

    const auto indicator = root->AddChild("Touch Indicator");
    indicator->SetLayer(Layers::TRANSPARENT_FX);
    bubble->touchIndicator = indicator->Add<ParticleSystem>(
        ParticleSettings{.sprite = "foundation/marks/star",
                         .rate = 7,
                         .shape = ParticleSettings::Shape::Ring,
                         .shapeSize = jelly->size,
                         .speed = 0.5f,
                         .direction = 0,
                         .size = {0.5f, 0.8f},
                         .spin = {-90, 90},
                         .colors = {Theme::sunny, Color::white},
                         .sizeOverLife = {{0, 0}, {0.25f, 1}, {1, 0.3f}}},
        filmOrder + 2);
}

void BuildBurst(Ref<SceneObject> root) {
    root->Add<ParticleSystem>(ParticleSettings{.sprite = "level/effects/bubble",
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
                                               .destroyWhenDone = true},
                              filmOrder);
    for (int i = 0; i < flecksOfFoam; i++) {
        const auto fleck = root->AddChild(
            "Foam", Math::Rotated({1.2f, 0}, 360 * static_cast<float>(i) / flecksOfFoam));
        fleck->Add<SpriteRenderer>("obstacles/bubble/film", filmOrder);
        fleck->Add<BubbleBurstParticle>();
    }
}

void AddBubbleCamera(const Ref<SceneObject>& gameCamera) {
    const auto object = gameCamera->AddChild("Bubble Camera");
    object->Add<Camera>();
    object->Add<BubbleCameraController>();
    const auto film = object->AddChild("Bubble Layer");
    film->SetLocalPosition({0, 0, -gameCamera->position().z});
    film->Add<SpriteRenderer>(Sprite(), filmOrder)->SetAlpha(filmOpacity);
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
