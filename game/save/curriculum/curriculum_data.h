#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/foundation/language.h"
#include "game/save/curriculum/bubble_pair.h"
#include "game/save/curriculum/letter_collection.h"
#include "game/save/curriculum/letter_lock_progress.h"
#include "game/save/curriculum/lock_progression.h"
#include "game/save/curriculum/test_results.h"
#include "game/save/report/report_lists.h"
#include "platform/core/tally.h"
#include "platform/storage/json_fwd.h"

/// What a child has been tested on and how it went, with the lists of the parents' report.
struct CurriculumData : ReportLists {
    /// Without bubble words, to be read into.
    CurriculumData() = default;
    explicit CurriculumData(Language language) : bubbleProgress(PopulateBubbleData(language)) {}

    bool hasCrackedTheReadingCode = false;
    Tally minutesPlayedWhenReadingCodeWasCracked = 0;
    std::vector<std::shared_ptr<WritingLockResult>> writingLockResults;
    std::vector<std::shared_ptr<PlateLockResult>> plateLockResults;
    std::vector<std::shared_ptr<SpinnerLockResult>> spinnerLockResult;
    std::vector<std::shared_ptr<BubbleResult>> bubbleResults;
    Tally numberOfLocksOpenedSuccessfully = 0;
    LetterCollection letterCollection;
    LetterLockProgress writingLockProgress;
    PlateLockProgress plateLockProgress;
    LockProgression plateLockProgression;
    LockProgression spinnerLockProgression;
    std::vector<BubblePair> bubbleProgress;
    std::vector<std::string> foundVowels{"o"};
    std::vector<std::string> consonantsFound;
    Tally numberOfVerozerosReleased = 0;

    /// To the list of its kind.
    void AddTestResult(const std::shared_ptr<ITestResult>& result);
    /// Of the current profile, or "0" when there is none.
    static std::string tumoIndicatorString();
    /// The language's bubble words, the shortest first. Throws if it has none.
    static std::vector<BubblePair> PopulateBubbleData(Language language);
    /// The language's bubble words as they are now, each with the times that the saved list says
    /// it was solved. A saved word that the language no longer has is left out. Without the
    /// language's pack on the device, the saved list.
    static std::vector<BubblePair> UpdatedBubbleData(const std::vector<BubblePair>& saved,
                                                     Language language);

    /// What a later version added, kept for it.
    LaterMembers later{};

    void Describe(JsonFields& f);
};
