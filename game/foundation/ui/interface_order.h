#pragma once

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
