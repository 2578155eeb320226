#pragma once

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// The names of any `enum class`, both ways, with nothing to declare: the compiler tells them.
// The enumeration's definition must be in sight. Of two names for one value, the first counts.

/// Enumerators are found from -8 up to this value. An enumeration that goes higher says so beside
/// its definition:  template <> inline constexpr int largestEnumerator<StatusCode> = 599;
template <class E>
inline constexpr int largestEnumerator = 255;

enum class LetterCase { Match, Ignore };

namespace detail {

class EnumTable {
public:
    /// From the compiler's spelling of consecutive values, starting with `first`.
    EnumTable(std::string_view signature, int first);

    std::string Name(long long value) const;
    std::optional<int> Find(std::string_view name, LetterCase letterCase) const;
    const std::vector<int>& values() const { return values_; }

private:
    std::vector<int> values_;
    std::vector<std::string_view> names_;
};

template <auto... values>
const char* Spell() {
    return __PRETTY_FUNCTION__;
}

template <class E>
    requires std::is_enum_v<E>
const EnumTable& TableOf() {
    using Limits = std::numeric_limits<std::underlying_type_t<E>>;
    constexpr int first = Limits::is_signed ? -8 : 0;
    constexpr int last = std::min<unsigned long long>(largestEnumerator<E>, Limits::max());
    static const EnumTable table(
        []<int... i>(std::integer_sequence<int, i...>) {
            return Spell<static_cast<E>(first + i)...>();
        }(std::make_integer_sequence<int, last - first + 1>()),
        first);
    return table;
}

}  // namespace detail

/// The enumerator's name, or the number if the value has none.
template <class E>
std::string EnumName(E value) {
    return detail::TableOf<E>().Name(static_cast<long long>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name, LetterCase letterCase = LetterCase::Match) {
    const auto value = detail::TableOf<E>().Find(name, letterCase);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// Every enumerator, by rising value.
template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (int value : detail::TableOf<E>().values()) values.push_back(static_cast<E>(value));
    return values;
}

/// Whether a value, perhaps from a file, is one of the enumerators.
template <class E>
bool IsEnumerator(E value) {
    return std::ranges::binary_search(detail::TableOf<E>().values(), static_cast<long long>(value));
}
