#pragma once

namespace Tamrion::Achievements {

class AchievementSetCollection;

/// Turns what happens in the game into the current child's progress, and has the achievements
/// watch it. Each scene's game master starts and stops it. It neither shows cards nor saves.
class AchievementManager {
public:
    static AchievementSetCollection& data();

    static void Initialize();
    static void Shutdown();
};

}  // namespace Tamrion::Achievements

namespace CheatFunctions {

/// Works out what it can of the achievement record from the rest of the current child's save. No
/// card is earned by it, and it leaves the manager shut down.
void UpdateAchievementProgress();

}  // namespace CheatFunctions
