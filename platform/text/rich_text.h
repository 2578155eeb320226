#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/color.h"

/// A character with what the tags round it say.
struct MarkedCharacter {
    char32_t character = 0;
    bool bold = false;
    std::optional<Color> color;
    /// Its size is `fixedSize` plus `sizeFactor` times the text's size.
    float fixedSize = 0;
    float sizeFactor = 1;
};

/// A text's characters. With `richText` the tags that TextStyle names are taken out and applied.
std::vector<MarkedCharacter> ReadMarkedText(std::string_view text, bool richText);
