#include "platform/core/enum_names.h"

#include "platform/text/strings.h"

namespace detail {

// The signature ends like "[values = <Fruit::Apple, (Fruit)1, Fruit::Plum>]".
EnumTable::EnumTable(std::string_view signature, int first) {
    signature.remove_prefix(signature.find("= <") + 3);
    signature.remove_suffix(2);
    for (int value = first; !signature.empty(); value++) {
        const auto item = signature.substr(0, signature.find(", "));
        signature.remove_prefix(std::min(item.size() + 2, signature.size()));
        const auto name = item.substr(item.find_last_of(":)") + 1);
        if (name.find_first_of("-0123456789") == 0) continue;
        values_.push_back(value);
        names_.push_back(name);
    }
}

std::string EnumTable::Name(long long value) const {
    const auto found = std::ranges::find(values_, value);
    if (found == values_.end()) return std::to_string(value);
    return std::string(names_[found - values_.begin()]);
}

std::optional<int> EnumTable::Find(std::string_view name, LetterCase letterCase) const {
    auto found = std::ranges::find(names_, name);
    if (found == names_.end() && letterCase == LetterCase::Ignore) {
        found = std::ranges::find_if(
            names_, [&](auto known) { return Strings::EqualsIgnoringCase(known, name); });
    }
    if (found == names_.end()) return {};
    return values_[found - names_.begin()];
}

}  // namespace detail
