/*
 * Tracks in which locks each letter has been solved and works out which letters are left to
 * practise. CollectLetter and UncollectLetter change the entries and raise onCollectionChanged,
 * while the queries filter either the collection itself or an alphabet of the current profile's
 * language. The alphabet queries first settle on the earliest incomplete alphabet and then remove
 * what is done. They need a current profile, whose language is read without a null check.
 */
#include "game/save/curriculum/letter_collection.h"

#include <algorithm>

#include "game/foundation/development_log.h"
#include "game/foundation/event_helper.h"
#include "game/foundation/words/alphabet.h"
#include "game/save/save_manager.h"
#include "platform/core/enum_names.h"
#include "platform/storage/json.h"
#include "platform/text/unicode.h"

namespace {

using Letters = LetterCollection::Letters;

Letters LettersOf(AlphabetType type) {
    const auto alphabet = Alphabet::Find(SaveManager::currentProfile()->language);
    // With no letters every alphabet counts as complete, so the first incomplete type becomes Full
    // and the uncollected lists come out empty.
    if (!alphabet) return {};
    switch (type) {
        case AlphabetType::Beginner: return alphabet->beginnerAlphabet;
        case AlphabetType::Intermediate: return alphabet->intermediateAlphabet;
        case AlphabetType::Advanced: return alphabet->advancedAlphabet;
        default: return alphabet->fullAlphabet();
    }
}

Letters LettersWhere(const LetterCollection& letters, const auto& condition) {
    Letters found;
    for (const auto& [letter, entry] : letters.collection) {
        // std::invoke lets the condition be either a member function of the entry or a lambda that
        // takes it.
        if (std::invoke(condition, entry)) found.push_back(letter);
    }
    return found;
}

}  // namespace

bool CollectedLetter::Lacks(TestType test) const {
    return (test == TestType::PlateLock && !plateLock) ||
           (test == TestType::SpinnerLock && !spinnerLock) ||
           (test == TestType::WritingLock && !writingLock);
}

void CollectedLetter::Describe(JsonFields& f) {
    f("plateLock", plateLock);
    f("spinnerLock", spinnerLock);
    f("writingLock", writingLock);
}

void LetterCollection::CollectLetter(const std::string& letter, TestType testType) {
    // Once a letter is collected nothing more is recorded for it, not even a writing lock. This
    // also keeps onLetterCollected from being raised again for it.
    if (!IsLetter(letter) || IsCollected(letter)) return;
    LogInDevelopment("Collected '" + letter + "' in the " + EnumName(testType));
    CollectedLetter& entry = collection.GetOrAdd(letter);
    // Flags are only ever added here. A plate lock makes a new letter partially collected, and a
    // spinner lock after it makes it collected; a test that is no lock leaves an entry with no
    // flag set.
    entry.plateLock |= testType == TestType::PlateLock;
    entry.spinnerLock |= testType == TestType::SpinnerLock;
    entry.writingLock |= testType == TestType::WritingLock;
    if (entry.isCollected()) {
        LogInDevelopment(letter + " is now collected!");
        Tamrion::Helpers::EventHelper::onLetterCollected.Raise(Unicode::First(letter));
    }
    onCollectionChanged.Raise();
}

void LetterCollection::UncollectLetter(const std::string& letter) {
    if (!IsLetter(letter)) return;
    LogInDevelopment("Removed '" + letter + "' from the collected letters.");
    // Replaces the entire entry, so a half-collected letter also loses its writing lock. A letter
    // not met before gets an empty entry.
    if (!IsCollected(letter)) collection.Set(letter, {});
    onCollectionChanged.Raise();
}

bool LetterCollection::IsLetter(const std::string& letter) {
    if (Unicode::Length(letter) == 1) return true;
    WarnInDevelopment("Tried to pass a full word to the letter collection.");
    return false;
}

void LetterCollection::PopulateWithAllLetters() {
    // GetOrAdd leaves the progress of letters that are already there as it is.
    for (const std::string& letter : LettersOf(AlphabetType::Full)) collection.GetOrAdd(letter);
    onCollectionChanged.Raise();
}

std::vector<CollectedLetter> LetterCollection::GetAllCollectedLetters() const {
    std::vector<CollectedLetter> entries;
    for (const std::string& letter : GetCollectedAlphabet())
        entries.push_back(collection.At(letter));
    return entries;
}

Letters LetterCollection::GetCollectedAlphabet() const {
    return LettersWhere(*this, &CollectedLetter::isCollected);
}

Letters LetterCollection::GetPartiallyCollectedAlphabet() const {
    return LettersWhere(*this, &CollectedLetter::isPartiallyCollected);
}

Letters LetterCollection::GetPartiallyCollectedAlphabet(TestType test) const {
    return LettersWhere(*this, [&](const CollectedLetter& entry) {
        // A partial letter has exactly one of plate and spinner, so asking for PlateLock gives
        // those solved only in the spinner. For a test that is no lock the list is empty.
        return entry.isPartiallyCollected() && entry.Lacks(test);
    });
}

AlphabetType LetterCollection::GetFirstIncompleteAlphabetType() const {
    using enum AlphabetType;
    const auto collected = [this](const std::string& letter) { return IsCollected(letter); };
    // The order matters: a gap in the beginner letters is reported even if the advanced ones are
    // all collected.
    for (const AlphabetType type : {Beginner, Intermediate, Advanced}) {
        if (!std::ranges::all_of(LettersOf(type), collected)) return type;
    }
    return Full;
}

Letters LetterCollection::GetUncollectedAlphabet(TestType test) const {
    Letters letters = LettersOf(GetFirstIncompleteAlphabetType());
    std::erase_if(letters, [&](const std::string& letter) {
        const CollectedLetter* entry = collection.Find(letter);
        // Letters without an entry stay in, as they have not been tried. One solved only in the
        // plate lock is left out for PlateLock but kept for SpinnerLock, and
        // GetFullUncollectedAlphabet keeps it as well.
        return entry && !entry->Lacks(test);
    });
    return letters;
}

Letters LetterCollection::GetFullUncollectedAlphabet() const {
    Letters letters = LettersOf(GetFirstIncompleteAlphabetType());
    std::erase_if(letters, [this](const std::string& letter) { return IsCollected(letter); });
    return letters;
}

bool LetterCollection::IsCollected(const std::string& letter) const {
    const CollectedLetter* entry = collection.Find(letter);
    return entry && entry->isCollected();
}

void LetterCollection::Describe(JsonFields& f) {
    f("collection", collection);
    // Its keys are letters, as play collects them: any other is damage, as a value of another
    // kind is.
    if (!f.isReading()) return;
    for (const auto& [letter, entry] : collection) {
        // Length is counted in characters rather than bytes, so a letter such as "å" passes
        // although it takes two bytes in UTF-8.
        if (Unicode::Length(letter) != 1) f.Fail("collection", "holds a key that is no letter");
    }
}
