#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <variant>

#include "platform/core/ordered_map.h"

/// The value of a property: a text, a whole number, a fraction or a truth value.
struct AnalyticsValue {
    AnalyticsValue(std::string text = {}) : value(std::move(text)) {}
    AnalyticsValue(const char* text) : value(std::string(text)) {}
    AnalyticsValue(bool truth) : value(truth) {}
    AnalyticsValue(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
    AnalyticsValue(double number) : value(number) {}
    /// Keeps 0.1f from becoming 0.10000000149.
    AnalyticsValue(float number);

    std::variant<std::string, std::int64_t, double, bool> value;

    /// A truth value is "True" or "False".
    std::string ToString() const;

    bool operator==(const AnalyticsValue&) const = default;
};

using AnalyticsProperties = OrderedMap<std::string, AnalyticsValue>;
