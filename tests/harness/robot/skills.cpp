/*
 * Holds the robot's whole repertoire as one constant table that pairs a name with a function, and
 * hands out a view of it. The order of the rows is their priority, so a new skill belongs behind
 * whatever may cover it or must be done before it.
 */
#include "tests/harness/robot/skills.h"

std::span<const RobotSkill> RobotSkills() {
    // It has to be static: the span only points at the rows, and would dangle if they ended with
    // the call. The span takes its length from the array, so a new row needs no count changed.
    static constexpr RobotSkill skills[]{
        // What covers the screen.
        {"putting a reward card away", DismissRewardCard},
        {"solving a jigsaw", SolveJigsaw},
        {"skipping the rating", SkipRating},
        {"closing the parent gate", CloseParentGate},
        {"watching the count", WatchMissionComplete},
        {"passing the introduction", PassIntroduction},
        {"escaping the cage", EscapeCage},
        {"solving a lock", SolveLock},

        // What keeps a level from being finished.
        {"pressing a button", PressButtons},
        {"looking for a friend", LookForFriends},
        {"freeing a Verozero", FreeCaptives},
        {"opening a rope lock", OpenRopeLocks},
        {"making a plant spit", EmptyPlants},
        {"stunning a spider", StunSpiders},

        // The level itself.
        {"eating a keyword", EatKeywords},
        {"eating a letter", EatLetters},
        {"opening a letter trap", OpenLetterTraps},
        {"emptying a cannon", EmptyCannons},
        {"opening a chest", OpenChests},
        {"breaking a crystal", BreakCrystals},
        {"merging bubbles", MergeBubbles},
        {"leaving the level", LeaveLevel},

        // Between levels.
        {"leaving the card table", LeaveCardTable},
        {"buying furniture", BuyFurniture},
        {"visiting a house", VisitHouse},
        {"opening a chapter", OpenChapter},
        {"opening a word in the book", OpenWordInBook},
        {"leaving the book", LeaveBook},
        {"giving the trophy", GiveTrophy},
        {"opening a season lock", OpenSeasonLock},
        {"opening a word on the map", OpenWordOnMap},
        {"starting a mission", StartMission},
    };
    return skills;
}
