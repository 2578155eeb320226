/*
 * Reads the recipes for sounds from a folder: ".sounds" files with many recipes each, and ".abc"
 * files that are one tune each. Every line becomes a Line, whose words the Read functions take
 * from the front until ExpectEnd finds nothing left over. ReadRecipes gathers these lines into
 * recipes made of layers, and ReadAll checks names and contents across all files. Faults are
 * thrown as SourceError with the file and line, and the first one ends the reading.
 */
#include "tools/sounds/recipe.h"

#include <algorithm>
#include <charconv>
#include <deque>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include "tools/pipeline/build_files.h"
#include "tools/sounds/instruments.h"

namespace fs = std::filesystem;
using Pipeline::SourceError;

namespace {

using Recipes = std::vector<std::shared_ptr<const Recipe>>;

constexpr float defaultLevelDb = -18;
constexpr float defaultLoopLevelDb = -28;
constexpr float defaultTempo = 160;
// Bounds loops, synth lengths, attacks, decays and offsets alike.
constexpr float longestSeconds = 180;

/// The words of one line, taken from the front.
class Line {
public:
    Line(fs::path file, int number, const std::string& text)
        : number(number), file_(std::move(file)) {
        std::istringstream stream(text);
        // Only a word that begins with # starts a comment, so the note "C#4" is kept whole.
        for (std::string word; stream >> word && word[0] != '#';) {
            words_.push_back(word);
            this->text += word + ' ';
        }
    }

    const int number;
    /// Without its comment and layout.
    std::string text;

    [[noreturn]] void Fail(const std::string& message) const {
        throw SourceError(file_, number, message);
    }

    bool isAtEnd() const { return words_.empty(); }

    // Takes the word only if it matches, so calls can be chained to try one keyword after another.
    bool Accept(std::string_view word) {
        if (isAtEnd() || words_.front() != word) return false;
        words_.pop_front();
        return true;
    }

    // `what` is only for the message about a line that ends too soon.
    std::string Take(const std::string& what) {
        if (isAtEnd()) Fail("expected " + what);
        const std::string word = words_.front();
        words_.pop_front();
        return word;
    }

    /// One word or more, up to "then" or the end.
    std::vector<std::string> TakeRun(const std::string& what) {
        std::vector<std::string> run;
        while (!isAtEnd() && words_.front() != "then") run.push_back(Take(what));
        if (run.empty()) Fail("expected " + what);
        return run;
    }

    /// Takes the "name=value" words that come next, for Number and Numbers to ask about.
    void TakeSettings() {
        // Stops at the first word without an equals sign, so settings must stand before the
        // keyword of a layer.
        while (!isAtEnd() && words_.front().find('=') != std::string::npos) {
            const std::string word = Take("a setting");
            const std::size_t sign = word.find('=');
            if (!settings_.emplace(word.substr(0, sign), word.substr(sign + 1)).second) {
                Fail("\"" + word + "\" repeats a setting");
            }
        }
    }

    // Takes the setting out of the map, so that ExpectEnd can report those nobody asked for. The
    // usual value is not checked against the range: a loop has a usual value of 0 but a lowest of
    // 0.1, so 0 can only mean that it was not set.
    std::vector<float> Numbers(const std::string& name, float usual, float low, float high) {
        const auto setting = settings_.extract(name);
        if (!setting) return {usual};
        std::vector<float> numbers;
        // The added comma makes getline see an empty last item: "1," becomes "1,," and gives "1"
        // and "", which is refused. Without it, the stray comma would pass, and an empty setting
        // would give no numbers at all.
        std::istringstream list(setting.mapped() + ',');
        for (std::string item; std::getline(list, item, ',');) {
            float& value = numbers.emplace_back();
            const auto [end, error] =
                std::from_chars(item.data(), item.data() + item.size(), value);
            // Written as a negation so that "nan", which from_chars accepts, fails too. Testing
            // `*end` refuses "3dB".
            if (error != std::errc() || *end || !(value >= low && value <= high)) {
                std::ostringstream message;
                message << name << " must be a number from " << low << " to " << high;
                Fail(message.str());
            }
        }
        return numbers;
    }

    float Number(const std::string& name, float usual, float low, float high) {
        const std::vector<float> numbers = Numbers(name, usual, low, high);
        if (numbers.size() != 1) Fail(name + " takes one number");
        return numbers[0];
    }

    // Must come after all calls of Number and Numbers for the line, or settings that are valid
    // would be reported as unknown.
    void ExpectEnd() const {
        if (!settings_.empty()) Fail("\"" + settings_.begin()->first + "\" is no setting here");
        if (!isAtEnd()) Fail("unexpected \"" + words_.front() + '"');
    }

private:
    fs::path file_;
    std::deque<std::string> words_;
    std::map<std::string, std::string> settings_;
};

// The loop is read first because the usual level depends on it: "loop=8" alone gives -28 dB, no
// settings give -18 dB.
void ReadSoundSettings(Line& line, Recipe& recipe) {
    line.TakeSettings();
    recipe.loopSeconds = line.Number("loop", 0, 0.1f, longestSeconds);
    recipe.levelDb =
        line.Number("level", recipe.loopSeconds > 0 ? defaultLoopLevelDb : defaultLevelDb, -60, -6);
    line.ExpectEnd();
}

// Wraps the notes in the header that abc2midi needs. The length unit is an eighth and the tempo
// counts quarters, so at 160 a plain note lasts 60 / 160 / 2 = 0.1875 s. The tempo is among the
// settings that ReadLayer took before the keyword, as in "tempo=120 notes harp C E G".
std::string ReadNotes(Line& line) {
    const std::string instrument = line.Take("an instrument");
    const std::optional<int> program = ProgramOf(instrument);
    if (!program) line.Fail("\"" + instrument + "\" is no instrument");

    const int tempo = static_cast<int>(line.Number("tempo", defaultTempo, 20, 2000));
    std::string score = "X:1\nT:Notes\nM:none\nL:1/8\nQ:1/4=" + std::to_string(tempo) +
                        "\nK:C\n%%MIDI program " + std::to_string(*program) + '\n';
    for (const std::string& word : line.TakeRun("notes")) score += word + ' ';
    return score + '\n';
}

// A layer reads as settings, a keyword with its words, then perhaps "then" and effects, as in
// "gain=-6 synth 0.5 sine 440 then reverb". For attack, decay and scatter, 0 means not set. Since
// only ReadNotes asks for a tempo, ExpectEnd refuses one on other layers.
Layer ReadLayer(Line& line, const Recipe& recipe, const Recipes& earlier) {
    line.TakeSettings();
    Layer layer{.line = line.number,
                .attack = line.Number("attack", 0, 0.001f, longestSeconds),
                .decay = line.Number("decay", 0, 0.001f, longestSeconds),
                .gainDb = line.Number("gain", 0, -60, 20),
                .offsets = line.Numbers("at", 0, 0, longestSeconds),
                .scatter = static_cast<int>(line.Number("scatter", 0, 1, 2000)),
                .vary = line.Number("vary", 0, 0, 24)};

    if (line.Accept("synth")) {
        layer.synth = line.TakeRun("a length and a wave");
        // Without a length SoX would never stop.
        const float seconds = std::strtof(layer.synth[0].c_str(), nullptr);
        // Text that is no number gives 0 and is refused here, as is "nan".
        if (!(seconds > 0 && seconds <= longestSeconds))
            line.Fail("synth begins with its length in seconds");
    } else if (line.Accept("bed")) {
        layer.kind = Layer::Kind::Bed;
        layer.synth = line.TakeRun("a wave");
    } else if (line.Accept("notes")) {
        layer.kind = Layer::Kind::Notes;
        layer.score = ReadNotes(line);
    } else if (line.Accept("use")) {
        const std::string name = line.Take("a sound's name");
        const auto used = std::ranges::find(earlier, name, &Recipe::name);
        // The recipe being read is itself in `earlier` already, hence the check of its own name.
        // As only earlier recipes can be used, no chain of uses can form a circle.
        if (used == earlier.end() || (*used)->file != recipe.file || name == recipe.name) {
            line.Fail("no sound or part \"" + name + "\" comes earlier in this file");
        }
        layer.kind = Layer::Kind::Use;
        layer.used = *used;
    } else {
        line.Fail("expected sound, part, synth, bed, notes, use or all");
    }
    if ((layer.kind == Layer::Kind::Bed || layer.scatter > 0) && recipe.loopSeconds == 0) {
        line.Fail("bed and scatter are for a sound with loop=SECONDS");
    }
    if (line.Accept("then")) layer.effects = line.TakeRun("effects");
    line.ExpectEnd();
    return layer;
}

// A "sound" or "part" line begins a recipe, and the lines after it add to that one until the next
// begins.
Recipes ReadRecipes(const fs::path& file) {
    Recipes recipes;
    std::shared_ptr<Recipe> recipe;
    std::istringstream stream(Pipeline::ReadFile(file));
    int number = 0;
    for (std::string text; std::getline(stream, text);) {
        Line line(file, ++number, text);
        if (line.isAtEnd()) continue;

        if (const bool isClip = line.Accept("sound"); isClip || line.Accept("part")) {
            recipe = std::make_shared<Recipe>(Recipe{
                .name = line.Take("a name"), .file = file, .line = number, .isClip = isClip});
            if (std::ranges::count(recipes, recipe->name, &Recipe::name) > 0) {
                line.Fail("there is another \"" + recipe->name + "\" in this file");
            }
            ReadSoundSettings(line, *recipe);
            // Added before its layers are known; the pointer is shared, so later lines still fill
            // in the same object.
            recipes.push_back(recipe);
        } else if (!recipe) {
            line.Fail("expected sound or part");
        } else if (line.Accept("all")) {
            // Several "all" lines add up, while effectsLine keeps the last of them.
            std::ranges::copy(line.TakeRun("effects"), std::back_inserter(recipe->effects));
            recipe->effectsLine = number;
            line.ExpectEnd();
        } else {
            const Layer& layer = recipe->layers.emplace_back(ReadLayer(line, *recipe, recipes));
            // The text of a used recipe is copied in, so a change to it changes the text of its
            // users too. It is complete by now, because a recipe ends where the next begins.
            if (layer.used) recipe->text += "{\n" + layer.used->text + "}\n";
        }
        recipe->text += line.text + '\n';
    }
    return recipes;
}

std::shared_ptr<Recipe> ReadTune(const fs::path& file, std::string name) {
    const std::string score = Pipeline::ReadFile(file);
    auto recipe = std::make_shared<Recipe>(Recipe{.name = std::move(name),
                                                  .file = file,
                                                  .line = 1,
                                                  .text = score,
                                                  .levelDb = defaultLevelDb});
    recipe->layers.push_back({.line = 1, .kind = Layer::Kind::Tune, .score = score});

    Line first(file, 1, score.substr(0, score.find('\n')));
    // A first line such as "% sound loop=12 level=-20" holds the settings; to ABC programs it is a
    // comment. Any other first line is left alone and the usual level stays.
    if (first.Accept("%") && first.Accept("sound")) ReadSoundSettings(first, *recipe);
    return recipe;
}

// With a slash added at both ends, one search for "//" catches an empty name, a slash at either
// end and a double one inside. Dots are not allowed, so ".." cannot lead out of the output folder.
bool IsGoodName(const std::string& name) {
    // Takes an unsigned char because isalnum is undefined for negative values, which the bytes of
    // non-ASCII letters may be.
    const auto isAllowed = [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-' || c == '/';
    };
    return std::ranges::all_of(name, isAllowed) &&
           ('/' + name + '/').find("//") == std::string::npos;
}

}  // namespace

Recipes Recipe::ReadAll(const fs::path& folder) {
    Recipes recipes;
    // The set sorts the paths, so the order of the recipes does not depend on how the file system
    // lists them.
    for (const fs::path& file : std::set<fs::path>(fs::recursive_directory_iterator(folder), {})) {
        if (file.extension() == ".sounds") {
            std::ranges::copy(ReadRecipes(file), std::back_inserter(recipes));
        } else if (file.extension() == ".abc") {
            // A tune is named by its path: "town/night.abc" below the folder becomes "town/night".
            recipes.push_back(ReadTune(file, file.lexically_relative(folder).replace_extension()));
        }
    }

    std::map<std::string, fs::path> clips;
    for (const auto& recipe : recipes) {
        const auto fail = [&](const std::string& message) {
            throw SourceError(recipe->file, recipe->line, '"' + recipe->name + "\" " + message);
        };
        if (!IsGoodName(recipe->name)) fail("is no name: use letters, digits, _, - and /");
        if (recipe->layers.empty()) fail("has no layers");
        // Only clips need names that are unique across files; parts in different files may share
        // one. A failed emplace keeps the earlier entry, so the message names the file that had
        // the name first.
        if (recipe->isClip && !clips.emplace(recipe->name, recipe->file).second) {
            fail("is also in " + clips[recipe->name].string());
        }
    }
    return recipes;
}
