#include "tests/harness/robot/skills.h"

std::span<const RobotSkill> RobotSkills() {
    static constexpr RobotSkill skills[]{
        // What covers the screen.
        {"solving a lock", SolveLock},

        // What keeps a level from being finished.
        {"pressing a button", PressButtons},

        // The level itself.
        {"eating a keyword", EatKeywords},
        {"eating a letter", EatLetters},
        {"leaving the level", LeaveLevel},

        // Between levels.
    };
    return skills;
}
