#pragma once

#include <optional>

#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/text/font.h"

/// How a text is set and coloured.
struct TextStyle {
    enum class Horizontal {
        Left,
        Center,
        Right,
        GeometryCenter,  ///< Centres each line's ink instead of its advances.
    };
    enum class Vertical {
        Top,
        Middle,
        Bottom,
        Midline,  ///< Centres the ink, so a lone "g" and a lone "T" both sit in the middle.
    };

    /// The sizes among which the largest that fits the rectangle is chosen.
    struct BestFit {
        float minSize = 10;
        float maxSize = 72;
        bool operator==(const BestFit&) const = default;
    };
    /// Multiplies the colour at the corners of each letter.
    struct Gradient {
        Color topLeft, topRight, bottomLeft, bottomRight;
        bool operator==(const Gradient&) const = default;
    };
    /// A rim behind the letters, which keeps them legible on any backdrop.
    struct Outline {
        Color color = Color::white;
        float width = 0.06f;  ///< In ems, up to 0.2.
        bool operator==(const Outline&) const = default;
    };
    struct Shadow {
        Color color = Color::black.WithAlpha(0.3f);
        Vec2 offset{0.02f, -0.04f};  ///< In ems.
        bool operator==(const Shadow&) const = default;
    };

    Font font;
    /// The length of the em. Best fit overrides it.
    float size = 36;
    std::optional<BestFit> bestFit;

    Horizontal horizontal = Horizontal::Center;
    Vertical vertical = Vertical::Middle;
    /// Breaks lines at the rectangle's width: between words, or else within one. What still does
    /// not fit overflows; nothing is cut off.
    bool wrap = true;
    /// A factor on the distance between lines.
    float lineSpacing = 1;
    /// Understands <color=#RRGGBBAA> (or a plain colour's name), <size=40> (or 150%) and <b>, each
    /// with its closing tag. Anything else in angle brackets is shown as it stands.
    bool richText = true;

    /// Its alpha also applies to text within a colour tag, to the outline and to the shadow.
    Color color;
    std::optional<Gradient> gradient;
    std::optional<Outline> outline;
    std::optional<Shadow> shadow;

    bool operator==(const TextStyle&) const = default;
};
