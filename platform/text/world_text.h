#pragma once

#include <string>

#include "platform/render/renderer.h"
#include "platform/text/text_layout.h"

/// A letter, word or sentence in the world, centred on its object unless its style says otherwise.
/// A font size of 10 makes the em one world unit. What is measured is always up to date.
class WorldText final : public Renderer {
public:
    static constexpr bool copyable = true;
    static constexpr float worldUnitsPerPoint = 0.1f;

    explicit WorldText(std::string text = {}, float fontSize = 10);

    const std::string& text() const { return block_.text; }
    void SetText(std::string text) { block_.text = std::move(text); }

    /// To be changed in place. Wrapping is off to begin with.
    TextStyle& style() { return block_.style; }
    const TextStyle& style() const { return block_.style; }

    Font font() const { return style().font; }
    void SetFont(Font font) { style().font = font; }
    /// With best fit, the size that was chosen.
    float fontSize() const { return block_.fontSize(); }
    void SetFontSize(float size) { style().size = size; }

    Color color() const { return style().color; }
    void SetColor(Color color) { style().color = color; }
    float alpha() const { return style().color.a; }
    void SetAlpha(float alpha) { style().color.a = alpha; }

    /// What the text is aligned, wrapped and fitted in, in local space; at first a point.
    Rect area() const;
    void SetArea(const Rect& area);

    /// In local space: round the lines, whatever their letters, and round the ink alone.
    Rect localBounds() const;
    Rect localInkBounds() const;

    /// The single characters. It measures in points, which `worldUnitsPerPoint` makes local.
    const TextBlock& block() const { return block_; }

    /// Round the ink, in the world.
    Rect bounds() const override;
    void Draw(DrawList& list) override;

private:
    TextBlock block_;
};
