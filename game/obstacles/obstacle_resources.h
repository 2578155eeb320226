#pragma once

/// The obstacles' templates and level pieces, and how the progress tracker counts them.
void AddObstacleResources();

/// What a level needs for its obstacles, whether or not it has any.
void BuildObstacleManagers();
