/*
 * Turns a translator's text files into lines and key tables in which each piece keeps its file and
 * line number. ReadLines decodes and trims a file, Table::Add cuts the lines at the equals sign,
 * and Split and With hand the origin on to smaller pieces, so that Refuse can name the exact place
 * by throwing a SourceError. The word helpers at the end work on decoded characters, because a
 * letter may take several bytes.
 */
#include "tools/languages/source.h"

#include <algorithm>

#include "platform/text/strings.h"
#include "platform/text/unicode.h"
#include "tools/pipeline/build_files.h"

namespace Languages {

std::vector<Text> Text::Split(std::string_view separator) const {
    std::vector<Text> pieces;
    for (const std::string& piece : Strings::Split(value, separator)) {
        if (!Strings::IsBlank(piece)) pieces.push_back(With(Strings::Trim(piece)));
    }
    return pieces;
}

void Text::Refuse(const std::string& reason) const {
    throw Pipeline::SourceError(file, line, reason);
}

std::vector<Text> ReadLines(const std::filesystem::path& file) {
    std::vector<Text> lines;
    // A missing file reads as an empty one; a required key then fails later, in operator[].
    if (!std::filesystem::exists(file)) return lines;
    int number = 0;
    // Composed before any comparison, so that an accented letter typed as one code point or as two
    // gives the same key.
    const std::string text = Unicode::Composed(Unicode::FromBytes(Pipeline::ReadFile(file)));
    for (const std::string& written : Strings::Lines(text)) {
        // Counts blank and commented lines too, so the number matches what an editor shows.
        const Text line{Strings::Trim(written), file, ++number};
        if (Strings::Contains(line.value, Unicode::Encode(Unicode::replacement)))
            line.Refuse("save this file as UTF-8");
        if (!line.value.empty() && !line.value.starts_with('#')) lines.push_back(line);
    }
    return lines;
}

Table Table::Read(const std::filesystem::path& file) {
    Table table{.origin = {.file = file}};
    table.Add(ReadLines(file));
    return table;
}

void Table::Add(const std::vector<Text>& lines) {
    for (const Text& line : lines) {
        const std::size_t equals = line.value.find('=');
        // Only the first equals sign cuts: "a = b = c" gives key "a" and text "b = c".
        if (equals == 0 || equals == std::string::npos) line.Refuse("expected \"key = text\"");
        const std::string key = Strings::Trim(line.value.substr(0, equals));
        if (!entries.emplace(key, line.With(Strings::Trim(line.value.substr(equals + 1)))).second)
            line.Refuse(Quoted(key) + " is given twice");
    }
}

void Table::Override(const Table& other) {
    // From here on a missing key is reported against the overriding file.
    origin = other.origin;
    for (const auto& [key, text] : other.entries) entries[key] = text;
}

const Text* Table::Find(const std::string& key) const {
    const auto found = entries.find(key);
    return found == entries.end() ? nullptr : &found->second;
}

const Text& Table::operator[](const std::string& key) const {
    const Text* text = Find(key);
    if (!text) origin.Refuse(Quoted(key) + " is missing");
    return *text;
}

std::vector<std::string> Table::List(const std::string& key) const {
    return Strings::Split((*this)[key].value, " ", Strings::EmptyParts::Drop);
}

std::string MapWords(std::string_view text, const std::function<std::string(std::string)>& map) {
    std::string result, word;
    const auto endWord = [&] {
        if (!word.empty()) result += map(word);
        word.clear();
    };
    for (const char32_t character : Unicode::Decode(text)) {
        if (!Unicode::IsLetter(character)) endWord();
        (Unicode::IsLetter(character) ? word : result) += Unicode::Encode(character);
    }
    // A word that ends the text has no character after it to flush it.
    endWord();
    return result;
}

std::string BareWord(std::string_view written) {
    std::u32string word = Unicode::Decode(written);
    while (!word.empty() && !Unicode::IsLetter(word.back())) word.pop_back();
    word.erase(word.begin(), std::ranges::find_if(word, Unicode::IsLetter));
    return Unicode::Encode(word);
}

std::string SpokenName(std::string_view written) {
    return Unicode::ToLower(BareWord(written));
}

std::string Quoted(std::string_view text) {
    return '"' + std::string(text) + '"';
}

}  // namespace Languages
