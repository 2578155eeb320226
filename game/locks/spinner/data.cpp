/*
 * Holds the state of the open spinner lock and ties it to the child's record. Init must come
 * first, since it sets the puzzle and result that the other methods use.
 */
#include "game/locks/spinner/data.h"

#include "game/locks/progression/progression.h"
#include "game/save/curriculum/curriculum_data.h"
#include "game/save/save_manager.h"
#include "platform/core/log.h"
#include "platform/core/static.h"

using Tumo::Progression::Progression;

namespace Tamrion::SpinnerLock {

Data& Data::current() {
    static Static<Data> data;
    return *data;
}

void Data::Init() {
    numberOfAttempts = 0;
    duration = 0;
    isFinished = false;
    // The attempts of this opening restart at 0, while the restored result goes on counting those
    // of earlier openings.
    if (const auto known = tests_.find(activeTestID); known != tests_.end()) {
        puzzle = known->second.puzzle;
        result = known->second.result;
        return;
    }
    CurriculumData& curriculum = SaveManager::currentProfile()->curriculum;
    puzzle =
        Progression::GetPuzzle(TestType::SpinnerLock, curriculum.spinnerLockProgression.score());
    result = std::make_shared<SpinnerLockResult>(activeTestID, false, puzzle.front(), 0,
                                                 std::ssize(puzzle), 0);
    // Without an ID the lock can still be played, but its puzzle isn't kept, so the next opening
    // draws a new one.
    if (activeTestID.empty()) return Log::Warning("Empty Test ID! No stats will be logged.");
    tests_[activeTestID] = {puzzle, result};
    curriculum.AddTestResult(result);
}

void Data::IncrementNumberOfAttempts() {
    numberOfAttempts++;
    result->IncrementNumberOfAttempts();
}

void Data::OnComplete() {
    isFinished = true;
    // The winning attempt must already be counted, so that a first try arrives as 1.
    Progression::CompletePuzzle(puzzle.front(), result->numberOfAlternatives, numberOfAttempts,
                                TestType::SpinnerLock);
    result->duration = duration;
    result->Solve();
}

}  // namespace Tamrion::SpinnerLock
