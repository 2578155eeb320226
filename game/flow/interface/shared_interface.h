#pragma once

#include "game/flow/ui_manager.h"
#include "game/foundation/ui/interface_order.h"

/// All that the map, the escape scene, the levels and the houses have in common: the managers, the
/// curtain, the HUD, the hint hands, the mission-complete screen and the map, which returns within
/// the running scene. Call it first. The scene brings its own main camera.
Ref<UIManager> BuildSharedInterface();

/// The part of it that a scene without a map needs, such as the book or the card table: the
/// managers of language and sound, the curtain, the game master, the HUD with its flights and back
/// button, and the hint hands. Such a scene says what its HUD shows through
/// ProgressBarManager::Compose.
void BuildHudInterface();
