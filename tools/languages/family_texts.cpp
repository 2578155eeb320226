/*
 * Makes sure that the family table for a language's locale exists and has its marks spaced as the
 * language does. A locale with its own table is only checked, and nothing is written. Otherwise
 * the table of the plain language is respaced, checked and written among the resources, which
 * leaves the data folder as it was.
 */
#include "tools/languages/family_texts.h"

#include <algorithm>

#include "platform/storage/json.h"
#include "platform/text/strings.h"
#include "tools/pipeline/build_files.h"

namespace fs = std::filesystem;

namespace Languages {
namespace {

constexpr const char* table = "ZevrinFamily";

fs::path TablesIn(const fs::path& folder) {
    return folder / "StringTables";
}

/// Each text of a table, with the line that gives its key.
std::vector<std::pair<std::string, Text>> ReadTable(const fs::path& file) {
    const std::string bytes = Pipeline::ReadFile(file);
    const std::vector<std::string> lines = Strings::Lines(bytes);
    Json json;
    try {
        json = ParseJson(bytes);
    } catch (const std::exception& error) {
        Text{.file = file}.Refuse(error.what());
    }
    if (!json.is_object()) Text{.file = file}.Refuse("expected an object of keys and texts");
    std::vector<std::pair<std::string, Text>> texts;
    for (const auto& [key, value] : json.items()) {
        // Parsed JSON does not say where a key stood, so the raw lines are searched for one that
        // begins with the quoted key. A key on the third line gives 2 + 1 = 3. If no line begins
        // with it, the number is one past the last line.
        const auto line = std::ranges::find_if(lines, [&](const std::string& line) {
            return Strings::Trim(line).starts_with('"' + key + '"');
        });
        const Text at{.file = file, .line = static_cast<int>(line - lines.begin()) + 1};
        if (!value.is_string()) at.Refuse(Quoted(key) + " is not a text");
        texts.emplace_back(key, at.With(value.get<std::string>()));
    }
    return texts;
}

}  // namespace

void WriteFamilyTexts(const Content& content, const fs::path& assets, const fs::path& resources) {
    const Text& locale = content.settings["family locale"];
    const fs::path tables = TablesIn(assets / "data");
    const auto locales =
        ParseJson(Pipeline::ReadFile(tables / "locales.json")).get<std::vector<std::string>>();
    if (!std::ranges::count(locales, locale.value))
        locale.Refuse(Quoted(locale.value) + " is not in " + (tables / "locales.json").string());

    const fs::path own = tables / table / (locale.value + ".json");
    if (fs::exists(own)) {
        for (const auto& [key, text] : ReadTable(own)) content.spacing.Check(text);
        return;
    }
    // "fr-CA" gives "fr", and so the base "fr.json". A locale without a hyphen gives itself, whose
    // table is already known not to exist, so it is refused.
    const std::string language = locale.value.substr(0, locale.value.find('-'));
    const fs::path base = tables / table / (language + ".json");
    if (language == locale.value || !fs::exists(base))
        locale.Refuse("there is no table " + own.string() + ", nor one of its language");
    Json regional = Json::object();
    for (auto [key, text] : ReadTable(base)) {
        text.value = content.spacing.Respaced(text.value);
        content.spacing.Check(text);
        regional[key] = text.value;
    }
    Pipeline::WriteFile(TablesIn(resources) / table / (locale.value + ".json"),
                        WriteJson(regional, {.indented = true}));
}

}  // namespace Languages
