#pragma once

#include <optional>
#include <string>

#include "platform/storage/json.h"

/// A value of any kind as text: a string's content, nothing for null, and JSON for the rest.
inline std::optional<std::string> TextOf(const Json& value) {
    if (value.is_null()) return std::nullopt;
    return value.is_string() ? value.get<std::string>() : WriteJson(value);
}
