/*
 * Gathers all that a language's folder says into one Content, filling gaps from a base language.
 * Layers does the merging: it reads the base's files before the language's own, rewrites the
 * base's words and marks to suit the language, and lets the language's own entries win.
 * Content::Read builds Layers first and draws nearly everything through it, then turns raw lines
 * into bubbles, lessons and Verozeros. The other methods of Content answer questions from those
 * filled fields, so they need a Content that has been read.
 */
#include "tools/languages/content.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "game/foundation/language.h"
#include "platform/core/enum_names.h"
#include "platform/storage/json.h"
#include "platform/text/strings.h"
#include "platform/text/unicode.h"
#include "tools/languages/mark_spacing.h"
#include "tools/pipeline/build_files.h"

namespace fs = std::filesystem;

namespace Languages {
namespace {

/// Reads a language's files on top of those of its base.
class Layers {
public:
    // Puts the base's folder, if there is one, before the language's own, an order that the other
    // methods rely on. Only one step of inheritance is allowed, as the base's own base would never
    // be read. Spaced marks fall back on the base's setting, but the voice and the replacements
    // count only if the language itself gives them.
    explicit Layers(const fs::path& folder) : folders_{folder} {
        const Table own = Table::Read(folder / "language.txt");
        Table inherited;
        if (const Text* base = own.Find("base")) {
            folders_.insert(folders_.begin(), folder.parent_path() / base->value);
            inherited = Table::Read(folders_.front() / "language.txt");
            if (inherited.entries.empty() || inherited.Find("base"))
                base->Refuse("the base must be a language that has no base itself");
        }
        const Text* spaced = own.Find("spaced marks");
        if (!spaced) spaced = inherited.Find("spaced marks");
        if (spaced) spacing_ = MarkSpacing(*spaced);
        const Text* voice = own.Find("voice");
        isFrench_ = voice && voice->value.starts_with("fr");
        const Text* swaps = own.Find("replace");
        for (const Text& swap : swaps ? swaps->Split() : std::vector<Text>()) {
            const std::vector<Text> pair = swap.Split(":");
            if (pair.size() != 2) swap.Refuse("expected \"old:new\", not " + Quoted(swap.value));
            // The pair "color:colour" also turns "Color" into "Colour". Since emplace leaves an
            // existing key alone, a capitalised pair that was listed earlier keeps its own
            // replacement.
            swaps_[pair[0].value] = pair[1].value;
            swaps_.emplace(Capitalised(pair[0].value), Capitalised(pair[1].value));
        }
    }

    /// Key by key. The name is that of a file, or of a folder of files.
    Table Merged(const std::string& name) const {
        Table merged;
        for (const fs::path& folder : folders_) {
            Table table = Table::Read(folder / (name + ".txt"));
            if (fs::is_directory(folder / name)) {
                table.origin.file = folder / name;
                // The set sorts the files, as a directory is listed in no particular order and the
                // result should not depend on it.
                for (const fs::path& file :
                     std::set<fs::path>(fs::directory_iterator(folder / name), {})) {
                    if (file.extension() == ".txt") table.Add(ReadLines(file));
                }
            }
            // Sounds and pronunciations stay as the base spells them. Settings have their words
            // swapped but their marks left alone, since marks can be syntax there, such as the
            // colon in "replace".
            if (name != "sounds" && name != "pronounce") {
                for (auto& [key, text] : table.entries) {
                    Adapt(text, folder);
                    if (name != "language") Typeset(text, folder);
                }
            }
            // The base comes first, so the language's own value for a key replaces it. By now the
            // base's texts are already in the language's words.
            merged.Override(table);
        }
        return merged;
    }

    /// The language's own file, or else its base's.
    std::vector<Text> Whole(const std::string& name) const {
        // Without a base, front and back are the same folder, so a file that does not exist ends
        // in the refusal below.
        const fs::path& folder = fs::exists(folders_.back() / name) ? folders_.back() : folders_[0];
        std::vector<Text> lines = ReadLines(folder / name);
        if (lines.empty()) Text{.file = folder / name}.Refuse("this file is missing or empty");
        for (Text& line : lines) {
            // A leading tag in brackets is kept out of the rewriting: for "[star] The sled", start
            // is 6. If the bracket is never closed, npos + 1 gives 0 and the whole line counts as
            // text.
            const std::size_t start = line.value.starts_with('[') ? line.value.find(']') + 1 : 0;
            Text rest = line.With(line.value.substr(start));
            Adapt(rest, folder);
            Typeset(rest, folder);
            line.value = line.value.substr(0, start) + rest.value;
        }
        return lines;
    }

    /// The blank-separated items of both, once each. "-item" takes one of the base's away.
    std::vector<Text> Items(const std::string& name) const {
        std::vector<Text> items;
        for (const fs::path& folder : folders_) {
            for (Text& line : ReadLines(folder / name)) {
                // Happens before the comparison, so a removal must name the base's word as this
                // language has it: with "sled:sledge", it is "-sledge" that takes it away.
                Adapt(line, folder);
                for (const Text& item : line.Split()) {
                    const bool isRemoval = item.value.starts_with('-');
                    // As an offset, isRemoval is 1 or 0, so it skips the minus sign only where
                    // there is one.
                    const auto known =
                        std::ranges::find(items, item.value.substr(isRemoval), &Text::value);
                    // Erasing needs a real position, so an unknown item has to be refused first.
                    if (isRemoval && known == items.end())
                        item.Refuse(Quoted(item.value) + " takes nothing away");
                    if (isRemoval)
                        items.erase(known);
                    else if (known == items.end())
                        items.push_back(item);
                }
            }
        }
        return items;
    }

    /// A bubble of the base in this language's words: where sled is sledge, "sl-ed" is
    /// "sl-edge". One whose new word no longer begins with its left half is left out.
    std::optional<Text> Bubble(const Text& code) const {
        // The language's own bubbles are taken as written; only those from the base are looked up
        // among the replacements.
        if (code.file.parent_path() == folders_.back()) return code;
        const std::vector<std::string> halves =
            Strings::Split(Strings::TrimStart(code.value, U"*"), "-");
        if (halves.size() != 2) return code;
        const auto swap = swaps_.find(halves[0] + halves[1]);
        if (swap == swaps_.end()) return code;
        const std::string& word = swap->second;
        // With "truck:lorry", "tr-uck" is dropped, as "lorry" does not begin with "tr". So is a
        // new word that equals the left half, which would leave nothing for the right one.
        if (!word.starts_with(halves[0]) || word.size() == halves[0].size()) return std::nullopt;
        // The new code has no star, so its halves join in this order only.
        return code.With(halves[0] + "-" + word.substr(halves[0].size()));
    }

    const MarkSpacing& spacing() const { return spacing_; }

private:
    static std::string Capitalised(const std::string& word) {
        return Unicode::ToUpper(Unicode::Substring(word, 0, 1)) + Unicode::Substring(word, 1);
    }

    /// Whether a short word before it loses its vowel, in French: "de amis" is "d'amis".
    static bool StartsWithVowel(const std::string& word) {
        // There is no h here, so a small word before one that begins with h keeps its vowel. The
        // first character is decoded, as an accented letter takes more than one byte.
        static const std::u32string vowels = U"aeiouyàâäéèêëîïôöùûüAEIOUYÀÂÉÈÊÎÔÛ";
        return !word.empty() && vowels.find(Unicode::Decode(word)[0]) != std::u32string::npos;
    }

    /// "de " at the end becomes "d'", if it is a word of its own.
    static void Elide(std::string& text) {
        // Each ends in a vowel of one byte, so cutting two bytes removes that vowel and the blank:
        // "que " becomes "qu'". The case of what is left stays, so "Le " gives "L'".
        static constexpr std::string_view elidable[] = {"de", "le", "la", "je", "me",
                                                        "te", "se", "ne", "que"};
        for (const std::string_view small : elidable) {
            const std::size_t length = small.size() + 1;
            if (text.size() < length || text.back() != ' ') continue;
            const std::size_t start = text.size() - length;
            if (Unicode::ToLower(text.substr(start, small.size())) != small) continue;
            // A byte of a letter before it, ASCII or not, makes it the end of a longer word.
            const unsigned char before = start == 0 ? ' ' : text[start - 1];
            // In "monde " the n before "de" stops the elision.
            if (before >= 0x80 || std::isalpha(before)) continue;
            text.resize(text.size() - 2);
            text += '\'';
            return;
        }
    }

    /// A text that is shown or said: its marks set apart as the language does, which a base's
    /// text is made to follow, and the language's own must follow already.
    void Typeset(Text& text, const fs::path& folder) const {
        if (folder != folders_.back()) text.value = spacing_.Respaced(text.value);
        spacing_.Check(text);
    }

    // Rewrites a text of the base with the language's replacements, and leaves the language's own
    // texts untouched. It works in two passes, because a swapped word can change the word before
    // it: with "copain:ami", "de copain" first becomes "de ", a mark and "ami", and then "d'ami".
    // A word that already began with a vowel gets no mark, as the base's text has dealt with it.
    void Adapt(Text& text, const fs::path& folder) const {
        if (folder == folders_.back()) return;
        std::string adapted;
        const std::string mapped = MapWords(text.value, [&](const std::string& word) {
            if (!swaps_.contains(word)) return word;
            const std::string& swapped = swaps_.at(word);
            // Marks the swapped word, so that the word before it can be elided below.
            return StartsWithVowel(swapped) && !StartsWithVowel(word) ? '\x01' + swapped : swapped;
        });
        // Copies up to each mark, so that the small word to elide is at the very end of what Elide
        // sees. The marks are dropped in every language, but only French elides.
        for (std::size_t at = 0; at < mapped.size(); at++) {
            if (mapped[at] != '\x01') {
                adapted += mapped[at];
                continue;
            }
            if (isFrench_) Elide(adapted);
        }
        text.value = adapted;
    }

    // The base's folder, if any, and then the language's own, which is therefore at the back.
    std::vector<fs::path> folders_;
    std::map<std::string, std::string> swaps_;
    MarkSpacing spacing_;
    bool isFrench_ = false;
};

// A Verozero must have a name in the language, or at() throws. Its vowels may be missing, which
// gives an empty list. French looks its vowels up under the key of Canadian French, but its names
// under its own.
std::vector<Verozero> ReadVerozeros(const fs::path& assets, const std::string& language) {
    const std::string diet = language == "French" ? "Canadian_French" : language;
    std::vector<Verozero> verozeros;
    for (const Json& record : ParseJson(Pipeline::ReadFile(assets / "data/VerozeroData.json"))) {
        verozeros.push_back({record.at("names").at(referenceLanguage),
                             record.at("names").at(language), record.at("actorIndex"),
                             record.at("verozeroKey") == "$",
                             record.at("edibles").value(diet, std::vector<std::string>())});
    }
    return verozeros;
}

// Checks what the other code takes for granted, that both halves have letters. The star is trimmed
// from the halves only; it stays in the code, where words() looks for it.
BubbleWord ReadBubble(const Text& code) {
    const auto halves = Strings::Split(Strings::TrimStart(code.value, U"*"), "-");
    if (halves.size() != 2 || halves[0].empty() || halves[1].empty())
        code.Refuse("expected \"left-right\", not " + Quoted(code.value));
    return {code, halves[0], halves[1]};
}

// For "ae:m" the vowels are "a" and "e", and the consonant is "m".
Lesson ReadLesson(const Text& text) {
    const std::vector<Text> sides = text.Split(":");
    if (sides.size() != 2) text.Refuse("expected \"vowels:consonant\", not " + Quoted(text.value));
    return {text, Strings::Characters(sides[0].value), sides[1].value};
}

}  // namespace

// "*on-to" gives "onto" and "toon", while "on-to" gives only "onto".
std::vector<std::string> BubbleWord::words() const {
    if (code.value.starts_with('*')) return {left + right, right + left};
    return {left + right};
}

Content Content::Read(const fs::path& assets, const std::string& name) {
    Content content{.name = name, .folder = assets / "languages" / name};
    const Layers layers(content.folder);
    content.settings = layers.Merged("language");
    // Copied, as Layers lives no longer than this call.
    content.spacing = layers.spacing();
    content.texts = layers.Merged("texts");
    content.furniture = layers.Merged("furniture");
    content.speech = layers.Merged("speech");
    content.pronunciations = layers.Merged("pronounce");
    content.sounds = LetterSounds(layers.Merged("sounds"));
    content.story =
        Story::Read(name, layers.Whole("story.txt"), ReadLines(assets / "languages/pictures.txt"));
    content.words = layers.Items("words.txt");
    for (const Text& code : layers.Items("bubbles.txt")) {
        if (const auto own = layers.Bubble(code)) content.bubbles.push_back(ReadBubble(*own));
    }
    // Needs the settings, which are merged above.
    for (const Text& lesson : content.settings["tutorial"].Split())
        content.tutorial.push_back(ReadLesson(lesson));
    content.verozeros = ReadVerozeros(assets, name);
    return content;
}

std::vector<std::string> Content::vowels() const {
    std::vector<std::string> all = settings.List("vowels");
    for (const std::string& variant : settings.List("variants")) all.push_back(variant);
    return all;
}

std::vector<std::string> Content::letters() const {
    std::vector<std::string> all = vowels();
    for (const char* key : {"consonants", "rare consonants"}) {
        for (const std::string& consonant : settings.List(key)) all.push_back(consonant);
    }
    return all;
}

// The first Verozero with this vowel wins. The pointer leads into this Content's own list, so it
// must not outlive the Content or a change to that list.
const Verozero* Content::EaterOf(const std::string& vowel) const {
    for (const Verozero& verozero : verozeros) {
        if (std::ranges::count(verozero.vowels, vowel)) return &verozero;
    }
    return nullptr;
}

// Looks for each vowel as a piece of text, so one that is written with several letters is found
// too.
bool Content::HasVowel(const std::string& word) const {
    const std::string lower = Unicode::ToLower(word);
    return std::ranges::any_of(vowels(),
                               [&](const auto& vowel) { return Strings::Contains(lower, vowel); });
}

std::map<std::string, Text> Content::CardWords() const {
    std::map<std::string, Text> found;
    for (const auto& [key, title] : texts.entries) {
        if (!key.starts_with("Cards.")) continue;
        // Titles hold line breaks as a backslash and an n, which would otherwise glue two words
        // together. If a word is in several titles, emplace keeps the first.
        for (const Text& word : title.With(Strings::Replace(title.value, "\\n", " ")).Split())
            found.emplace(Unicode::ToLower(word.value), word);
    }
    return found;
}

std::set<std::string> Content::Vocabulary() const {
    std::set<std::string> all;
    for (const Text& word : words) all.insert(Unicode::ToLower(word.value));
    for (const Story::Star& star : story.stars) all.insert(Unicode::ToLower(star.word.word));
    for (const BubbleWord& bubble : bubbles) {
        for (const std::string& word : bubble.words()) all.insert(word);
    }
    // Names are taken out after all the sources are in, so it does not matter which of them
    // brought a name.
    for (const Verozero& verozero : verozeros) all.erase(Unicode::ToLower(verozero.name));
    all.erase(Unicode::ToLower(troll));
    // Nobody can trace an apostrophe or find it on a key.
    std::erase_if(all, [](const std::string& word) {
        return !std::ranges::all_of(Unicode::Decode(word), Unicode::IsLetter);
    });
    return all;
}

// The lookup ignores case, but the respelling goes in exactly as the table has it. Words that are
// not in the table stay as they are.
std::string Content::Pronounced(const std::string& text) const {
    return MapWords(text, [&](const std::string& word) {
        const Text* respelt = pronunciations.Find(Unicode::ToLower(word));
        return respelt ? respelt->value : word;
    });
}

std::vector<std::string> LanguageNames() {
    std::vector<std::string> names;
    for (const Language language : EnumValues<Language>()) names.push_back(EnumName(language));
    return names;
}

}  // namespace Languages
