#include "game/books/jigsaw/jigsaw_canvas.h"

#include "game/books/book_feedback.h"
#include "game/books/jigsaw/jigsaw_effects.h"
#include "game/books/jigsaw/jigsaw_setup.h"
#include "game/books/jigsaw/jigsaw_v2.h"
#include "game/books/jigsaw/text_reader.h"
#include "game/books/scene/book_layout.h"
#include "game/foundation/ui/ui_fade.h"
#include "platform/core/layer_mask.h"
#include "platform/render/camera.h"
#include "platform/render/particles/particle_settings.h"
#include "platform/scene/resources.h"
#include "platform/ui/graphics/ui_particles.h"
#include "platform/ui/widgets/widgets.h"

using namespace Tumo::Jigsaw::V2;

namespace {

/// Over the map's camera.
constexpr float cameraDepth = 8;
/// The crystals are bodies, so they need a world's units, and a corner of it to themselves.
constexpr Vec3 cameraPosition{0, -300, -10};
constexpr float dimmerAlpha = 0.72f;
constexpr float wordHeight = 110;
/// The shelf that the crystals rest on rises to the foot of the book's pages and no higher, so that
/// the page arrows of a book that a puzzle opens over show whole above it.
constexpr float floorHeight = bookPageFoot;

Ref<SceneObject> AddLayer(const Ref<SceneObject>& canvas, const char* name) {
    return AddRect(canvas, name)->sceneObject();
}

}  // namespace

void SpawnJigsawCanvas::OnCreate() {
    Resources::LoadTemplate(resource).Instantiate();
}

void BuildJigsawCanvas(Ref<SceneObject> root) {
    const auto puzzle = root->AddChild("Puzzle");
    const auto eye = root->AddChild("Jigsaw Camera");
    eye->SetLocalPosition(cameraPosition);
    const auto camera = eye->Add<Camera>();
    camera->depth = cameraDepth;
    camera->cullingMask = ~LayerMask::All();

    const auto shade =
        AddDimmer(MakeCanvas(root->AddChild("Behind"), {.camera = camera}), "Dimmer");
    shade->SetAlpha(0);
    const auto dimmer = root->Add<JigsawV2>()->dimmer =
        shade->sceneObject()->Add<Tumo::UI::UIFade>();
    dimmer->ignoreInstance = true;
    dimmer->targetAlpha = dimmerAlpha;
    root->Add<JigsawStatistics>();
    root->Add<TextReader>();
    root->Add<DisableRaycastTargetWhileReading>();

    MakeCanvas(puzzle, {.sortingOrder = 1, .camera = camera});
    AddImage(puzzle, "Shelf", Place::BottomStrip(floorHeight + 40, {-40, 0, -40, -40}),
             {.sprite = "book/jigsaw/shelf"});
    AddRect(puzzle, "Play Area", Place::Fill({.bottom = floorHeight}))
        ->sceneObject()
        ->Add<JigsawBounds>();
    const auto plate =
        AddPanel(puzzle, "Plate", Place::Center({600, 240}, {0, wordHeight}), Theme::teal);
    plate->sceneObject()->Add<ImageColorizer>();
    plate->sceneObject()->Add<TextSetter>()->plate = plate->uiRect();
    AddLayer(puzzle, "Slots")->Add<LetterSpawner>();

    const auto sparkles = AddRect(puzzle, "Sparkles", {})->sceneObject();
    ParticleSettings twinkle = Twinkle();
    twinkle.emitting = false;
    sparkles->Add<UiParticles>(twinkle)->pickable = false;
    sparkles->Add<JigsawSparkles>();

    const auto crystals = AddLayer(puzzle, "Crystals");
    crystals->Add<CrystalSpawner>();
    crystals->Add<CrystalJumbler>();
    AddLayer(puzzle, "Demonstration")->Add<CrystalTouchEffect>();
    puzzle->SetActive(false);
}
