#pragma once

#include <span>

class Robot;

/// One thing that the robot can do. `use` looks whether there is a call for it; if so it does a
/// small piece of it, by touches, and returns true.
struct RobotSkill {
    const char* name;
    bool (*use)(Robot&);
};

/// In the order in which they are tried: whatever covers the screen comes before what lies under
/// it.
std::span<const RobotSkill> RobotSkills();

// lock_moves.cpp
bool SolveLock(Robot& robot);

// level_skills.cpp
bool IsPlayingLevel();
/// Whether it is to go on with what the mission does not need.
bool IsBeingThorough(const Robot& robot);
bool PressButtons(Robot& robot);
bool LookForFriends(Robot& robot);
bool EatKeywords(Robot& robot);
bool EatLetters(Robot& robot);
bool LeaveLevel(Robot& robot);

// creature_skills.cpp
bool EmptyPlants(Robot& robot);
bool StunSpiders(Robot& robot);
bool EmptyCannons(Robot& robot);

// obstacle_skills.cpp
bool FreeCaptives(Robot& robot);
bool OpenRopeLocks(Robot& robot);
bool OpenLetterTraps(Robot& robot);
bool OpenChests(Robot& robot);
bool BreakCrystals(Robot& robot);
bool MergeBubbles(Robot& robot);

// between_levels_skills.cpp
bool PassIntroduction(Robot& robot);
bool EscapeCage(Robot& robot);
bool CloseParentGate(Robot& robot);
bool SkipRating(Robot& robot);
bool WatchMissionComplete(Robot& robot);
bool SolveJigsaw(Robot& robot);
bool OpenChapter(Robot& robot);
bool OpenWordInBook(Robot& robot);
bool LeaveBook(Robot& robot);
bool GiveTrophy(Robot& robot);
bool OpenSeasonLock(Robot& robot);
bool OpenWordOnMap(Robot& robot);
bool StartMission(Robot& robot);

// reward_skills.cpp
bool DismissRewardCard(Robot& robot);
bool LeaveCardTable(Robot& robot);
bool VisitHouse(Robot& robot);
bool BuyFurniture(Robot& robot);
