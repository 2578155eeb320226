/*
 * Runs one of three build steps, chosen by the first argument, over the languages found below the
 * assets folder. The texts step reads each language, checks it against the reference language and
 * writes its text files. The narration step turns each language's script into a pack of clips, and
 * the script step only prints what would be said. Failures travel as exceptions up to main, which
 * prints them and turns them into an exit code.
 */
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "tools/languages/family_texts.h"
#include "tools/languages/pack.h"
#include "tools/languages/rules.h"
#include "tools/languages/text_assets.h"
#include "tools/pipeline/parallel.h"
#include "tools/pipeline/process.h"

namespace fs = std::filesystem;
using namespace Languages;

namespace {

constexpr const char* usage =
    "tumo-languages texts ASSETS RESOURCES CACHE\n"
    "tumo-languages narration ASSETS RESOURCES CACHE APP_VERSION\n"
    "tumo-languages script ASSETS LANGUAGE\n";

/// Raise it when voice.cpp or the bundle's format changes. Speaking everything anew takes too long
/// to do whenever this program is rebuilt.
constexpr const char* cacheVersion = "1";

// Takes the names from the sub-folders of "languages"; loose files there are skipped. The result
// is sorted because a directory is listed in no particular order.
std::vector<std::string> LanguagesIn(const fs::path& assets) {
    std::vector<std::string> names;
    for (const fs::path& folder : fs::directory_iterator(assets / "languages")) {
        if (!fs::is_directory(folder)) continue;
        if (!std::ranges::count(LanguageNames(), folder.filename().string()))
            Text{.file = folder}.Refuse("the game has no language of this name");
        names.push_back(folder.filename());
    }
    std::ranges::sort(names);
    return names;
}

Script ScriptOf(const Content& content) {
    return WriteScript(content, Table::Read(content.folder.parent_path() / "voices.txt"));
}

// Joins espeak-ng's own version to cacheVersion, so the cache is given another version when either
// of them changes.
Pipeline::Cache CacheIn(const fs::path& folder) {
    return {folder, cacheVersion + Pipeline::Run({"espeak-ng", "--version"})};
}

void BuildTexts(const fs::path& assets, const fs::path& resources, const Pipeline::Cache& cache) {
    // Read once, before the threads start, and only read by them afterwards.
    const Content reference = Content::Read(assets, referenceLanguage);
    const std::vector<std::string> names = LanguagesIn(assets);
    Pipeline::ParallelFor(names.size(), [&](std::size_t index) {
        const Content content = Content::Read(assets, names[index]);
        CheckRules(content, reference, assets);
        ScriptOf(content);  // A missing line is told now, not minutes into the narration.
        WriteTextAssets(content, resources, cache);
        WriteFamilyTexts(content, assets, resources);
    });
    // Runs over every name in LanguageNames(), even one that has no folder in the assets.
    for (const std::string& name : LanguageNames()) WriteAudioKeys(name, resources);
}

void BuildNarration(const fs::path& assets, const fs::path& resources, const Pipeline::Cache& cache,
                    const std::string& appVersion) {
    // Languages go one after another here; the parallel work is within each pack, over its clips.
    for (const std::string& name : LanguagesIn(assets)) {
        const Content content = Content::Read(assets, name);
        WritePack(content, ScriptOf(content), appVersion, resources, cache);
    }
}

void PrintScript(const fs::path& assets, const std::string& language) {
    for (const auto& [folder, clips] : ScriptOf(Content::Read(assets, language))) {
        for (const auto& [name, utterance] : clips)
            std::cout << folder << '/' << name << '\t' << utterance.text.value << '\n';
    }
}

}  // namespace

int main(int argc, char** argv) try {
    // The count includes the program's name, so "texts" with its three folders makes 5. It is
    // compared before the other arguments are read.
    const std::string step = argc > 1 ? argv[1] : "";
    if (step == "texts" && argc == 5) {
        BuildTexts(argv[2], argv[3], CacheIn(argv[4]));
    } else if (step == "narration" && argc == 6) {
        BuildNarration(argv[2], argv[3], CacheIn(argv[4]), argv[5]);
    } else if (step == "script" && argc == 4) {
        PrintScript(argv[2], argv[3]);
    } else {
        // A wrong call ends with 2, a failed step with 1.
        std::cerr << usage;
        return 2;
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
