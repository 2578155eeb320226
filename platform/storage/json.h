#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/enum_names.h"
#include "platform/storage/json_forms.h"

// A record lists its members once, in their stored order, for both writing and reading. Its header
// includes json_fwd.h and declares `void Describe(JsonFields& f);`. Its source says:
//
//     void Garden::Describe(JsonFields& f) {
//         f("name", name);
//         f("flowers", flowers);
//         f.WrittenOnly("flowerCount", [&] { return std::ssize(flowers); });
//     }
//
//     std::string text = WriteJson(garden, {.indented = true});
//     auto garden = ReadJson<Garden>(text);
//
// A member is a record or any type of json_forms.h. An empty std::optional or std::shared_ptr is
// null. Reading makes each record anew and then replaces the members that are found; the others
// keep the values they were made with, and so does one that is null but cannot be absent, unless
// JsonOptions::refuseNullRecords says that a null record is damage. Unknown members are ignored,
// or kept by a record that ends with `f.Later(later);` (a LaterMembers of its own), so that what
// a later version wrote is written again. Every failure is a FormatError that says where.

/// Takes a record's members one by one, to write them or to read them.
class JsonFields {
public:
    explicit JsonFields(JsonWriter out);
    explicit JsonFields(const JsonReader& in);

    /// For a record that must prepare, mend or check something. Writing must change nothing.
    bool isReading() const { return !out_; }

    template <class T>
    void operator()(std::string_view name, T& member) {
        if (out_) return JsonForm<T>::Write(out_->NextMember(name), member);
        if (const JsonReader* in = Take(name)) detail::ReadUnlessNull(*in, member);
    }

    /// A list of shared records, which whoever walks it need not test for null.
    template <class T>
    void WithoutNulls(std::string_view name, std::vector<std::shared_ptr<T>>& list) {
        (*this)(name, list);
        if (isReading()) std::erase(list, nullptr);
    }

    /// Computed for writing, and ignored in reading.
    void WrittenOnly(std::string_view name, const std::invocable auto& compute) {
        if (!out_) return void(Take(name));
        auto value = compute();
        (*this)(name, value);
    }

    /// An enumerator as its name instead of its number, for files that people write.
    template <class E>
    void ByName(std::string_view name, E& member) {
        std::string text = EnumName(member);
        (*this)(name, text);
        if (out_ || text == EnumName(member)) return;
        const auto value = ParseEnum<E>(text, LetterCase::Ignore);
        if (!value) Fail(name, QuotedChoice(text) + " is not one of its choices");
        member = *value;
    }

    /// Whether the object being read has this member, be it null or not.
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    /// Takes the member if the object being read has it as null, and tells whether it did.
    bool TakeIfNull(std::string_view name);

    /// After the last member: what the object being read holds besides the members taken, in
    /// their order, as a later version may have written it; and in writing, those same members
    /// again, after the others, but for one that has been written.
    void Later(LaterMembers& later);

    /// Refuses the value that was read for a member.
    [[noreturn]] void Fail(std::string_view name, std::string_view problem) const;

    /// After the last member.
    void Finish() const;

private:
    /// A value from the file, quoted for a message, and cut when long.
    static std::string QuotedChoice(std::string_view text);
    const JsonReader* Find(std::string_view name) const;
    const JsonReader* Take(std::string_view name);

    std::optional<JsonWriter> out_;
    const JsonReader* in_ = nullptr;
    std::vector<JsonReader> members_;
    std::vector<bool> taken_;
};

template <class T>
    requires requires(T& record, JsonFields& fields) { record.Describe(fields); }
struct JsonForm<T> {
    static void Write(JsonWriter out, const T& record) {
        JsonFields fields(out);
        const_cast<T&>(record).Describe(fields);
    }
    static void Read(const JsonReader& in, T& record) {
        // One that cannot be assigned has an identity, and is filled where it stands.
        if constexpr (std::is_move_assignable_v<T> && std::default_initializable<T>) record = T();
        JsonFields fields(in);
        record.Describe(fields);
        fields.Finish();
    }
};

/// A blank text gives null. A byte-order mark is skipped, and malformed UTF-8 reads as U+FFFD.
Json ParseJson(std::string_view text);

/// Letters beyond ASCII stay unescaped, and a float always has a point. Prefer it to Json::dump.
std::string WriteJson(const Json& json, const JsonOptions& options = {});

template <class T>
Json ToJson(const T& value, const JsonOptions& options = {}) {
    Json json;
    JsonForm<T>::Write(JsonWriter(json, options), value);
    return json;
}

template <class T>
std::string WriteJson(const T& value, const JsonOptions& options = {}) {
    return WriteJson(ToJson(value, options), options);
}

/// Null is an error, unless T is a std::optional or std::shared_ptr.
template <class T>
T FromJson(const Json& json, const JsonOptions& options = {}) {
    T value = T();
    JsonForm<T>::Read(JsonReader(json, options), value);
    return value;
}

template <class T>
T ReadJson(std::string_view text, const JsonOptions& options = {}) {
    return FromJson<T>(ParseJson(text), options);
}

/// Reads over a record that exists: members that the text lacks stay as they are. After a failure
/// some may have been replaced.
void ReadJsonInto(std::string_view text, auto& record, const JsonOptions& options = {}) {
    const Json json = ParseJson(text);
    const JsonReader in(json, options);
    JsonFields fields(in);
    record.Describe(fields);
    fields.Finish();
}
