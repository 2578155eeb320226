/*
 * Varies one recipe for a short burst into smoke, wind and sparks. Smoke and wind are registered
 * as templates under their paths, while a swallowed letter gets its sparks and its flying copy
 * built on the spot. The bursts destroy their own objects when done, and the copy is destroyed by
 * the end of its tween.
 */
#include "game/level/effects/puffs.h"

#include <cmath>

#include "game/foundation/layers.h"
#include "game/foundation/verozero_helper.h"
#include "game/level/verozero/verozero.h"
#include "platform/render/particles/particle_system.h"
#include "platform/render/unseen_art.h"
#include "platform/scene/resources.h"
#include "platform/text/world_text.h"
#include "platform/tween/tween.h"
#include "platform/ui/widgets/theme.h"

namespace {

constexpr float swallowSeconds = 0.34f;
constexpr Vec2 mouthOffset{0, -0.3f};
/// The widths of the sparks round a letter being swallowed.
constexpr float smallestSpark = 0.3f, largestSpark = 0.55f;

// With a rate of 0 the particles all come from the burst at the start; callers change fields of
// the result before it is handed to a particle system.
ParticleSettings Burst(const Sprite& sprite, int count, std::vector<Color> colors) {
    return {.sprite = sprite,
            .loop = false,
            .duration = 0.1f,
            .rate = 0,
            .burst = count,
            .lifetime = {0.45f, 0.75f},
            .speed = {2, 5},
            .size = {0.6f, 1.1f},
            .angle = {0, 360},
            .spin = {-120, 120},
            .colors = std::move(colors),
            .drag = 4,
            .sizeOverLife = {{0, 0.5f}, {0.25f, 1}, {1, 0.3f}},
            .destroyWhenDone = true};
}

void AddBurst(const Ref<SceneObject>& object, ParticleSettings settings, int order) {
    object->Add<ParticleSystem>(std::move(settings), order)
        ->SetSortingLayer(SortingLayers::characters);
}

}  // namespace

ParticleSettings WindPuffSettings() {
    auto settings =
        Burst("level/effects/puff", 2, {Color::Rgb(0xBFE56A, 0.8f), Color::Rgb(0xDDEFA0, 0.8f)});
    // Over the recipe's duration of 0.1 seconds this adds 0.8 of a puff on average to the two of
    // the burst.
    settings.rate = 8;
    settings.direction = {190, 350};
    // An upward pull, so the puffs drift up as the drag slows them.
    settings.gravity = {0, 3};
    return settings;
}

void ShowLetterBeingSwallowed(const WorldText& letter, const Ref<Verozero>& eater) {
    const Color color = VerozeroHelper::GetColorByVerozeroKey(eater->verozeroKey);
    const Vec2 start = letter.sceneObject()->position2D();

    const auto sparks = SceneObject::Create("Sparks");
    sparks->SetPosition(start);
    auto settings = Burst("level/effects/star", 10, {color, Theme::sunny, Color::white});
    settings.speed = {5, 10};
    // KeepBurstsReady prepares the star at the same upper width, so a larger spark here has to go
    // through the shared constant.
    settings.size = {smallestSpark, largestSpark};
    AddBurst(sparks, settings, 1);

    const auto morsel = SceneObject::Create("Morsel");
    morsel->SetPosition(start);
    const auto text = morsel->Add<WorldText>(letter.text());
    text->style() = letter.style();
    text->SetColor(color);
    text->SetSortingLayer(SortingLayers::characters);
    // Above its own sparks, which have order 1 in the same layer.
    text->sortingOrder = 2;
    // It goes with the eater, who is seldom standing still.
    const Vec2 offset = start - eater->sceneObject()->position2D();
    // The capture is by copy, because the tween runs on after this call has returned. The letter
    // itself is not captured: its text and style were taken over above.
    Tween::Between(morsel, 0.f, 1, swallowSeconds,
                   [=](float t) {
                       // The eater may be gone before the tween ends; the morsel then stays where
                       // it is until OnComplete destroys it.
                       if (!eater) return;
                       const float arch = std::sin(t * Math::pi);
                       // The square makes the way to the mouth start slowly and end fast, with the
                       // arch laid on top: at half time a quarter of the way is done and the
                       // morsel is 1.1 higher.
                       morsel->SetPosition(eater->sceneObject()->position2D() +
                                           Math::Lerp(offset, mouthOffset, t * t) +
                                           Vec2(0, arch * 1.1f));
                       // From 1 it swells to 1.25 at half time, as 1 - 0.25 + 0.5, and is down to
                       // nothing at the mouth.
                       morsel->SetLocalScale(1 - t * t + arch * 0.5f);
                   })
        .SetEase(Ease::Linear)
        .OnComplete([morsel] { morsel->Destroy(); });
}

void AddPuffTemplates() {
    Resources::AddTemplate(smokePuffPath, [](Ref<SceneObject> root) {
        AddBurst(root, Burst("level/effects/puff", 9, {Color::white, Theme::paper}), -1);
    });
    Resources::AddTemplate(windPuffPath,
                           [](Ref<SceneObject> root) { AddBurst(root, WindPuffSettings(), -1); });
}

void KeepBurstsReady(SceneObject& object) {
    // At the largest that their particles grow to.
    const auto art = object.Add<UnseenArt>();
    // The width is read from the recipe, so it follows a change there; the count and the empty
    // colours have no bearing on it.
    art->Keep("level/effects/puff", Burst("level/effects/puff", 1, {}).size.max);
    art->Keep("level/effects/star", largestSpark);
}
