#pragma once

#include <vector>

#include "platform/text/rich_text.h"
#include "platform/text/text_layout.h"

/// Characters broken into lines. There is always a line, if only an empty one.
struct Typesetting {
    struct Line {
        std::size_t begin = 0, end = 0;  ///< Among the characters.
        float size = 0;                  ///< Of its largest character.
        float width = 0;                 ///< Without the blanks at its end.
        Vec2 origin{};                   ///< The start of its baseline.

        Rect bounds() const {
            return {origin - Vec2(0, Font::descent * size),
                    origin + Vec2(width, Font::ascent * size)};
        }
    };

    /// Sets the text flush left, hanging from (0, 0), in lines no wider than `width`.
    Typesetting(const std::vector<MarkedCharacter>& text, const TextStyle& style, float fontSize,
                float width);

    /// Sets it in a rectangle with all that the style asks for.
    static Typesetting InRect(const std::vector<MarkedCharacter>& text, const TextStyle& style,
                              const Rect& rect);

    Rect bounds() const;
    /// Of the characters from `begin` up to `end`; nothing if all are blank.
    std::optional<Rect> InkOf(std::size_t begin, std::size_t end) const;

    float fontSize = 0;
    std::vector<PlacedCharacter> characters;
    std::vector<Line> lines;
    /// Whether a word was too long for a line of its own.
    bool splitsWord = false;

private:
    std::size_t FindLineEnd(std::size_t begin, float width);
    void AddLine(std::size_t begin, std::size_t end, float lineSpacing);
    void Align(const TextStyle& style, const Rect& rect);
    void Shift(Line& line, Vec2 offset);
};
