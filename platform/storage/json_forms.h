#pragma once

#include <array>
#include <concepts>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ordered_map.h"
#include "platform/core/tally.h"
#include "platform/storage/json_cursor.h"
#include "platform/storage/json_fwd.h"

class DateTime;

/// How a type is stored. Records need none of their own; another type can be given one like those
/// below. Read gets a value to fill, which it replaces as a whole.
template <class T>
struct JsonForm;

namespace detail {

/// Whether null is a value of the type.
template <class T>
inline constexpr bool canBeAbsent = std::same_as<T, Json>;
template <class T>
inline constexpr bool canBeAbsent<std::optional<T>> = true;
template <class T>
inline constexpr bool canBeAbsent<std::shared_ptr<T>> = true;

/// Whether it lists its members to JsonFields: see json.h.
template <class T>
concept Record = requires(T& record, JsonFields& fields) { record.Describe(fields); };

/// In a strict reading, whether null is a value of the type, or else one that leaves it as made.
/// A shared object is no absent value there: it is shared, and null never stands for it.
template <class T>
inline constexpr bool canBeNullWhenStrict = std::same_as<T, Json> || std::same_as<T, std::string>;
template <class T>
inline constexpr bool canBeNullWhenStrict<std::optional<T>> = true;

/// Null leaves a value as it was made, unless null is a value of its type; in a strict reading it
/// is an error but where canBeNullWhenStrict, and where null is rejected, but where it is a value.
template <class T>
void ReadUnlessNull(const JsonReader& in, T& value) {
    if (!in.isNull()) return JsonForm<T>::Read(in, value);
    if (in.options().strict) {
        if constexpr (!canBeNullWhenStrict<T>) in.Fail("null where a value belongs");
    }
    if (in.options().rejectNull) {
        if constexpr (!canBeAbsent<T>) in.Fail("null where a value belongs");
    }
    if constexpr (canBeAbsent<T>) JsonForm<T>::Read(in, value);
}

template <class T>
T ReadNew(const JsonReader& in) {
    T value = T();
    ReadUnlessNull(in, value);
    return value;
}

template <class T>
void WriteIfPresent(JsonWriter out, const T* value) {
    if (value) return JsonForm<T>::Write(out, *value);
    if constexpr (!std::is_scalar_v<T>) {
        if (out.options().absentAsEmpty) JsonForm<T>::Write(out, T());
    }
}

template <class List>
void WriteList(JsonWriter out, const List& list) {
    out.BeginList();
    for (const auto& item : list) {
        JsonForm<typename List::value_type>::Write(out.NextElement(), item);
    }
}

inline const std::string& NameOfKey(const std::string& key) {
    return key;
}
std::string NameOfKey(char32_t key);
std::string NameOfKey(int key);
void ReadKey(const JsonReader& member, std::string& key);
void ReadKey(const JsonReader& member, char32_t& key);
void ReadKey(const JsonReader& member, int& key);

/// As many of the items as the array holds; the others keep their values.
template <class T, std::size_t count>
void ReadItems(const std::vector<JsonReader>& items, std::array<T, count>& list) {
    for (std::size_t i = 0; i < count && i < items.size(); i++) ReadUnlessNull(items[i], list[i]);
}

/// Throws a FormatError.
[[noreturn]] void ExpectItems(const JsonReader& list, std::size_t count);
/// Throws an InvalidOperationError, for the program's mistake.
[[noreturn]] void RefuseArrayInStrictReading();

template <class Map>
struct JsonMapForm {
    using Value = typename Map::mapped_type;

    static void Write(JsonWriter out, const Map& map) {
        out.BeginRecord();
        for (const auto& [key, value] : map) {
            JsonForm<Value>::Write(out.NextMember(NameOfKey(key)), value);
        }
    }
    static void Read(const JsonReader& in, Map& map) {
        map = {};
        for (const JsonReader& member : in.Members()) {
            typename Map::key_type key;
            ReadKey(member, key);
            if constexpr (requires { map.GetOrAdd(key); }) {
                map.Set(key, ReadNew<Value>(member));
            } else {
                map.emplace(key, ReadNew<Value>(member));
            }
        }
    }
};

/// A form whose two functions are compiled once, in json_forms.cpp.
template <class T>
struct CompiledJsonForm {
    static void Write(JsonWriter out, const T& value);
    static void Read(const JsonReader& in, T& value);
};

template <class T, class... Others>
concept OneOf = (std::same_as<T, Others> || ...);

}  // namespace detail

/// A character is a text of that character. A date is ISO 8601. A vector has "x", "y" and "z".
/// A tally below 0, as no play leaves one, is read as 0, with a line in the log.
template <
    detail::OneOf<bool, float, double, char32_t, std::string, Json, DateTime, Vec2, Vec3, Tally> T>
struct JsonForm<T> : detail::CompiledJsonForm<T> {};

template <detail::OneOf<int, unsigned, short, std::uint16_t, std::uint8_t, long, long long> T>
struct JsonForm<T> {
    static void Write(JsonWriter out, T value) { out.Integer(value); }
    static void Read(const JsonReader& in, T& value) {
        value = in.Integer(std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
    }
};

/// As its number. One without a name is kept: a later version may have written it.
template <class T>
    requires std::is_enum_v<T>
struct JsonForm<T> {
    using Number = std::underlying_type_t<T>;
    static void Write(JsonWriter out, T value) { out.Integer(static_cast<Number>(value)); }
    static void Read(const JsonReader& in, T& value) { value = T(detail::ReadNew<Number>(in)); }
};

template <class T>
struct JsonForm<std::optional<T>> {
    static void Write(JsonWriter out, const std::optional<T>& value) {
        detail::WriteIfPresent(out, value ? &*value : nullptr);
    }
    static void Read(const JsonReader& in, std::optional<T>& value) {
        if (in.isNull()) return value.reset();
        JsonForm<T>::Read(in, value.emplace());
    }
};

/// Reading makes a new object; whoever shares the old one keeps it.
template <class T>
struct JsonForm<std::shared_ptr<T>> {
    static void Write(JsonWriter out, const std::shared_ptr<T>& value) {
        detail::WriteIfPresent(out, value.get());
    }
    static void Read(const JsonReader& in, std::shared_ptr<T>& value) {
        value = in.isNull() ? nullptr : std::make_shared<T>();
        if (value) JsonForm<T>::Read(in, *value);
    }
};

template <class T>
struct JsonForm<std::vector<T>> {
    static void Write(JsonWriter out, const std::vector<T>& list) { detail::WriteList(out, list); }
    static void Read(const JsonReader& in, std::vector<T>& list) {
        list.clear();
        for (const JsonReader& item : in.Elements()) list.push_back(detail::ReadNew<T>(item));
    }
};

/// It keeps its length, so an index stays safe: items that the list lacks keep their values, and
/// further ones are ignored. A strict reading takes a StoredArray instead.
template <class T, std::size_t count>
struct JsonForm<std::array<T, count>> {
    using List = std::array<T, count>;
    static void Write(JsonWriter out, const List& list) { detail::WriteList(out, list); }
    static void Read(const JsonReader& in, List& list) {
        if (in.options().strict) detail::RefuseArrayInStrictReading();
        detail::ReadItems(in.Elements(), list);
    }
};

/// As a std::array, but that a strict reading refuses one that is shorter, and that the items past
/// its length are kept and written again.
template <class T, std::size_t count>
struct JsonForm<StoredArray<T, count>> {
    using List = StoredArray<T, count>;
    static void Write(JsonWriter out, const List& list) {
        detail::WriteList(out, list);
        list.later.WriteAfter(out);
    }
    static void Read(const JsonReader& in, List& list) {
        const auto items = in.Elements();
        if (in.options().strict && items.size() < count) detail::ExpectItems(in, count);
        detail::ReadItems(items, list);
        list.later.Keep(items, count);
    }
};

/// Keys are texts, characters or integers.
template <class Key, class Value>
struct JsonForm<OrderedMap<Key, Value>> : detail::JsonMapForm<OrderedMap<Key, Value>> {};
template <class Key, class Value, class Less>
struct JsonForm<std::map<Key, Value, Less>> : detail::JsonMapForm<std::map<Key, Value, Less>> {};
