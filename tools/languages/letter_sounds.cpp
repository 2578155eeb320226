/*
 * Links the letters of words to their sounds, by a table that gives each spelling one or more
 * sounds. SoundOut goes from letters to sounds, taking the longest known spelling at each place.
 * Analyse is given the phonemes as well, and has an Aligner search for the cheapest way to match
 * the two, which shows the letters that work as a group, have an unusual sound or are silent.
 */
#include "tools/languages/letter_sounds.h"

#include <optional>

#include "platform/text/strings.h"
#include "platform/text/unicode.h"

namespace Languages {
namespace {

constexpr int longestSpelling = 4;

// Each step costs something, so one group is cheaper than its letters.
constexpr int knownCost = 1;
// Pairing a letter with a phoneme that the table does not link costs 4, less than the 9 for
// calling the letter silent and leaving the phoneme over.
constexpr int unknownCost = 4;
constexpr int silentCost = 5;

/// Without the marks of stress, length and variant, which do not make it another sound.
std::string Plain(std::string phoneme) {
    std::erase_if(phoneme, [](char mark) { return Strings::Contains("',:#2;!", {&mark, 1}); });
    return phoneme;
}

/// Finds the cheapest way to read a word's letters as its phonemes.
class Aligner {
public:
    struct Reading {
        int cost = 0;
        LetterSounds::Analysis analysis;
    };

    Aligner(const LetterSounds& sounds, const std::string& word,
            const std::vector<std::string>& phonemes)
        : sounds_(sounds), letters_(Strings::Characters(word)) {
        // A phoneme that is nothing but marks would be empty, and is left out.
        for (const std::string& phoneme : phonemes) {
            if (!Plain(phoneme).empty()) phonemes_.push_back(Plain(phoneme));
        }
    }

    /// Of what is left from this letter and this phoneme on.
    const Reading& Best(int letter, int phoneme) {
        // Each pair of positions is worked out once. The reference has to survive the entries that
        // the recursion adds, which a std::map guarantees. Every step moves on by a letter or a
        // phoneme, so no call meets its own unfinished entry.
        std::optional<Reading>& best = known_[{letter, phoneme}];
        if (best) return *best;
        const bool hasLetter = letter < std::ssize(letters_);
        const bool hasPhoneme = phoneme < std::ssize(phonemes_);
        if (!hasLetter && !hasPhoneme) return best.emplace();

        // Known spellings go first, as Offer keeps the earlier reading when costs are equal.
        if (hasLetter) TrySpellings(best, letter, phoneme);
        if (hasLetter && hasPhoneme) Offer(best, Best(letter + 1, phoneme + 1), unknownCost);
        if (hasPhoneme) Offer(best, Best(letter, phoneme + 1), unknownCost);
        // Readings are built from the word's end backwards, so this letter goes before those
        // already found.
        if (hasLetter && Offer(best, Best(letter + 1, phoneme), silentCost))
            best->analysis.silent.insert(best->analysis.silent.begin(), letter);
        return *best;
    }

private:
    static bool Offer(std::optional<Reading>& best, const Reading& rest, int cost) {
        if (best && best->cost <= rest.cost + cost) return false;
        // A copy, so that what the caller adds to it does not change the remembered reading of the
        // rest.
        best = Reading{rest.cost + cost, rest.analysis};
        return true;
    }

    void TrySpellings(std::optional<Reading>& best, int letter, int phoneme) {
        const int left = std::ssize(letters_) - letter;
        std::string spelling;
        std::vector<int> indexes;
        for (int length = 1; length <= std::min(left, longestSpelling); ++length) {
            spelling += letters_[letter + length - 1];
            indexes.push_back(letter + length - 1);
            Try(best, spelling, indexes, phoneme, 0);
        }
        // A doubled letter may sound like a single one, even if the table has no entry for the
        // pair.
        if (left >= 2 && letters_[letter] == letters_[letter + 1])
            Try(best, letters_[letter], {letter, letter + 1}, phoneme, 0);
        // A split group, such as the "a_e" of "cake", reaches round one consonant.
        if (left >= 3) {
            Try(best, letters_[letter] + "_" + letters_[letter + 2], {letter, letter + 2}, phoneme,
                1);
        }
    }

    // Offers each sound of a spelling that the coming phonemes match. In "cake", heard as k, ey,
    // k, the "a_e" takes "ey", and enclosed then skips the last k, so the reading goes on after
    // the e. That costs 2, one for the group and one for the consonant inside it.
    void Try(std::optional<Reading>& best, const std::string& spelling,
             const std::vector<int>& indexes, int phoneme, int enclosed) {
        const auto found = sounds_.all().find(spelling);
        if (found == sounds_.all().end()) return;
        for (const LetterSounds::Sound& sound : found->second) {
            const std::string wanted = Plain(sound.phonemes);
            std::string heard;
            int next = phoneme;
            // One sound may span several phonemes, so they are joined until they are as long as
            // the sound. Going past its length counts as no match.
            while (heard.size() < wanted.size() && next < std::ssize(phonemes_))
                heard += phonemes_[next++];
            next += enclosed;
            if (heard != wanted || next > std::ssize(phonemes_)) continue;
            if (!Offer(best, Best(indexes.back() + 1, next), knownCost * (1 + enclosed))) continue;
            // A single letter with its first sound is what a reader expects, so it is not noted.
            if (indexes.size() > 1 || sound.id != spelling)
                best->analysis.groups.insert(best->analysis.groups.begin(), {indexes, sound.id});
        }
    }

    const LetterSounds& sounds_;
    std::vector<std::string> letters_;
    std::vector<std::string> phonemes_;
    std::map<std::pair<int, int>, std::optional<Reading>> known_;
};

}  // namespace

LetterSounds::LetterSounds(const Table& table) {
    for (const auto& [spelling, text] : table.entries) {
        std::vector<Sound>& sounds = sounds_[spelling];
        for (const Text& item : text.Split()) {
            if (item.value.starts_with('(') && !sounds.empty()) {
                sounds.back().alone = Strings::Trim(item.value, U"()");
                continue;
            }
            // The first sound is named after its spelling and later ones are numbered: "c" with
            // two sounds gives "c" and "c2".
            const std::string number = sounds.empty() ? "" : std::to_string(sounds.size() + 1);
            sounds.push_back({spelling + number, item.value, "", item});
        }
        if (sounds.empty()) text.Refuse(Quoted(spelling) + " has no sound");
    }
}

std::vector<LetterSounds::Sound> LetterSounds::SoundOut(const Text& letters) const {
    std::vector<Sound> result;
    const int count = Unicode::Length(letters.value);
    for (int at = 0, length = 0; at < count; at += length) {
        const auto spelling = [&] { return Unicode::Substring(letters.value, at, length); };
        // If "sh" is the longest match in "ship", then "ship" and "shi" are tried before it. The
        // length never falls below 1, so an unknown letter is refused instead of stalling the
        // loop.
        length = std::min(count - at, longestSpelling);
        while (length > 1 && !sounds_.contains(spelling())) --length;
        if (!sounds_.contains(spelling()))
            letters.Refuse(Quoted(spelling()) + " has no sound in sounds.txt");
        const Sound& sound = sounds_.at(spelling()).front();
        // Two l's in a row become one sound, even where the table has no "ll".
        const bool isDoubled = !result.empty() && result.back().id == sound.id;
        if (!isDoubled) result.push_back(sound);
    }
    return result;
}

LetterSounds::Analysis LetterSounds::Analyse(const std::string& word,
                                             const std::vector<std::string>& phonemes) const {
    return Aligner(*this, word, phonemes).Best(0, 0).analysis;
}

}  // namespace Languages
