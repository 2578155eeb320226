#pragma once

#include <string>
#include <vector>

#include "game/save/curriculum/alphabet_type.h"
#include "game/save/curriculum/test_type.h"
#include "platform/core/event.h"
#include "platform/core/ordered_map.h"
#include "platform/storage/json_fwd.h"

/// The kinds of lock in which one letter has been solved.
struct CollectedLetter {
    bool plateLock = false;
    bool spinnerLock = false;
    bool writingLock = false;

    /// Tracing a letter does not show that the child can read it, so the writing lock is left out.
    bool isCollected() const { return plateLock && spinnerLock; }
    bool isPartiallyCollected() const { return plateLock != spinnerLock; }
    /// Whether it has yet to be solved in this kind of lock. False for a test that is no lock.
    bool Lacks(TestType test) const;

    /// What a later version added, kept for it.
    LaterMembers later{};

    void Describe(JsonFields& f);
};

/// The letters that a child has shown to know. The alphabets are of the current profile's language.
class LetterCollection final {
public:
    using Letters = std::vector<std::string>;

    static inline Event<> onCollectionChanged;

    OrderedMap<std::string, CollectedLetter> collection;

    /// After a right answer. Both ignore anything but a single letter, with a warning.
    void CollectLetter(const std::string& letter, TestType testType);
    /// After a wrong one. A letter that has been collected stays so.
    void UncollectLetter(const std::string& letter);
    void PopulateWithAllLetters();

    // In the order in which the letters were first met.
    std::vector<CollectedLetter> GetAllCollectedLetters() const;
    Letters GetCollectedAlphabet() const;
    Letters GetPartiallyCollectedAlphabet() const;
    Letters GetPartiallyCollectedAlphabet(TestType test) const;

    /// The first of beginner, intermediate and advanced that is not all collected; else full.
    AlphabetType GetFirstIncompleteAlphabetType() const;
    // What is left to do of that alphabet, in its order.
    Letters GetUncollectedAlphabet(TestType test) const;
    Letters GetFullUncollectedAlphabet() const;

    /// What a later version added, kept for it.
    LaterMembers later{};

    void Describe(JsonFields& f);

private:
    bool IsCollected(const std::string& letter) const;
    /// A word is a caller's slip, and is told of.
    static bool IsLetter(const std::string& letter);
};
