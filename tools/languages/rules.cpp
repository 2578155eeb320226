/*
 * Checks one language's content against what the game asks of it: alphabet, word lists, locks,
 * story, tutorial, houses and texts. CheckRules runs the checks in turn, and the first broken rule
 * ends them through Refuse, called on the Text that is to blame. Code after a Refuse counts on it
 * not returning. Some checks also rely on earlier ones, so their order matters.
 */
#include "tools/languages/rules.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "platform/storage/json.h"
#include "platform/text/strings.h"
#include "platform/text/unicode.h"
#include "tools/pipeline/build_files.h"

namespace Languages {
namespace {

// Counts the entries of content.words alone; bubble and story words do not help to reach it.
constexpr int fewestWords = 500;
// In letters. It limits both the words wanted for each vowel and the lock lengths that beginner
// letters must be able to spell.
constexpr int shortWordLength = 3;
/// Of short words and of bubble words, for each vowel.
constexpr int several = 3;
/// A lock shows up to this many words of one length, and asks for words up to the longest.
constexpr int wordsInLock = 6, longestLockWord = 6;
// Each level takes the story word of the same position, so the story needs at least this many.
constexpr int tutorialLevels = 7;
// By chapter, in order. Together they guarantee 13 story words.
constexpr std::array<int, Story::chapterCount> fewestStars{9, 3, 1};
/// Bonus levels open at this many.
constexpr int fewestStarsInAll = 30;
// The most lines that a text under a "Cards." key may have.
constexpr int cardLines = 3;

/// What differs by language in the game's code.
struct Demands {
    /// How its star requirement is named in Globals.json.
    std::string houses;
    /// The parents' gate asks for words up to this one.
    int gateWords;
};
// Every language that is checked needs an entry, since demands.at throws for a missing name. Both
// kinds of English read the same star requirement.
const std::map<std::string, Demands> demands{
    {"Norwegian", {"norwegian", 11}},
    {"UK_English", {"ukEnglish", 9}},
    {"Swedish", {"swedish", 12}},
    {"US_English", {"ukEnglish", 9}},
    {"LatAm_Spanish", {"latamSpanish", 9}},
    {"Canadian_French", {"canFrench", 9}},
    {"German", {"german", 9}},
    {"Italian", {"italian", 7}},
    {"Brazilian_Portuguese", {"br_portuguese", 6}},
    {"French", {"french", 7}},
};

bool Has(const std::vector<std::string>& list, const std::string& item) {
    return std::ranges::count(list, item) > 0;
}

// Names only the file, for a fault that belongs to no single entry, such as too few words.
Text FileOf(const Content& content, const char* name) {
    return {.file = content.folder / name};
}

// Ties letters to characters in both directions. Each vowel must have a Verozero that eats it, and
// each Verozero that eats anything must have its first vowel in the "vowels" setting, since that
// first one stands for it elsewhere.
void CheckAlphabet(const Content& content) {
    const Table& settings = content.settings;
    const std::vector<std::string> core = settings.List("vowels");
    for (const char* key : {"vowels", "variants", "consonants", "rare consonants"}) {
        for (const Text& letter : settings[key].Split()) {
            if (Unicode::Length(letter.value) != 1 || SpokenName(letter.value) != letter.value)
                letter.Refuse(Quoted(letter.value) + " is not one small letter");
            // Counted in content.letters() rather than in this setting alone.
            if (std::ranges::count(content.letters(), letter.value) > 1)
                letter.Refuse(Quoted(letter.value) + " is in the alphabet twice");
            // The result is dropped; the call matters only for what it refuses.
            content.sounds.SoundOut(letter);
            if (!Has(content.vowels(), letter.value)) continue;
            // The eater may be null, so that is tested before its vowels are read. A variant
            // passes if its eater's first vowel is a core one.
            const Verozero* eater = content.EaterOf(letter.value);
            if (!eater || !Has(core, eater->vowels.front()))
                letter.Refuse("no Verozero eats " + Quoted(letter.value));
        }
    }
    for (const Verozero& verozero : content.verozeros) {
        if (!verozero.vowels.empty() && !Has(core, verozero.vowels.front()))
            settings["vowels"].Refuse(verozero.name + "'s vowel is missing");
    }
    // Rare consonants are not among the accepted letters, so they cannot be given to beginners or
    // intermediates.
    for (const char* key : {"beginner", "intermediate"}) {
        for (const Text& letter : settings[key].Split()) {
            if (!Has(content.vowels(), letter.value) &&
                !Has(settings.List("consonants"), letter.value))
                letter.Refuse(Quoted(letter.value) + " is not a letter that can be collected");
        }
    }
}

// Compares in lower case, so capitals are fine. The marks are further characters that may stand in
// the word, beside the alphabet.
void CheckWord(const Content& content, const Text& word, const std::string& marks = "") {
    std::string allowed = Strings::Join(content.letters(), "") + marks;
    for (const std::string& letter : Strings::Characters(Unicode::ToLower(word.value))) {
        if (!Strings::Contains(allowed, letter))
            word.Refuse(Quoted(letter) + " in " + Quoted(word.value) + " is not in the alphabet");
    }
    if (!content.HasVowel(word.value)) word.Refuse(Quoted(word.value) + " has no vowel");
    if (Unicode::Length(word.value) < 2) word.Refuse(Quoted(word.value) + " is only one letter");
}

void CheckWords(const Content& content) {
    for (const Text& word : content.words) CheckWord(content, word);
    for (const BubbleWord& bubble : content.bubbles) {
        // The two halves are checked as the whole word that they make.
        CheckWord(content, bubble.code.With(bubble.left + bubble.right));
        content.sounds.SoundOut(bubble.code.With(bubble.left + bubble.right));
    }
    const Text file = FileOf(content, "words.txt");
    if (std::ssize(content.words) < fewestWords)
        file.Refuse(fmt::format("{} words are needed, not {}", fewestWords, content.words.size()));

    // Only the core vowels need words of their own; variants do not. With "cat" and "hat" as the
    // only short words with "a", the count is 2 and the list is refused, as 3 are needed.
    for (const std::string& vowel : content.settings.List("vowels")) {
        const auto isShort = [&](const Text& word) {
            return Unicode::Length(word.value) <= shortWordLength &&
                   Strings::Contains(word.value, vowel);
        };
        if (std::ranges::count_if(content.words, isShort) < several)
            file.Refuse(fmt::format("{} words of up to {} letters are needed with \"{}\"", several,
                                    shortWordLength, vowel));
        // Looks in the bubble's code, not in the word that its halves spell.
        const auto hasIt = [&](const BubbleWord& bubble) {
            return Strings::Contains(bubble.code.value, vowel);
        };
        if (std::ranges::count_if(content.bubbles, hasIt) < several)
            FileOf(content, "bubbles.txt")
                .Refuse(fmt::format("{} words are needed with \"{}\"", several, vowel));
    }
}

// The "alike" setting holds groups parted by white space, with members parted by "/": "a/b c/d" is
// two groups. Grouped words are then left out when counting what the locks can use.
void CheckLockWords(const Content& content) {
    const std::set<std::string> vocabulary = content.Vocabulary();
    std::set<std::string> grouped;
    for (const Text& word : content.settings["alike"].Split()) {
        for (const Text& member : word.Split("/")) {
            if (!vocabulary.contains(member.value) && !Has(content.letters(), member.value))
                member.Refuse(Quoted(member.value) + " is neither a letter nor a listed word");
            // The insertion fails for a member seen before, whether in another group or in the
            // same one.
            if (!grouped.insert(member.value).second)
                member.Refuse(Quoted(member.value) + " is in two groups");
        }
    }

    const std::vector<std::string> beginner = content.settings.List("beginner");
    for (int length = 2; length <= longestLockWord; ++length) {
        int count = 0, easy = 0;
        for (const std::string& word : vocabulary) {
            if (Unicode::Length(word) != length) continue;
            // A grouped word does not count towards the lock's six. With seven words of a length,
            // two of them grouped, 5 remain and the list is refused.
            count += !grouped.contains(word);
            // Counts words spelt wholly with beginner letters. Grouped words do count here.
            easy += std::ranges::all_of(Strings::Characters(word),
                                        [&](const auto& letter) { return Has(beginner, letter); });
        }
        if (count < wordsInLock)
            FileOf(content, "words.txt")
                .Refuse(fmt::format("the locks need {} words of {} letters", wordsInLock, length));
        // Applies to lengths 2 and 3 only; longer words need not be within a beginner's reach.
        if (length <= shortWordLength && easy < several)
            content.settings["beginner"].Refuse(fmt::format(
                "these letters must spell {} listed words of {} letters", several, length));
    }
}

// Checks the story's words, their number in each chapter, and that everyone who speaks exists in
// this language.
void CheckStory(const Content& content) {
    const Story& story = content.story;
    // Only the French books keep an apostrophe in a word.
    const std::string marks = content.name.ends_with("French") ? "'-" : "";
    for (const Story::Star& star : story.stars)
        CheckWord(content, star.word.text.With(star.word.word), marks);
    // A chapter with too few words is blamed on the title of the page where it starts.
    for (int chapter = 0; chapter < Story::chapterCount; ++chapter) {
        if (std::ranges::count(story.stars, chapter, &Story::Star::chapter) < fewestStars[chapter])
            story.pages[story.chapterStarts.at(chapter)].title.Refuse(
                fmt::format("chapter {} needs {} words", chapter + 1, fewestStars[chapter]));
    }
    for (const Story::Page& page : story.pages) {
        for (const Story::Bubble& bubble : page.bubbles) {
            const auto speaker =
                std::ranges::find(content.verozeros, bubble.speaker, &Verozero::id);
            // The troll needs no record. For others the end test comes first, so that a speaker
            // who was not found is never dereferenced. A Verozero without vowels counts as absent.
            if (bubble.speaker != troll &&
                (speaker == content.verozeros.end() || speaker->vowels.empty()))
                bubble.text.Refuse("this language has no " + bubble.speaker);
        }
    }
}

// Makes sure that every level can be played: at least one of its vowels must occur in its story
// word. For "moon", the vowels "a" and "o" pass, while "a" alone is refused.
void CheckTutorial(const Content& content) {
    // Must come before the loop, which indexes the lessons up to tutorialLevels.
    if (content.tutorial.size() != tutorialLevels)
        content.settings["tutorial"].Refuse(fmt::format("there are {} levels", tutorialLevels));
    for (int level = 0; level < tutorialLevels; ++level) {
        const Lesson& lesson = content.tutorial[level];
        // In range because CheckStory has run before and has made sure of at least 13 stars.
        const std::string word = Unicode::ToLower(content.story.stars[level].word.word);
        bool isEaten = false;
        for (const std::string& vowel : lesson.vowels) {
            if (!Has(content.settings.List("vowels"), vowel))
                lesson.source.Refuse(Quoted(vowel) + " is not a vowel");
            isEaten |= Strings::Contains(word, vowel);
        }
        if (!isEaten)
            lesson.source.Refuse(
                fmt::format("level {} needs a vowel of the story's \"{}\"", level + 1, word));
        if (!Has(content.settings.List("consonants"), lesson.consonant))
            lesson.source.Refuse(Quoted(lesson.consonant) + " is not one of the consonants");
    }
}

// Finds the highest star requirement among the houses and asks for a story with at least that many
// words. Requirements of 12, 25 and 40 ask for 40; if none is above 30, the bonus levels' 30
// holds.
void CheckHouses(const Content& content, const std::filesystem::path& assets) {
    const Json globals = ParseJson(Pipeline::ReadFile(assets / "data/Globals.json"));
    int needed = fewestStarsInAll;
    for (const Json& house : globals.at("houses").at("houseInfo")) {
        // The key is put together from the language's name in Globals.json, as in
        // "norwegianStarRequirement".
        const int stars = house.at(demands.at(content.name).houses + "StarRequirement");
        needed = std::max(needed, stars);
        for (const Verozero& owner : content.verozeros) {
            // A negative requirement stands for a house whose owner is not in the language, so it
            // must go with an empty vowel list. The two tests must agree; either one alone is
            // refused.
            if (house.at("owner") == owner.actor && (stars < 0) != owner.vowels.empty())
                content.settings["vowels"].Refuse("in Globals.json, " + owner.id +
                                                  "'s house needs -1 stars if, and only if, the "
                                                  "language has no " +
                                                  owner.id);
        }
    }
    if (std::ssize(content.story.stars) < needed)
        content.story.pages[0].title.Refuse(
            fmt::format("the story needs {} words for every house to open", needed));
}

// Compares in both directions: each key of the reference needs a text here, and each key here must
// be known to the reference.
void CheckKeys(const Table& table, const Table& reference) {
    for (const auto& [key, model] : reference.entries) {
        const Text& text = table[key];
        if (text.value.empty()) text.Refuse(Quoted(key) + " has no text");
        // Only the presence of a slot is compared, not how often or where it occurs, so a
        // translation may reorder them. If the reference has "{0}" and "{1}", leaving one out or
        // adding "{2}" is refused.
        for (const char* slot : {"{0}", "{1}", "{2}"}) {
            if (Strings::Contains(model.value, slot) != Strings::Contains(text.value, slot))
                text.Refuse(fmt::format("{} must be used as in {}", slot, referenceLanguage));
        }
    }
    for (const auto& [key, text] : table.entries) {
        if (!reference.Find(key))
            text.Refuse(Quoted(key) + " is not a key of " + referenceLanguage);
    }
}

void CheckTexts(const Content& content, const Content& reference) {
    CheckKeys(content.texts, reference.texts);
    CheckKeys(content.furniture, reference.furniture);
    for (const auto& [key, text] : content.furniture.entries) {
        // The narration takes the first part as the noun and the second as the verb, so there must
        // be exactly two.
        if (text.Split(",").size() != 2) text.Refuse("expected \"noun, verb\"");
    }
    for (const auto& [key, text] : content.texts.entries) {
        // Splits at a backslash followed by an "n", as written in the text file, not at a real
        // line break.
        if (key.starts_with("Cards.") && text.Split("\\n").size() > cardLines)
            text.Refuse(fmt::format("a card has room for {} lines", cardLines));
    }
    const int gateWords = demands.at(content.name).gateWords;
    if (std::ssize(content.settings.List("gate")) < gateWords)
        content.settings["gate"].Refuse(fmt::format("the gate needs {} words", gateWords));
}

}  // namespace

// CheckStory must come before CheckTutorial, which indexes the story's stars without a test of its
// own.
void CheckRules(const Content& content, const Content& reference,
                const std::filesystem::path& assets) {
    CheckAlphabet(content);
    CheckWords(content);
    CheckStory(content);
    CheckLockWords(content);
    CheckTutorial(content);
    CheckHouses(content, assets);
    CheckTexts(content, reference);
}

}  // namespace Languages
