/*
 * Connects the obstacles to the rest of the game. One function registers the sound palette, the
 * builder for each named level piece and the counters of what is left to do. The other creates the
 * managers that a level needs and returns the population to the level builder. Obstacles do not
 * get that reference: they find the population through its static instance, as a plant does when
 * it starts.
 */
#include "game/obstacles/obstacle_resources.h"

#include <algorithm>

#include "game/foundation/objects/obj_pool.h"
#include "game/foundation/scene_furniture.h"
#include "game/level/file/level_piece.h"
#include "game/level/progress/level_progress_tracker.h"
#include "game/obstacles/bubbles/bubble_spawner.h"
#include "game/obstacles/bubbles/bubble_templates.h"
#include "game/obstacles/crystals/consonant_crystal.h"
#include "game/obstacles/crystals/crystal_templates.h"
#include "game/obstacles/interactive_object_group.h"
#include "game/obstacles/obstacle_population.h"
#include "game/obstacles/plant/plant_templates.h"
#include "game/obstacles/props/prop_pieces.h"
#include "game/obstacles/props/sound_palette.h"
#include "game/obstacles/props/treasure_chest.h"
#include "game/obstacles/spider/spider_templates.h"
#include "game/obstacles/traps/rope_with_lock.h"
#include "game/obstacles/traps/trap_base.h"
#include "game/obstacles/traps/trap_templates.h"

void AddObstacleResources() {
    Resources::AddAsset(SoundPalette::resourceName, SoundPalette::Read);
    LevelPieces::Add("Cage", BuildCage);
    LevelPieces::Add("TutorialGround", BuildTutorialGround);
    LevelPieces::Add("Trap", BuildTrap);
    LevelPieces::Add("LetterTrap", BuildLetterTrap);
    LevelPieces::Add("RopeLock", BuildRopeLock);
    LevelPieces::Add("Crystal", BuildCrystal);
    LevelPieces::Add("Chest", BuildChest);
    LevelPieces::Add("Bubbles", BuildBubblePoints);
    LevelPieces::Add("Group", BuildGroup);
    AddPlantResources();
    AddSpiderResources();
    AddPropPieces();

    using enum LevelProgressTracker::Chore;
    // Each counter is a function that looks at the scene when it is called. A solved lock
    // therefore drops out of the next count without having to report anything.
    LevelProgressTracker::AddCounter(Locks, [] {
        return std::ranges::count_if(SceneObject::FindAll<TrapBase>(),
                                     [](const auto& lock) { return !lock->IsSolved(); });
    });
    LevelProgressTracker::AddCounter(
        Crystals, [] { return SceneObject::FindAll<ConsonantCrystal>().size(); });
    // The spawner may be absent, which counts as no bubbles left.
    LevelProgressTracker::AddCounter(
        Bubbles, [] { return BubbleSpawner::instance ? BubbleSpawner::instance->wordsLeft() : 0; });
}

Ref<ILevelObstacles> BuildObstacleManagers() {
    BuildFlash();
    const auto managers = SceneObject::Create("Obstacle Managers");
    managers->Add<ObjPool>()->pooledObjects.push_back(
        std::make_shared<ObjPool::Pool>(Template("Mining Effect", BuildMiningEffect), 2));
    AddBubbleSpawner(managers);
    // The population goes on the same object as the pool and the bubble spawner, and is handed
    // back as the interface through which the builder calls it.
    return managers->Add<ObstaclePopulation>();
}
