#include "game/foundation/layers.h"

#include "platform/input/touches.h"
#include "platform/physics/physics.h"
#include "platform/render/renderer.h"

namespace {

using enum Layers::Enum;

void MeetOnly(LayerMask these, LayerMask those) {
    Physics::IgnoreLayerCollision(these, ~those);
}

/// Layers that are not named here all meet each other.
void SetCollisionMatrix() {
    const auto scenery = LayerMask::Of(TRANSPARENT_FX, TRANSITIONS, UI_EFFECT, BACKGROUND_3,
                                       BACKGROUND_2, BACKGROUND_1, FOREGROUND, THREED_CANVAS);
    MeetOnly(scenery, {});

    // Puzzles open over a level, and must not bump into it.
    const auto puzzles = LayerMask::Of(UI, PADLOCK_LAYER, JIGSAW);
    MeetOnly(puzzles, puzzles);

    // What is carried, or hangs on the wall, passes the other furniture but stays indoors.
    MeetOnly(LayerMask::Of(MOVING_FURNITURE, WALL_FURNITURE),
             LayerMask::Of(DEFAULT, GROUND_LAYER, HOUSE));

    // The halves of a word slide over each other.
    Physics::IgnoreLayerCollision(LayerMask::Of(BUBBLE), LayerMask::Of(BUBBLE));

    // Long legs would trip the others up and kick letters out of reach.
    Physics::IgnoreLayerCollision(LayerMask::Of(ZEVO_LEGS),
                                  LayerMask::Of(ZEVO_LEGS, PLAYER_LAYER, WORD, BUBBLE));
}

}  // namespace

void Layers::Install() {
    SetCollisionMatrix();
    Touches::settings().pickableLayers = ~LayerMask::Of(IGNORE_RAYCAST);

    using namespace SortingLayers;
    Renderer::SetSortingLayers(
        {background3, background2, background1, standard, characters, foreground, ui});
}
