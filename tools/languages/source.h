#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Languages {

/// A piece of what a translator wrote, which remembers where it stands.
struct Text {
    std::string value;
    std::filesystem::path file;
    int line = 1;

    /// Another text from the same place.
    Text With(std::string other) const { return {std::move(other), file, line}; }
    /// The trimmed pieces between separators, without the empty ones.
    std::vector<Text> Split(std::string_view separator = " ") const;
    [[noreturn]] void Refuse(const std::string& reason) const;
};

/// A file's trimmed lines, without the empty ones and those that begin with "#".
std::vector<Text> ReadLines(const std::filesystem::path& file);

/// Lines of the form "key = text", by key.
struct Table {
    /// Where a missing key is reported.
    Text origin;
    std::map<std::string, Text> entries;

    static Table Read(const std::filesystem::path& file);
    /// Refuses a key that is there already.
    void Add(const std::vector<Text>& lines);
    void Override(const Table& other);

    const Text* Find(const std::string& key) const;
    /// Refuses a table that lacks the key.
    const Text& operator[](const std::string& key) const;
    /// The blank-separated items of a key that must be there.
    std::vector<std::string> List(const std::string& key) const;
};

/// Rewrites each run of letters, and keeps what lies between.
std::string MapWords(std::string_view text, const std::function<std::string(std::string)>& map);
/// Without the punctuation at its ends.
std::string BareWord(std::string_view written);
/// In lower case, without punctuation: the name of its clip.
std::string SpokenName(std::string_view written);
std::string Quoted(std::string_view text);

}  // namespace Languages
