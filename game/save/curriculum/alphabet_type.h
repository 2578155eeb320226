#pragma once

/// The sets of letters that a lock can draw on.
enum class AlphabetType {
    Full = 0,
    Beginner = 5,
    Intermediate = 10,
    Advanced = 15,
    ConsonantsUsedInGame = 20,
    Vowels = 25,
    CollectedLetters = 30,
    UncollectedLetters = 35,
    PartiallyCollectedLetters = 40,
};
