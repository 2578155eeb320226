/*
 * Takes in floats without their rounding noise, and writes a value as text according to the type
 * it holds.
 */
#include "services/analytics/analytics_value.h"

#include "platform/text/strings.h"

// Goes by way of the decimal text; if that cannot be parsed, the float is widened directly.
AnalyticsValue::AnalyticsValue(float number)
    : value(Strings::ParseDouble(Strings::FromNumber(number)).value_or(number)) {}

std::string AnalyticsValue::ToString() const {
    if (const auto* truth = std::get_if<bool>(&value)) return *truth ? "True" : "False";
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return std::to_string(*whole);
    if (const auto* fraction = std::get_if<double>(&value)) return Strings::FromNumber(*fraction);
    return std::get<std::string>(value);
}
