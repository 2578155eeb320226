#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/json_fwd.h"

/// How JSON is written and read.
struct JsonOptions {
    /// Lists and records may nest this deep.
    static constexpr int maximumDepth = 64;

    /// Writing: two spaces a level and an item a line, instead of no white space at all.
    bool indented = false;
    /// Writing: an absent text is "", an absent list [] and an absent record a new one, not null.
    bool absentAsEmpty = false;
    /// Reading: a member whose name is not found exactly may differ in case.
    bool ignoreCase = false;
    /// Reading: a member that the record does not list is an error. For files that people write.
    bool rejectUnknown = false;
    /// Reading: null is an error wherever its type has no absent value (an optional or a shared
    /// record), a text included, as a value of another kind is, instead of leaving the value as it
    /// was made. For files that people write, where null is no way to say "as shipped".
    bool rejectNull = false;
    /// Reading text: a key that an object gives twice is an error, instead of its last value
    /// hiding the others. For files that people write.
    bool rejectRepeatedKeys = false;
    /// Reading text: bytes that are not UTF-8 are an error, instead of reading as U+FFFD. For
    /// files that people write, where they say nothing that can be kept.
    bool rejectMalformedText = false;
    /// Reading: a file that only this program writes, such as a save, whose every value is of its
    /// kind at every depth. Null is an error wherever its type has no absent value, as any value of
    /// another kind is, but for a text, which the format writes as null when it is absent, and for
    /// a member that its record reads with JsonFields::OrNull, where older versions wrote null. So
    /// is a member that an object lacks, but for one that its record reads with
    /// JsonFields::OrAbsent, which older versions did not write. Every record keeps what it does
    /// not know (see json.h), and one that cannot is an error of the program, not of the file.
    bool strict = false;
};

/// The place in a document where one value is to be written. Only a JsonForm needs it.
class JsonWriter {
public:
    JsonWriter(Json& target, const JsonOptions& options) : target_(target), options_(options) {}

    const JsonOptions& options() const { return options_; }

    void Bool(bool value);
    void Integer(std::int64_t value);
    void Number(float value);
    void Number(double value);
    void Text(std::string_view value);
    void Tree(const Json& value);

    void BeginList();
    /// It is null until written, and must be written before the next is asked for.
    JsonWriter NextElement();
    void BeginRecord();
    JsonWriter NextMember(std::string_view name);
    /// Whether the record has been given that member.
    bool HasMember(std::string_view name) const;

private:
    JsonWriter Below(Json& target) const;

    Json& target_;
    const JsonOptions& options_;
    int depth_ = 0;
};

/// One value of a document being read. Asked for what it is not, it throws a FormatError that says
/// where it lies. Only a JsonForm needs it.
class JsonReader {
public:
    JsonReader(const Json& value, const JsonOptions& options) : value_(value), options_(options) {}

    const JsonOptions& options() const { return options_; }
    bool isNull() const;
    /// Its name within its record.
    std::string_view name() const { return name_; }

    bool Bool() const;
    std::int64_t Integer(std::int64_t min, std::int64_t max) const;
    double Number() const;
    const std::string& Text() const;
    const Json& Tree() const { return value_; }

    /// These refer to this reader, and must not outlive it.
    std::vector<JsonReader> Elements() const;
    std::vector<JsonReader> Members() const;

    [[noreturn]] void Fail(std::string_view problem) const;
    /// Where it lies in the document, for a message.
    std::string Where() const { return Path(); }
    /// Adds to such a path an item's index, or else a member's name where `index` is below 0.
    static void AddToPath(std::string& path, std::string_view name, int index);

private:
    JsonReader Below(const Json& value, std::string_view name, int index) const;
    [[noreturn]] void Expected(std::string_view what) const;
    std::string Path() const;

    const Json& value_;
    const JsonOptions& options_;
    const JsonReader* parent_ = nullptr;
    std::string_view name_;
    int index_ = -1;
};
