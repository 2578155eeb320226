/*
 * Draws a padlock's words to suit the child's score, and records an unsolved result for them at
 * once, even if the padlock is never opened.
 */
#include "game/locks/padlock/plate_lock_task.h"

#include "game/foundation/ids.h"
#include "game/locks/progression/progression.h"
#include "game/save/curriculum/curriculum_data.h"
#include "game/save/save_manager.h"

PlateLockTask::PlateLockTask() {
    CurriculumData& curriculum = SaveManager::currentProfile()->curriculum;
    puzzle = Tumo::Progression::Progression::GetPuzzle(TestType::PlateLock,
                                                       curriculum.plateLockProgression.score());
    // Needs the puzzle drawn already, and with at least one word. The count includes the answer.
    result = std::make_shared<PlateLockResult>(RandomIdGenerator::GetBase62(5), false,
                                               puzzle.front(), 0, std::ssize(puzzle), 0);
    curriculum.AddTestResult(result);
}
