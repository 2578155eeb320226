/*
 * Files test results by kind and keeps a profile's bubble words in step with the language's word
 * file. PopulateBubbleData builds a fresh list from that text, and UpdatedBubbleData carries the
 * saved progress over to such a list. Describe handles both reading and writing, and fills in
 * Norwegian words when a file has no bubble list.
 */
#include "game/save/curriculum/curriculum_data.h"

#include <algorithm>

#include "game/foundation/language_files.h"
#include "game/save/curriculum/tumo_indicator.h"
#include "game/save/save_manager.h"
#include "platform/core/log.h"
#include "platform/scene/resources.h"
#include "platform/storage/json.h"
#include "platform/text/strings.h"
#include "platform/text/unicode.h"

namespace {

template <class Result>
bool AddIfOfKind(std::vector<std::shared_ptr<Result>>& list,
                 const std::shared_ptr<ITestResult>& result) {
    // The cast shares ownership with the caller, so later updates to the result show up in the
    // list too. A null result fits no kind and ends in the error below.
    const auto ofKind = std::dynamic_pointer_cast<Result>(result);
    if (ofKind) list.push_back(ofKind);
    return ofKind != nullptr;
}

}  // namespace

void CurriculumData::AddTestResult(const std::shared_ptr<ITestResult>& result) {
    // The chain stops at the first list that takes the result, so it is stored once at most.
    if (!AddIfOfKind(writingLockResults, result) && !AddIfOfKind(plateLockResults, result) &&
        !AddIfOfKind(spinnerLockResult, result) && !AddIfOfKind(bubbleResults, result)) {
        Log::Error("Nowhere to save testtype!");
    }
}

std::string CurriculumData::tumoIndicatorString() {
    return SaveManager::ProfileLoaded() ? TumoIndicator::CalculateScore() : "0";
}

std::vector<BubblePair> CurriculumData::UpdatedBubbleData(const std::vector<BubblePair>& saved,
                                                          Language language) {
    // A pack that is not on the device yet has nothing to say of it.
    if (!saved.empty() &&
        !Resources::LoadText(LanguageFiles::TextAssetPath(language, "bubblewords")))
        return saved;
    // Starting from the fresh list gives new words a count of zero and drops old ones. With an
    // empty saved list and no pack, this call throws.
    std::vector<BubblePair> pairs = PopulateBubbleData(language);
    for (BubblePair& pair : pairs) {
        // The whole coded word has to match: "so-l" and "*so-l" count as different words, and the
        // second would start again from zero.
        const auto known = std::ranges::find(saved, pair.word, &BubblePair::word);
        if (known == saved.end()) continue;
        // Only the count and the unknown members are carried over; vowels and difficulty come from
        // the current word file.
        pair.numberOfTimesSolved = known->numberOfTimesSolved;
        pair.later = known->later;
    }
    return pairs;
}

std::vector<BubblePair> CurriculumData::PopulateBubbleData(Language language) {
    const std::string path = LanguageFiles::TextAssetPath(language, "bubblewords");
    const auto text = Resources::LoadText(path);
    if (!text) throw Error("There is no resource " + path);

    std::vector<BubblePair> pairs;
    for (const std::string& line : Strings::Split(Unicode::FromBytes(*text), "\n")) {
        const std::string word = Strings::Trim(line);
        if (line.starts_with("//") || word.empty()) continue;
        // The markers are not letters, so they don't count towards the difficulty: "*so-l" has 5
        // characters and 2 markers, which gives 3.
        const int markers = std::ranges::count(word, '-') + std::ranges::count(word, '*');
        pairs.emplace_back(word, Unicode::Length(word) - markers, language);
    }
    // Being stable, the sort keeps words of equal length in the order of the file.
    std::ranges::stable_sort(pairs, {}, &BubblePair::difficulity);
    return pairs;
}

void CurriculumData::Describe(JsonFields& f) {
    f("hasCrackedTheReadingCode", hasCrackedTheReadingCode);
    f("minutesPlayedWhenReadingCodeWasCracked", minutesPlayedWhenReadingCodeWasCracked);
    f.WithoutNulls("writingLockResults", writingLockResults);
    f.WithoutNulls("plateLockResults", plateLockResults);
    f.WithoutNulls("spinnerLockResult", spinnerLockResult);
    f.WithoutNulls("bubbleResults", bubbleResults);
    f("numberOfLocksOpenedSuccessfully", numberOfLocksOpenedSuccessfully);
    f("letterCollection", letterCollection);
    f("writingLockProgress", writingLockProgress);
    f("plateLockProgress", plateLockProgress);
    f("plateLockProgression", plateLockProgression);
    f("spinnerLockProgression", spinnerLockProgression);
    // Files without them are from when there was only one language.
    if (f.isReading() && !f.Has("bubbleProgress"))
        bubbleProgress = PopulateBubbleData(Language::Norwegian);
    // Older versions could leave it null, which loading the profile fills again.
    f.OrNullOrAbsent("bubbleProgress", bubbleProgress);
    f("foundVowels", foundVowels);
    f("consonantsFound", consonantsFound);
    DescribeReportLists(f);
    f("numberOfVerozerosReleased", numberOfVerozerosReleased);
    // Calculated anew at each write and not read back, since it has no field here to be read into.
    f.WrittenOnly("tumoIndicatorString", tumoIndicatorString);
}
