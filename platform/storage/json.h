#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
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
// keep the values they were made with (but in a strict reading), and so does one that is null but
// cannot be absent. Unknown
// members are ignored, unless the record has a `LaterMembers later;`: it then keeps them, and they
// are written again after its own, so that what a later version wrote stays. Every failure is a
// FormatError that says where.
//
// A file that only this program writes, a save, is read with JsonOptions::strict: every value must
// be of its kind there, and null is refused too, but for a text and where a record declares with
// `f.OrNull` that older versions wrote it; a member that the object lacks is refused as well, but
// where the record declares with `f.OrAbsent` that older versions did not write it; and every
// record must keep what it does not know. One without a `later` is a mistake of the program's,
// which the first strict reading of it throws as an InvalidOperationError, and so is a plain
// std::array: an array of a fixed length there is a StoredArray, which refuses to be shorter and
// keeps the items of a longer one.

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
        if (const JsonReader* in = Take(name)) return detail::ReadUnlessNull(*in, member);
        if (in_->options().strict) Fail(name, "absent where a value belongs");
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

    /// A member that older versions wrote as null, as they did an absent record or list: then it
    /// stays as it was made, in a strict reading too.
    template <class T>
    void OrNull(std::string_view name, T& member) {
        if (!TakeIfNull(name)) (*this)(name, member);
    }

    /// A member that older versions did not write, for they had no such thing: a file without it
    /// keeps the value that it was made with, in a strict reading too.
    template <class T>
    void OrAbsent(std::string_view name, T& member) {
        if (out_ || Has(name)) (*this)(name, member);
    }

    /// A member that older versions wrote as null or not at all.
    template <class T>
    void OrNullOrAbsent(std::string_view name, T& member) {
        if (out_ || Has(name)) OrNull(name, member);
    }

    /// A member that older versions wrote and that this one neither needs nor writes.
    void Ignored(std::string_view name) {
        if (!out_) Take(name);
    }

    /// Whether the object being read has this member, be it null or not.
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    /// Takes the member if the object being read has it as null, and tells whether it did.
    bool TakeIfNull(std::string_view name);

    /// After the last member, for the form of a record that keeps them: what the object being
    /// read holds besides the members taken, in their order, as a later version may have written
    /// it; and in writing, those same members again, after the others, but for one that has been
    /// written.
    void Later(LaterMembers& later);
    /// After the last member, for the form of one that keeps none: in a strict reading it throws.
    void NoLater(std::string_view record) const;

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

namespace detail {

/// Whether a record keeps the members that it does not know: see json.h.
template <class T>
concept KeepsLaterMembers = requires(T& record) {
    { record.later } -> std::same_as<LaterMembers&>;
};

template <class T>
void DescribeWhole(JsonFields& fields, T& record) {
    record.Describe(fields);
    if constexpr (KeepsLaterMembers<T>) {
        fields.Later(record.later);
    } else {
        fields.NoLater(typeid(T).name());
    }
    fields.Finish();
}

}  // namespace detail

template <detail::Record T>
struct JsonForm<T> {
    static void Write(JsonWriter out, const T& record) {
        JsonFields fields(out);
        detail::DescribeWhole(fields, const_cast<T&>(record));
    }
    static void Read(const JsonReader& in, T& record) {
        // One that cannot be assigned has an identity, and is filled where it stands.
        if constexpr (std::is_move_assignable_v<T> && std::default_initializable<T>) record = T();
        JsonFields fields(in);
        detail::DescribeWhole(fields, record);
    }
};

/// A blank text gives null. A byte-order mark is skipped, and malformed UTF-8 reads as U+FFFD but
/// where the options reject it; so does a key given twice, whose last value is taken.
Json ParseJson(std::string_view text, const JsonOptions& options = {});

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
    return FromJson<T>(ParseJson(text, options), options);
}

/// Reads over a record that exists: members that the text lacks stay as they are. After a failure
/// some may have been replaced.
void ReadJsonInto(std::string_view text, auto& record, const JsonOptions& options = {}) {
    const Json json = ParseJson(text, options);
    const JsonReader in(json, options);
    JsonFields fields(in);
    detail::DescribeWhole(fields, record);
}
