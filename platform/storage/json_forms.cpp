/*
 * Holds the parts of the JSON forms that need no template in a header: map keys as text, the forms
 * of simple values, dates and vectors, and the items kept past a fixed length. The templates in
 * the header call these while they walk lists and maps. JsonReader checks the kind of each value,
 * and the code here adds the checks that depend on the C++ type, failing through the reader so
 * that the message tells the place.
 */
#include "platform/storage/json_forms.h"

#include <fmt/format.h>

#include "platform/calendar/date_time.h"
#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/storage/json.h"
#include "platform/text/strings.h"
#include "platform/text/unicode.h"

namespace detail {
namespace {

// Counts code points, not bytes: a two-byte letter passes, while an empty text or "ab" fails. The
// reader serves only to place the error.
char32_t OneCharacter(const JsonReader& in, std::string_view text) {
    const std::u32string characters = Unicode::Decode(text);
    if (characters.size() != 1) in.Fail("expected a single character");
    return characters.front();
}

template <class Vector>
void DescribeVector(JsonFields fields, Vector& vector) {
    constexpr std::string_view axes[] = {"x", "y", "z"};
    for (int i = 0; i < Vector::length(); i++) fields(axes[i], vector[i]);
    fields.Finish();
}

}  // namespace

std::string NameOfKey(char32_t key) {
    return Unicode::Encode(key);
}

std::string NameOfKey(int key) {
    return std::to_string(key);
}

void ReadKey(const JsonReader& member, std::string& key) {
    key = member.name();
}

void ReadKey(const JsonReader& member, char32_t& key) {
    key = OneCharacter(member, member.name());
}

void ReadKey(const JsonReader& member, int& key) {
    const auto number = Strings::ParseInt(member.name());
    // One bad key fails the whole reading; the entry is not skipped.
    if (!number) member.Fail("expected a whole number as the key");
    key = *number;
}

void ExpectItems(const JsonReader& list, std::size_t count) {
    list.Fail(fmt::format("expected {} items, found {}", count, list.Tree().size()));
}

void RefuseArrayInStrictReading() {
    throw InvalidOperationError("A strict reading holds arrays as StoredArrays, which keep them");
}

// The type picks one branch at compile time. The last one takes whatever is left, so a new type
// without a branch of its own would be treated as a vector.
template <class T>
void CompiledJsonForm<T>::Write(JsonWriter out, const T& value) {
    if constexpr (std::same_as<T, bool>) {
        out.Bool(value);
    } else if constexpr (std::floating_point<T>) {
        out.Number(value);
    } else if constexpr (std::same_as<T, char32_t>) {
        out.Text(Unicode::Encode(value));
    } else if constexpr (std::same_as<T, std::string>) {
        out.Text(value);
    } else if constexpr (std::same_as<T, Json>) {
        out.Tree(value);
    } else if constexpr (std::same_as<T, Tally>) {
        out.Integer(value);
    } else if constexpr (std::same_as<T, DateTime>) {
        const bool unset = value.ticks() == 0 && value.kind() == DateTimeKind::Unspecified;
        out.Text(unset ? "0001-01-01T00:00:00" : value.ToIso8601());
    } else {
        // DescribeVector serves reading too and so needs a vector it may change, hence the copy.
        T vector = value;
        DescribeVector(JsonFields(out), vector);
    }
}

template <class T>
void CompiledJsonForm<T>::Read(const JsonReader& in, T& value) {
    if constexpr (std::same_as<T, bool>) {
        value = in.Bool();
    } else if constexpr (std::floating_point<T>) {
        value = static_cast<T>(in.Number());
    } else if constexpr (std::same_as<T, char32_t>) {
        value = OneCharacter(in, in.Text());
    } else if constexpr (std::same_as<T, std::string>) {
        value = in.Text();
    } else if constexpr (std::same_as<T, Json>) {
        value = in.Tree();
    } else if constexpr (std::same_as<T, Tally>) {
        // Held to the range of int, so the cast below loses nothing.
        const auto number =
            in.Integer(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        if (number < 0) Log::Warning("{} is {}, which as a count is none", in.Where(), number);
        value = static_cast<int>(number);
    } else if constexpr (std::same_as<T, DateTime>) {
        const auto time = DateTime::Parse(in.Text());
        if (!time) in.Fail("expected a date");
        value = *time;
    } else {
        // It has nowhere to keep what a later version may add to it.
        if (in.options().strict) {
            throw InvalidOperationError("A strict reading holds vectors as records of their own");
        }
        // Read replaces the whole value, so no old coordinate may survive.
        value = T(0);
        DescribeVector(JsonFields(in), value);
    }
}

// The bodies above are visible only here, so each type that the header gives a CompiledJsonForm
// needs its line, or the program does not link.
template struct CompiledJsonForm<bool>;
template struct CompiledJsonForm<float>;
template struct CompiledJsonForm<double>;
template struct CompiledJsonForm<char32_t>;
template struct CompiledJsonForm<std::string>;
template struct CompiledJsonForm<Json>;
template struct CompiledJsonForm<DateTime>;
template struct CompiledJsonForm<Tally>;
template struct CompiledJsonForm<Vec2>;
template struct CompiledJsonForm<Vec3>;

}  // namespace detail

void LaterItems::Keep(const std::vector<JsonReader>& items, std::size_t first) {
    Json later = Json::array();
    // Copies, as the readers only refer to a document that may be gone by the time these are
    // written.
    for (std::size_t i = first; i < items.size(); i++) later.push_back(items[i].Tree());
    // Null when nothing is left over, which also drops what an earlier reading kept. With `first`
    // 3, a list of 5 keeps two items and a list of 3 none.
    items_ = later.empty() ? nullptr : std::make_shared<const Json>(std::move(later));
}

void LaterItems::WriteAfter(JsonWriter list) const {
    if (!items_) return;
    // Appends to the list as it stands, so its own items must be written first; beginning the list
    // again would empty it.
    for (const Json& item : *items_) list.NextElement().Tree(item);
}
