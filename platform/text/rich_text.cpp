/*
 * Turns text with bold, color and size tags into a flat list of characters, each with the marks in
 * force where it stands. ReadMarkedText works from the front: OpenTags either takes a tag and
 * changes its stacks, or the next character is decoded and marked from their tops. A tag that is
 * unknown or has a bad value stays in the text as plain characters.
 */
#include "platform/text/rich_text.h"

#include <charconv>
#include <utility>

#include "platform/text/unicode.h"

namespace {

// In bytes, both brackets included. It also bounds the search for the closing bracket.
constexpr std::size_t longestTag = 32;

constexpr std::pair<std::string_view, std::uint32_t> namedColors[] = {
    {"black", 0x000000}, {"blue", 0x0000ff},   {"cyan", 0x00ffff},    {"green", 0x00c000},
    {"grey", 0x808080},  {"lime", 0x00ff00},   {"magenta", 0xff00ff}, {"orange", 0xffa500},
    {"red", 0xff0000},   {"yellow", 0xffff00}, {"white", 0xffffff},
};

std::optional<Color> ParseColor(std::string_view value) {
    for (const auto& [name, rgb] : namedColors) {
        if (name == value) return Color::Rgb(rgb);
    }
    return Color::Parse(value);
}

// "50%" gives fixed 0 and factor 0.5, "40" gives fixed 40 and factor 0, and no open tag gives 0
// and 1.
struct Size {
    float fixed = 0;
    float factor = 1;
};

std::optional<Size> ParseSize(std::string_view value) {
    constexpr float largest = 10000;
    const bool isShare = value.ends_with('%');
    if (isShare) value.remove_suffix(1);
    float number = 0;
    const char* end = value.data() + value.size();
    // The number must reach the end, so "12px" is refused. An empty value passes here but leaves
    // the number at 0, which the range below refuses, as it does nan.
    const bool isNumber = std::from_chars(value.data(), end, number).ptr == end;
    if (!isNumber || !(number > 0 && number <= largest)) return std::nullopt;
    return isShare ? Size{0, number / 100} : Size{number, 0};
}

/// The tags that are open. Each kind nests by itself, and a stray closing tag does nothing.
class OpenTags {
public:
    /// Takes a tag off the front of the text, if one is there.
    bool Take(std::string_view& text) {
        if (!text.starts_with('<')) return false;
        const std::size_t end = text.substr(0, longestTag).find('>');
        if (end == std::string_view::npos || !Apply(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    // Only the innermost tag of each kind counts: a size of 50% inside another of 50% is still
    // 0.5, not 0.25.
    MarkedCharacter Mark(char32_t character) const {
        const Size size = sizes_.empty() ? Size{} : sizes_.back();
        return {character, !bolds_.empty(),
                colors_.empty() ? std::nullopt : std::optional(colors_.back()), size.fixed,
                size.factor};
    }

private:
    bool Apply(std::string_view tag) {
        // Without an equals sign, npos + 1 wraps to 0 and this is the whole tag, which the
        // branches for plain tags ignore.
        const std::string_view value = tag.substr(tag.find('=') + 1);
        if (tag == "b") return Open(bolds_, std::optional(true));
        if (tag.starts_with("color=")) return Open(colors_, ParseColor(value));
        if (tag.starts_with("size=")) return Open(sizes_, ParseSize(value));
        if (tag == "/b") return Close(bolds_);
        if (tag == "/color") return Close(colors_);
        if (tag == "/size") return Close(sizes_);
        return false;
    }

    static bool Open(auto& stack, const auto& value) {
        if (value) stack.push_back(*value);
        // On false nothing was pushed, and Take leaves the text as it was.
        return value.has_value();
    }

    static bool Close(auto& stack) {
        if (!stack.empty()) stack.pop_back();
        // True even with nothing open, so a stray closing tag is still removed from the text.
        return true;
    }

    std::vector<bool> bolds_;
    std::vector<Color> colors_;
    std::vector<Size> sizes_;
};

}  // namespace

std::vector<MarkedCharacter> ReadMarkedText(std::string_view text, bool richText) {
    std::vector<MarkedCharacter> characters;
    OpenTags tags;
    while (!text.empty()) {
        if (richText && tags.Take(text)) continue;
        characters.push_back(tags.Mark(Unicode::TakeFirst(text)));
    }
    return characters;
}
