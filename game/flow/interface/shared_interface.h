#pragma once

#include "game/flow/ui_manager.h"

/// The order of the shared interface's overlay canvases. All lie over the map, and under the
/// curtain.
namespace InterfaceOrder {
inline constexpr int level = 10;
inline constexpr int missionComplete = 20;
/// For the lock screens and the jigsaw: over the shared dimmer, and under the back button.
inline constexpr int puzzles = 200;
inline constexpr int hud = 300;
inline constexpr int hints = 400;
inline constexpr int rewards = 450;
}  // namespace InterfaceOrder

/// All that the map, the escape scene, the levels and the houses have in common: the managers, the
/// curtain, the HUD, the hint hands, the mission-complete screen and the map, which returns within
/// the running scene. Call it first. The scene brings its own main camera.
Ref<UIManager> BuildSharedInterface();

/// The part of it that a scene without a map needs, such as the book or the card table: the
/// managers of language and sound, the curtain, the game master, the HUD with its flights and back
/// button, and the hint hands. Such a scene says what its HUD shows through
/// ProgressBarManager::Compose.
void BuildHudInterface();
