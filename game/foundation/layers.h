#pragma once

#include "platform/core/layer_mask.h"

/// The layers that scene objects lie on, for physics and cameras.
///
///     object->SetLayer(Layers::WORD);
///     if (other->layer() == Layers::PLAYER_LAYER) ...
///     Physics::Raycast(from, down, 2, LayerMask::Of(Layers::GROUND_LAYER, Layers::CAGE_LAYER));
struct Layers {
    enum Enum : int {
        DEFAULT = 0,
        TRANSPARENT_FX = 1,
        IGNORE_RAYCAST = 2,
        WATER = 4,
        UI = 5,
        PLAYER_LAYER = 8,
        GROUND_LAYER = 9,
        PHYSICS_OBJECT = 10,
        PICKABLE_OBJECT = 11,
        MOVING_FURNITURE = 12,
        TRANSITIONS = 13,
        STRAW = 14,
        ZEVO_LEGS = 15,
        WALL_FURNITURE = 16,
        COLLIDE_AND_TOUCH = 17,
        WORD = 18,
        UI_EFFECT = 19,
        PADLOCK_LAYER = 20,
        TROLL_HAND = 21,
        CAGE_LAYER = 22,
        BACKGROUND_3 = 23,
        BACKGROUND_2 = 24,
        BACKGROUND_1 = 25,
        FOREGROUND = 26,
        JIGSAW = 27,
        BUBBLE = 28,
        THREED_CANVAS = 29,
        HOUSE = 30,
        FURNITURE = 31,
    };

    /// Tells the physics which layers meet, the touches which can be picked, and the renderer the
    /// sorting layers. Once, when the app starts.
    static void Install();
};

/// The order in which the world is drawn, from back to front.
namespace SortingLayers {
inline constexpr const char* background3 = "Background 3";
inline constexpr const char* background2 = "Background 2";
inline constexpr const char* background1 = "Background 1";
inline constexpr const char* standard = "Default";
inline constexpr const char* characters = "Characters";
inline constexpr const char* foreground = "Foreground";
inline constexpr const char* ui = "UI";
}  // namespace SortingLayers

/// The order of the overlay canvases that any scene may have. A scene's own lie below them all,
/// except for what it shows on the dimmer.
namespace CanvasOrder {
inline constexpr int dimmer = 100;
inline constexpr int flash = 800;
inline constexpr int curtain = 900;
inline constexpr int alert = 1000;
}  // namespace CanvasOrder
