#include "tests/harness/robot/skills.h"

std::span<const RobotSkill> RobotSkills() {
    static constexpr RobotSkill skills[]{
        // What covers the screen.
        {"solving a lock", SolveLock},

        // What keeps a level from being finished.
        {"pressing a button", PressButtons},
        {"looking for a friend", LookForFriends},
        {"freeing a Verozero", FreeCaptives},
        {"opening a rope lock", OpenRopeLocks},

        // The level itself.
        {"eating a keyword", EatKeywords},
        {"eating a letter", EatLetters},
        {"opening a letter trap", OpenLetterTraps},
        {"opening a chest", OpenChests},
        {"breaking a crystal", BreakCrystals},
        {"merging bubbles", MergeBubbles},
        {"leaving the level", LeaveLevel},

        // Between levels.
    };
    return skills;
}
