/*
 * Lists every clip that a language needs, as utterances sorted into folders, from its words,
 * story, speech lines and sounds. ScriptWriter first builds the cast and then adds one group of
 * clips after another to script_. Texts pass through Said, bare sounds through Phonemes, and both
 * end in Voiced, which adds the speaker's settings from the voices table. Speech keys are noted as
 * they are used, so that lines nobody says are refused at the end.
 */
#include "tools/languages/script.h"

#include <algorithm>
#include <set>
#include <utility>

#include "platform/text/strings.h"
#include "platform/text/unicode.h"

namespace Languages {
namespace {

// Also the key of the narrator's row in the voices table.
const std::string narrator = "Narrator";
/// Reads the wordless noises of voices.txt, so that all languages share them.
const std::string noiseVoice = "en-us";

// Each is both a folder below "Narrator" and the key of its lines in the speech table, so the two
// must be renamed together.
constexpr const char* plainFolders[] = {"Book/Stickers/Tumo/PostBook",
                                        "Book/Stickers/Tumo/PreBook",
                                        "House Sentences/Not Enough Coins",
                                        "House Sentences/Plentiful Coins",
                                        "House Sentences/Quantity Condition/5",
                                        "House Sentences/Unconditional",
                                        "Instructions/Spinner Lock",
                                        "Reward Cards/All Furniture Global",
                                        "Reward Cards/All Furniture Houses",
                                        "Reward Cards/Break Crystals",
                                        "Reward Cards/Buy Furniture",
                                        "Reward Cards/Collect Stars",
                                        "Reward Cards/Complete Chapter 1",
                                        "Reward Cards/Complete Chapter 2",
                                        "Reward Cards/Complete Chapter 3",
                                        "Reward Cards/Solve Bubbles",
                                        "Reward Cards/Unlock Cages",
                                        "Reward Cards/Unlock Houses"};
/// These have a sub-folder for each character.
constexpr const char* characterFolders[] = {
    "Book/Stickers", "House Sentences/Verozero Conditional", "Instructions/Level Goal",
    "Names/Energetic Introduction", "Reward Cards/Find Characters"};
// Each is a clip's name and the end of its speech key, after "Troll/Dialog/".
constexpr const char* trollLines[] = {"troll_jippi", "troll_thankyou", "troll_moveletters",
                                      "troll_puzzleletters"};
/// Interface texts that are also spoken, for a child who cannot read them.
constexpr const char* spokenTexts[] = {"Introduction.LanguageSlide.SelectLanguage",
                                       "Introduction.LanguageSlide.Language",
                                       "Introduction.Ready.Title"};

/// Consonants that can be drawn out: "mmm". The others need a breath of vowel to be heard at all.
const std::set<std::string> heldPhonemes{"m", "n", "N", "n^", "l", "f", "v", "s",
                                         "z", "S", "Z", "T",  "D", "x", "C", "R"};
// Long enough a run to be cut off by heldSeconds.
constexpr int heldRepeats = 16;
// Upper limits for a consonant said alone, held or with its breath of vowel.
constexpr float heldSeconds = 0.6f, breathSeconds = 0.2f;
// Added to the narrator's pitch for the second take of each consonant.
constexpr int variedPitchStep = 12;

// Judges by the first character alone, so the diphthong "aI" is a vowel. A leading stress mark
// would hide it.
bool IsVowel(const std::string& phonemes) {
    return Strings::Contains("aeiouyAEIOUVWY03@&", phonemes.substr(0, 1));
}

// Someone who can speak or be spoken about: a Verozero, the trio as a whole, or the troll. By
// default it has no name or vowels, which suits lines about nobody.
struct Character {
    std::string id, name;
    std::vector<std::string> vowels;
    // False for a character that this language lacks. Its folders are still made, but stay empty.
    bool isPresent = true;
};

// Meant for a single Write, which moves the script out. It keeps references to the content and the
// voices, so both must outlive it.
class ScriptWriter {
public:
    // Builds the cast in the order of the Verozeros, then the trio, then the troll. The trio's
    // name and vowels are gathered from those members that are present.
    ScriptWriter(const Content& content, const Table& voices) : content_(content), voices_(voices) {
        Character all{.id = trio, .isPresent = false};
        for (const Verozero& verozero : content.verozeros) {
            // The reference holds only until the vector grows again, so it is used within this
            // round.
            Character& one = cast_.emplace_back(
                Character{verozero.id, verozero.name, {}, !verozero.vowels.empty()});
            if (!one.isPresent) continue;
            one.vowels = {verozero.vowels.front()};
            if (!verozero.isOfTrio) continue;
            // isPresent still tells here whether an earlier member was added, so it may be set
            // only after the comma is chosen. Members "A", "B" and "C" give "A, B, C".
            all.name += (all.isPresent ? ", " : "") + one.name;
            all.vowels.push_back(one.vowels.front());
            all.isPresent = true;
        }
        cast_.push_back(all);
        cast_.push_back({.id = troll, .name = troll});
    }

    Script Write() {
        AddLetters();
        AddWords();
        AddBook();
        AddSentences();
        AddChildren();
        // Must follow all the Add steps, since they fill knownKeys_. A misspelt key is caught here
        // rather than passed over in silence.
        for (const auto& [key, text] : content_.speech.entries) {
            if (!knownKeys_.contains(key)) text.Refuse("nothing is said as " + Quoted(key));
        }
        return std::move(script_);
    }

private:
    // Creates the folder if it is new, so a bare call is enough to list an empty one. WritePack
    // then gives it an empty list in the manifest.
    auto& Folder(const std::string& folder) { return script_[Unicode::ToLower(folder)]; }

    void Add(const std::string& folder, const std::string& name, const Utterance& utterance) {
        // Some file systems reserve this name.
        const std::string clip = Unicode::ToLower(name);
        // A name that is already taken keeps its first utterance, so a word that occurs in several
        // lists is said once per folder.
        Folder(folder).emplace(clip == "con" ? "con_" : clip, utterance);
    }

    // The speaker's row holds a variant and three numbers. The variant is appended to the voice
    // after a plus sign, so voice "en-us" and variant "f2" give "en-us+f2".
    Utterance Voiced(const Text& text, const std::string& speaker, const std::string& voice) const {
        const std::vector<std::string> values = voices_.List(speaker);
        const auto number = [&](std::size_t index) {
            const auto value =
                values.size() == 4 ? Strings::ParseFloat(values[index]) : std::nullopt;
            if (!value) voices_[speaker].Refuse("expected a variant and three numbers");
            return *value;
        };
        // Read before the utterance is put together, so that the row's length has been checked by
        // the time values[0] is used. Fractions are dropped.
        const int pitch = number(1), pace = number(2);
        return {text, voice + '+' + values[0], pitch, pace, number(3)};
    }

    // The language's own voice is used for every speaker; the speaker only decides variant, pitch
    // and the like.
    Utterance Said(const Text& text, const std::string& speaker = narrator) const {
        // Punctuation that touches phonemes would be read out by its name.
        std::string words = Strings::Replace(content_.Pronounced(text.value), "]]", "]] ");
        // Before a space that does not break, the synthesizer takes a word for one within its
        // phrase and leaves it unstressed: "c'est ça !" would be stressed on "est", not "ça".
        words = Strings::Replace(words, "\u00A0", " ");
        return Voiced(text.With(words), speaker, content_.settings["voice"].value);
    }

    // Double square brackets tell espeak to read phonemes instead of spelling.
    Utterance Phonemes(const Text& source, const std::string& phonemes) const {
        return Voiced(source.With("[[" + phonemes + "]]"), narrator,
                      content_.settings["voice"].value);
    }

    // Tries the cases in order. A given form wins; a vowel gets a stress mark, so "u:" becomes
    // "'u:"; a held consonant such as "m" is repeated 16 times; any other, such as "t", becomes
    // "t@". Only the last two have a time limit.
    Utterance Alone(const LetterSounds::Sound& sound) const {
        if (!sound.alone.empty()) return Phonemes(sound.source, sound.alone);
        if (IsVowel(sound.phonemes)) return Phonemes(sound.source, "'" + sound.phonemes);
        // Compares the whole string, so a cluster such as "st" is not held, although "s" is.
        const bool isHeld = heldPhonemes.contains(sound.phonemes);
        const std::string phonemes =
            isHeld ? Strings::Join(std::vector(heldRepeats, sound.phonemes), "")
                   : sound.phonemes + "@";
        Utterance utterance = Phonemes(sound.source, phonemes);
        utterance.longestSeconds = isHeld ? heldSeconds : breathSeconds;
        return utterance;
    }

    // A listed pronunciation comes first, and a single sound is said as it is alone. Several are
    // joined: "s", "t" and "a" give "s|t|'a|". Without any vowel, "s" and "t" give "s|t|@", so
    // that there is something to voice.
    Utterance SoundedOut(const Text& letters) const {
        if (content_.pronunciations.Find(letters.value)) return Said(letters);
        const std::vector<LetterSounds::Sound> sounds = content_.sounds.SoundOut(letters);
        if (sounds.size() == 1) return Alone(sounds.front());
        std::string phonemes;
        bool hasVowel = false;
        for (const LetterSounds::Sound& sound : sounds) {
            // The exchange runs only for a vowel, so the first one gets the stress and later ones
            // do not.
            if (IsVowel(sound.phonemes) && !std::exchange(hasVowel, true)) phonemes += "'";
            phonemes += sound.phonemes + "|";
        }
        return Phonemes(letters, hasVowel ? phonemes : phonemes + "@");
    }

    void AddLetters() {
        const std::vector<std::string> vowels = content_.vowels();
        for (const std::string& letter : content_.letters()) {
            // The first sound of a spelling is its usual one. A letter without an entry makes at()
            // throw.
            Utterance sound = Alone(content_.sounds.all().at(letter).front());
            if (std::ranges::count(vowels, letter)) {
                Add("Narrator/Letters/Vowels", letter, sound);
                continue;
            }
            Add("Narrator/Letters/Consonants/Perfect", letter, sound);
            const std::string varied = "Narrator/Letters/Consonants/Varied/" + letter;
            Add(varied, letter, sound);
            // Raised only after the two plain clips are added, since the same utterance is used
            // for all three.
            sound.pitch += variedPitchStep;
            Add(varied, letter + "_2", sound);
        }
        // Covers groups of letters and second sounds too, which the loop above leaves out: "oo2"
        // becomes "phonic_oo2".
        for (const auto& [spelling, sounds] : content_.sounds.all()) {
            for (const auto& sound : sounds)
                Add("Narrator/Phonetics", "phonic_" + sound.id, Alone(sound));
        }
    }

    // Spoken in lower case as well as named so; "Moon" and "moon" are one clip.
    void AddWord(const std::string& folder, const Text& word) {
        Add("Narrator/Words/" + folder, word.value, Said(word.With(Unicode::ToLower(word.value))));
    }

    void AddWords() {
        for (const Text& word : content_.words) AddWord("Book Words", word);
        for (const Story::Star& star : content_.story.stars)
            AddWord("Book Words", star.word.text.With(star.word.word));
        // Lists the folder even if there are no card words.
        Folder("Narrator/Words/Reward Cards");
        for (const auto& [name, word] : content_.CardWords()) AddWord("Reward Cards", word);
        for (const BubbleWord& bubble : content_.bubbles) {
            for (const std::string& word : bubble.words())
                AddWord("Bubbles/Complete", bubble.code.With(word));
            // Halves are often not words, so they are sounded out instead of being read as
            // spelling.
            for (const std::string& half : {bubble.left, bubble.right})
                Add("Narrator/Words/Bubbles/Segments", half, SoundedOut(bubble.code.With(half)));
        }
        // Each entry must have both parts, "noun, verb", as they are taken by position.
        for (const auto& [key, text] : content_.furniture.entries) {
            AddWord("Furniture/Nouns", text.Split(",")[0]);
            AddWord("Furniture/Verbs", text.Split(",")[1]);
        }
        for (const Character& one : cast_) {
            const std::string folder = "Narrator/Names/Regular/" + one.id;
            Folder(folder);
            // The trio's clip is named by its id, as its name is the list of its members.
            if (one.isPresent)
                Add(folder, one.id == trio ? trio : one.name,
                    Said(voices_[narrator].With(one.name)));
        }
    }

    void AddBook() {
        Folder("Narrator/Book/Dialog");
        for (const Story::Page& page : content_.story.pages) {
            // A page without a clip name has a title that is not spoken.
            if (!page.titleClip.empty())
                Add("Narrator/Book/Paragraphs", page.titleClip, Said(page.title));
            for (const Story::Paragraph& paragraph : page.paragraphs)
                Add("Narrator/Book/Paragraphs", paragraph.clip, Said(paragraph.text));
            for (const Story::Bubble& bubble : page.bubbles)
                Add("Narrator/Book/Dialog", bubble.clip, Said(bubble.text, bubble.speaker));
        }
    }

    const Text& Speech(const std::string& key) {
        // Noted for the check at the end of Write. Every lookup in the speech table has to leave
        // its key behind, or its line would be refused as unsaid.
        knownKeys_.insert(key);
        const Text& text = content_.speech[key];
        if (text.Split("|").empty()) text.Refuse(Quoted(key) + " has no text");
        return text;
    }

    /// A character's own lines, or else the common ones.
    const Text& SpeechAbout(const std::string& key, const Character& one) {
        // The common key is noted even if the character has its own lines; otherwise common lines
        // that everyone overrides would be refused.
        knownKeys_.insert(key);
        const std::string own = key + '/' + one.id;
        return Speech(content_.speech.Find(own) ? own : key);
    }

    // Adds one clip for each line parted by "|", named "1", "2" and so on. The speaker decides the
    // voice, while the character spoken about fills in {name} and {vowel}.
    void AddTakes(const std::string& folder, const Text& lines, const std::string& speaker,
                  const Character& about = {}) {
        std::vector<std::string> sounds;
        for (const std::string& vowel : about.vowels)
            sounds.push_back(Alone(content_.sounds.all().at(vowel).front()).text.value);
        int take = 0;
        for (const Text& line : lines.Split("|")) {
            const std::string named = Strings::Replace(line.value, "{name}", about.name);
            // The vowel's slot stays open as "{}" while Said works on the spelling, and the
            // phonemes go in afterwards, so they are not handled as words. Two vowels are joined
            // as "[['a]] , [['o]] ", with spaces that keep punctuation off the brackets.
            Utterance said = Said(line.With(Strings::Replace(named, "{vowel}", "{}")), speaker);
            said.text.value =
                Strings::Replace(said.text.value, "{}", Strings::Join(sounds, " , ") + ' ');
            // By now both slots are filled, so a remaining brace means a misspelt or unknown one.
            if (Strings::Contains(said.text.value, "{"))
                line.Refuse("only {name} and {vowel} can be filled in");
            Add(folder, std::to_string(++take), said);
        }
    }

    void AddSentences() {
        for (const std::string folder : plainFolders)
            AddTakes("Narrator/" + folder, Speech(folder), narrator);
        for (const std::string group : characterFolders) {
            for (const Character& one : cast_) {
                const std::string folder = "Narrator/" + group + '/' + one.id;
                // Made before the test, so that absent characters have their folder too.
                Folder(folder);
                // Characters that are absent, and the troll among the stickers, get no clips.
                // Their own keys are still noted as known, so lines written for them are not
                // refused.
                if (one.isPresent && !(group == "Book/Stickers" && one.id == troll))
                    AddTakes(folder, SpeechAbout(group, one), narrator, one);
                else
                    knownKeys_.insert(group + '/' + one.id);
            }
        }
        // These come from the interface's texts, not from the speech table, so no key is noted.
        // Each has a single take.
        for (const std::string key : spokenTexts)
            Add("Narrator/Introduction/" + key, "1", Said(content_.texts[key]));
        for (const std::string line : trollLines)
            Add("Narrator/Troll/Dialog", line, Said(Speech("Troll/Dialog/" + line), troll));
        AddTakes("Narrator/Troll/Feedback", Speech("Troll/Feedback"), troll);
    }

    // Creates the folder even for an absent character, then stops. A row such as "Happy/" with the
    // character's id takes the place of the common "Happy".
    void AddNoises(const std::string& folder, const std::string& kind, const Character& who) {
        Folder(folder);
        if (!who.isPresent) return;
        const Text* own = voices_.Find(kind + '/' + who.id);
        int take = 0;
        for (const Text& noise : (own ? *own : voices_[kind]).Split("|"))
            Add(folder, std::to_string(++take), Voiced(noise, who.id, noiseVoice));
    }

    // Members of the trio have only their "Happy" noises, filed below the trio. The other
    // characters, and the trio as a whole, have all four kinds and call everyone in the cast.
    void AddChildren() {
        for (const Character& who : cast_) {
            if (who.id == troll) continue;
            const auto record = std::ranges::find(content_.verozeros, who.id, &Verozero::id);
            // The trio itself has no Verozero record, so the end test must come before isOfTrio is
            // read.
            if (record != content_.verozeros.end() && record->isOfTrio) {
                AddNoises("Children/" + trio + "/Happy/" + who.id, "Happy", who);
                continue;
            }
            const std::string home = "Children/" + who.id + '/';
            for (const std::string kind : {"Cry", "Disgust", "Happy", "Laughing"})
                AddNoises(home + kind, kind, who);
            for (const Character& other : cast_) {
                const std::string folder = home + "Calling Others/" + other.id;
                Folder(folder);
                // Needs both to be present. The troll can be called, though it calls nobody, and a
                // character also gets clips for calling itself.
                if (who.isPresent && other.isPresent)
                    AddTakes(folder, Speech("Calling Others"), who.id, other);
            }
        }
    }

    const Content& content_;
    const Table& voices_;
    // Filled by the constructor alone; absent characters are kept in it.
    std::vector<Character> cast_;
    // Speech keys that were used or deliberately passed over.
    std::set<std::string> knownKeys_;
    Script script_;
};

}  // namespace

Script WriteScript(const Content& content, const Table& voices) {
    return ScriptWriter(content, voices).Write();
}

}  // namespace Languages
