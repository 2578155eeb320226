#pragma once

/// Gives the level that is being built what all levels share: the curtain, the HUD, and the
/// managers that start the current mission and end it.
void AddLevelInterface();
