/*
 * Measures marked characters, breaks them into lines and stacks the lines downwards, with y
 * growing upwards. The constructor first measures all characters with the pen at the origin, then
 * alternates between FindLineEnd, which chooses a break from the advances, and AddLine, which
 * moves that line's characters into place. InRect tries font sizes by building whole settings and
 * aligns just the one it keeps. Lines refer to characters by index, so a line and its characters
 * must move together, as in Shift.
 */
#include "platform/text/typesetting.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/text/typeface.h"
#include "platform/text/unicode.h"

namespace {

/// A text must fit the very width that it was measured to have, despite rounding.
constexpr float slack = 0.01f;
constexpr float bestFitStep = 0.25f;
constexpr float spacesPerTab = 4;

// The two no-break spaces count as part of a word: no line breaks after them, and they add to a
// line's width even at its end.
bool IsBreakingSpace(char32_t character) {
    constexpr char32_t noBreak = U'\u00A0', narrowNoBreak = U'\u202F';
    return Unicode::IsWhiteSpace(character) && character != noBreak && character != narrowNoBreak;
}

/// With the pen at (0, 0).
PlacedCharacter Measure(const MarkedCharacter& marked, Font font, float fontSize) {
    // The size is a fixed part plus a share of the text's size: 10 + 0.5 * 20 gives 20. A negative
    // sum is held at 0.
    PlacedCharacter placed{.character = marked.character,
                           .font = marked.bold ? Font::bold : font,
                           .size = std::max(marked.fixedSize + marked.sizeFactor * fontSize, 0.f),
                           .color = marked.color};
    // A tab is a control character too, so it must be caught before that test. Other controls,
    // line breaks among them, take no metrics from the font.
    if (marked.character == '\t') {
        placed.advance = spacesPerTab * placed.font.Advance(' ', placed.size);
    } else if (!Unicode::IsControl(marked.character)) {
        const Typeface::Metrics& metrics = Typeface::Measure(placed.font, marked.character);
        placed.advance = metrics.advance * placed.size;
        if (!Unicode::IsWhiteSpace(marked.character)) {
            placed.ink = {metrics.ink.min * placed.size, metrics.ink.max * placed.size};
        }
    }
    return placed;
}

// Ink is kept in the same coordinates as the origin, not relative to it, so both take the offset.
void Move(PlacedCharacter& character, Vec2 offset) {
    character.origin += offset;
    character.ink = {character.ink.min + offset, character.ink.max + offset};
}

}  // namespace

Typesetting::Typesetting(const std::vector<MarkedCharacter>& text, const TextStyle& style,
                         float fontSize, float width)
    : fontSize(fontSize) {
    characters.reserve(text.size());
    for (const MarkedCharacter& marked : text) {
        characters.push_back(Measure(marked, style.font, fontSize));
    }
    if (!style.wrap) width = std::numeric_limits<float>::infinity();
    // FindLineEnd returns an index beyond `begin`, so each round takes at least one character and
    // the loop ends.
    for (std::size_t begin = 0; begin < text.size(); begin = lines.back().end) {
        AddLine(begin, FindLineEnd(begin, width), style.lineSpacing);
    }
    // "a\n" gives the lines [0, 2) and [2, 2). An empty text gets its one line here, without which
    // bounds() would have no front line to read.
    if (text.empty() || text.back().character == '\n') {
        AddLine(text.size(), text.size(), style.lineSpacing);
    }
}

Typesetting Typesetting::InRect(const std::vector<MarkedCharacter>& text, const TextStyle& style,
                                const Rect& rect) {
    const auto setAt = [&](float size) { return Typesetting(text, style, size, rect.width()); };
    const auto fits = [&](const Typesetting& setting) {
        // A setting that had to split a word counts as too large, even if its lines lie within the
        // rectangle.
        const Vec2 excess = setting.bounds().size() - rect.size();
        return !setting.splitsWord && excess.x <= slack && excess.y <= slack;
    };

    Typesetting setting = setAt(style.bestFit ? style.bestFit->maxSize : style.size);
    if (style.bestFit && !fits(setting)) {
        const float least = std::min(style.bestFit->minSize, style.bestFit->maxSize);
        int fitting = 0;
        // A binary search over steps above the least size, taking `tooLarge` as known not to fit.
        // From 10 to 12 there are 8 steps: it tries 11, and if that fits 11.5, and if that does
        // not, 11.25. The least size is used even if it does not fit.
        auto tooLarge = static_cast<int>(std::ceil((setting.fontSize - least) / bestFitStep));
        while (tooLarge - fitting > 1) {
            const int steps = (fitting + tooLarge) / 2;
            (fits(setAt(least + steps * bestFitStep)) ? fitting : tooLarge) = steps;
        }
        setting = setAt(least + fitting * bestFitStep);
    }
    setting.Align(style, rect);
    return setting;
}

Rect Typesetting::bounds() const {
    Rect all = lines.front().bounds();
    for (const Line& line : lines) all = all.Including(line.bounds());
    return all;
}

// The result starts as nothing rather than an empty rectangle, which would pull the point (0, 0)
// into the union.
std::optional<Rect> Typesetting::InkOf(std::size_t begin, std::size_t end) const {
    std::optional<Rect> ink;
    for (std::size_t i = begin; i < end; ++i) {
        const PlacedCharacter& character = characters[i];
        if (!character.isBlank()) ink = ink ? ink->Including(character.ink) : character.ink;
    }
    return ink;
}

// Returns the index after the line's last character. With advances of 1 and a width of 5, "abc
// defg" overflows at "e", so the line ends after the blank, at 4.
std::size_t Typesetting::FindLineEnd(std::size_t begin, float width) {
    std::size_t lastBreak = begin;
    float pen = 0;
    for (std::size_t i = begin; i < characters.size(); ++i) {
        const char32_t character = characters[i].character;
        if (character == '\n') return i + 1;
        pen += characters[i].advance;
        if (IsBreakingSpace(character)) {
            lastBreak = i + 1;  // Blanks hang over the edge.
        } else if (pen > width + slack && i > begin) {
            if (lastBreak > begin) return lastBreak;
            // No break was found, so the word is cut before the character that overflows. The
            // first character of a line is accepted however wide it is.
            splitsWord = true;
            return i;
        } else if (character == '-' && i > lastBreak) {
            // A hyphen allows a break after it, but not where it opens a word, so "-5" stays
            // whole.
            lastBreak = i + 1;
        }
    }
    return characters.size();
}

void Typesetting::AddLine(std::size_t begin, std::size_t end, float lineSpacing) {
    // An empty line has no characters to take a height from, so it gets the text's own size.
    Line line{.begin = begin, .end = end, .size = begin == end ? fontSize : 0};
    for (std::size_t i = begin; i < end; ++i) {
        // A line break that stands outside a size tag must not make the line higher.
        const bool counts = i == begin || characters[i].character != '\n';
        if (counts) line.size = std::max(line.size, characters[i].size);
    }
    line.origin.y = -Font::ascent * line.size;
    if (!lines.empty()) {
        // With a spacing of 1, the top of this line's bounds touches the bottom of the last one's.
        const float drop = Font::descent * lines.back().size + Font::ascent * line.size;
        line.origin.y = lines.back().origin.y - drop * lineSpacing;
    }

    float pen = 0;
    for (std::size_t i = begin; i < end; ++i) {
        PlacedCharacter& character = characters[i];
        character.line = static_cast<int>(lines.size());
        Move(character, {pen, line.origin.y});
        pen += character.advance;
        // Blanks move the pen, but they enter the width only once something else follows them.
        if (!IsBreakingSpace(character.character)) line.width = pen;
    }
    lines.push_back(line);
}

void Typesetting::Align(const TextStyle& style, const Rect& rect) {
    const Rect block = bounds();
    // The rise is worked out once, before any line moves, and is shared by all lines; the indent
    // is each line's own. Lines start at x = 0, so a left indent is simply the rectangle's edge.
    const float rise = [&] {
        switch (style.vertical) {
            case TextStyle::Vertical::Top: return rect.max.y - block.max.y;
            case TextStyle::Vertical::Bottom: return rect.min.y - block.min.y;
            case TextStyle::Vertical::Midline:
                return rect.center().y - InkOf(0, characters.size()).value_or(block).center().y;
            default: return rect.center().y - block.center().y;
        }
    }();
    const auto indentOf = [&](const Line& line) {
        switch (style.horizontal) {
            case TextStyle::Horizontal::Left: return rect.min.x;
            case TextStyle::Horizontal::Right: return rect.max.x - line.width;
            case TextStyle::Horizontal::GeometryCenter:
                return rect.center().x - InkOf(line.begin, line.end).value_or(Rect{}).center().x;
            default: return rect.center().x - line.width / 2;
        }
    };
    for (Line& line : lines) Shift(line, {indentOf(line), rise});
}

void Typesetting::Shift(Line& line, Vec2 offset) {
    line.origin += offset;
    for (std::size_t i = line.begin; i < line.end; ++i) Move(characters[i], offset);
}
