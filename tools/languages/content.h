#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/languages/letter_sounds.h"
#include "tools/languages/mark_spacing.h"
#include "tools/languages/source.h"
#include "tools/languages/story.h"

namespace Languages {

inline const std::string troll = "Tumo";
inline const std::string trio = "ZavoZuruDizo";
/// The language whose keys all others must have.
inline const std::string referenceLanguage = "US_English";

/// A Verozero, as a language knows it.
struct Verozero {
    /// Names its folders and its voice, in every language.
    std::string id;
    std::string name;
    std::string actor;
    bool isOfTrio = false;
    /// The main one first. None if the language does without this Verozero.
    std::vector<std::string> vowels;
};

/// Two halves that a child joins into a word.
struct BubbleWord {
    Text code;
    std::string left, right;

    /// One, or two if the halves join either way.
    std::vector<std::string> words() const;
};

/// What the child meets in one tutorial level.
struct Lesson {
    Text source;
    std::vector<std::string> vowels;
    std::string consonant;
};

/// All that one folder of assets/languages says, with what it takes from its base language.
struct Content {
    /// The name of its `Language` value.
    std::string name;
    std::filesystem::path folder;

    Table settings, texts, furniture, speech, pronunciations;
    /// How its texts set marks apart, its own or its base's.
    MarkSpacing spacing;
    LetterSounds sounds;
    Story story;
    std::vector<Text> words;
    std::vector<BubbleWord> bubbles;
    std::vector<Lesson> tutorial;
    std::vector<Verozero> verozeros;

    static Content Read(const std::filesystem::path& assets, const std::string& name);

    /// Variants included.
    std::vector<std::string> vowels() const;
    /// Vowels and all consonants.
    std::vector<std::string> letters() const;
    /// Nothing for a letter that no Verozero eats.
    const Verozero* EaterOf(const std::string& vowel) const;
    bool HasVowel(const std::string& word) const;

    /// The words of the reward cards' titles, by clip name.
    std::map<std::string, Text> CardWords() const;
    /// The words that locks and later missions may ask for: in lower case, and no names.
    std::set<std::string> Vocabulary() const;
    /// A text with the words that the synthesizer gets wrong respelt.
    std::string Pronounced(const std::string& text) const;
};

/// The names of all the game's languages, whether they have a folder or not.
std::vector<std::string> LanguageNames();

}  // namespace Languages
