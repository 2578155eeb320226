#pragma once

#include "platform/core/ref.h"

class ILevelObstacles;

/// The obstacles' templates and level pieces, and how the progress tracker counts them.
void AddObstacleResources();

/// What a level needs for its obstacles, whether or not it has any. Gives what the level builder
/// is to ask of them.
Ref<ILevelObstacles> BuildObstacleManagers();
