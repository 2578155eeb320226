#pragma once

inline constexpr int firstScene = 0;

/// Fills the scene list. Saves store build indexes, so a scene never changes its own.
void AddScenes();
