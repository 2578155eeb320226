#pragma once

/// The worlds of the mission map. Space holds the bonus levels.
enum class World { world1 = 0, world2 = 1, world3 = 2, space = 3 };
