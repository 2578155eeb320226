/*
 * Builds the objects that ConsonantCrystal works on, and a burst of splinters. BuildCrystal adds
 * the component, and its two helpers hang the small and large stages under it and fill in its
 * references. Those and the list of looks must be in place before the crystal's OnCreate runs,
 * since it reads them at once.
 */
#include "game/obstacles/crystals/crystal_templates.h"

#include "game/foundation/effects/indication_helper.h"
#include "game/foundation/layers.h"
#include "game/level/file/level_piece.h"
#include "game/obstacles/crystals/consonant_crystal.h"
#include "game/obstacles/touch_area.h"
#include "platform/render/particles/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/text/world_text.h"
#include "platform/tween/tween_animation.h"
#include "platform/ui/widgets/theme.h"

namespace {

// The lowest of three orders: the pictures draw at -12, the gleam and the letter at -11, and the
// flash over them at -10.
constexpr int crystalOrder = -12;
// Shared by the touch area, the picture and the letter, so that they stay centred on each other.
constexpr Vec2 largeMiddle{0, 1.8f};

void AddSmallCrystal(const Ref<ConsonantCrystal>& crystal) {
    const auto small = crystal->smallCrystal = crystal->sceneObject()->AddChild("Small Crystal");
    // Must stay the first child, because touchTarget compares the picked object with child 0. The
    // same holds for the large crystal.
    AddTouchArea(small, "Touch", {2.8f, 2.8f}, {0, 0.9f});
    const auto picture = small->AddChild("Picture");
    crystal->spriteRenderer = picture->Add<SpriteRenderer>(Sprite(), crystalOrder);

    const auto highlight = picture->AddChild("Highlight");
    const auto gleam = highlight->Add<SpriteRenderer>(Sprite(), crystalOrder + 1);
    gleam->material.additive = true;
    gleam->SetAlpha(0);
    // The gleam swings between alpha 0 and 0.3, at 1.1 seconds each way, so a full pulse takes 2.2
    // seconds.
    highlight->Add<TweenAnimation>([](Ref<SceneObject> self) {
        return Tween::Fade(self->Get<SpriteRenderer>(), 0.3f, 1.1f)
            .SetEase(Ease::InOutSine)
            .SetLoops(Tween::forever, Tween::Loop::Yoyo);
    });
    crystal->spriteRendererHighlight = gleam;
    crystal->crystalVariations = {"obstacles/crystal/spires", "obstacles/crystal/fan",
                                  "obstacles/crystal/twins"};
}

void AddLargeCrystal(const Ref<ConsonantCrystal>& crystal) {
    const auto large = crystal->largeCrystal = crystal->sceneObject()->AddChild("Large Crystal");
    // The flash sits on the touch area itself, so the large crystal's first child both takes the
    // finger and lights up. It stays transparent until On_TouchStart fades it from 1.
    crystal->largeCrystalOverlay =
        AddTouchArea(large, "Touch", {3.6f, 4.2f}, largeMiddle)
            ->Add<SpriteRenderer>("obstacles/crystal/flash", crystalOrder + 2);
    crystal->largeCrystalOverlay->SetAlpha(0);
    large->AddChild("Picture", largeMiddle)
        ->Add<SpriteRenderer>("obstacles/crystal/large", crystalOrder);

    const auto letter = large->AddChild("Letter", largeMiddle)->Add<WorldText>("", 26);
    letter->SetFont(Font(Font::Weight::Bold));
    letter->SetColor(Theme::ink);
    letter->style().vertical = TextStyle::Vertical::Midline;
    letter->style().outline = TextStyle::Outline{Theme::paper};
    letter->sortingOrder = crystalOrder + 1;
    crystal->letter = letter;
    // Hidden at first, with the small one active, so that the first tap goes to Break.
    large->SetActive(false);
}

}  // namespace

void BuildCrystal(const LevelPiece& piece) {
    const auto crystal = piece.object->Add<ConsonantCrystal>();
    crystal->alwaysOn = piece.properties.Bool("alwaysOn", false);
    AddSmallCrystal(crystal);
    AddLargeCrystal(crystal);
    crystal->indicationHelper = AddTapHint(piece.object);
    // Over the small crystal for now; Break moves it to the letter.
    crystal->indicationHelper->sceneObject()->SetLocalPosition(0, 1.1f);
    piece.KeepClear({3, 3}, {0, 1.5f});
}

void BuildMiningEffect(Ref<SceneObject> root) {
    root->Add<ParticleSystem>(
            ParticleSettings{.sprite = "obstacles/crystal/splinter",
                             .loop = false,
                             .duration = 0.1f,
                             .rate = 0,
                             .burst = 16,
                             .shapeSize = {1, 1},
                             .lifetime = {0.6f, 1},
                             .speed = {4, 10},
                             .direction = {10, 170},
                             .size = {0.25f, 0.6f},
                             .angle = {0, 360},
                             .spin = {-400, 400},
                             .colors = {Color::Rgb(0x9B7BE0), Color::Rgb(0xC9B5F5), Color::white},
                             .gravity = {0, -20}})
        ->SetSortingLayer(SortingLayers::foreground);
}
