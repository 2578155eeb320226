#pragma once

#include <string_view>

/// One weight of the game's typeface, Andika. A plain value; the font files are read on first use.
/// Text is set a character at a time, with no ligatures and no kerning, so advances simply add up.
class Font {
public:
    enum class Weight { Normal, Bold, Thin };

    static const Font normal, bold, thin;

    /// A line's room above and below its baseline, in ems.
    static constexpr float ascent = 0.95f;
    static constexpr float descent = 0.3f;
    static constexpr float lineHeight = ascent + descent;

    constexpr Font() = default;
    constexpr explicit Font(Weight weight) : weight_(weight) {}

    constexpr Weight weight() const { return weight_; }

    /// A character that the font lacks is drawn as a box.
    bool HasGlyph(char32_t character) const;

    /// How far the pen moves, where the em is `size` long.
    float Advance(char32_t character, float size = 100) const;
    /// The sum over a text's characters. Tags are not understood.
    float Advance(std::string_view text, float size = 100) const;

    bool operator==(const Font&) const = default;

private:
    Weight weight_ = Weight::Normal;
};

inline constexpr Font Font::normal{Weight::Normal};
inline constexpr Font Font::bold{Weight::Bold};
inline constexpr Font Font::thin{Weight::Thin};
