#pragma once

#include <string>

#include "platform/text/text_layout.h"
#include "platform/ui/graphics/graphic.h"
#include "platform/ui/layout/layout.h"

/// A text on a canvas, set in its rectangle. Unlike other graphics it begins not pickable.
class Label final : public Graphic, public ILayoutSource {
public:
    static constexpr bool copyable = true;

    explicit Label(std::string text = {}, const TextStyle& style = {});

    const std::string& text() const { return block_.text; }
    void SetText(std::string text);

    /// The style's colour is the graphic's.
    TextStyle style() const;
    void SetStyle(const TextStyle& style);
    /// The style's size, or the one that best fit has chosen.
    float fontSize() const { return block().fontSize(); }
    /// Switches best fit off.
    void SetFontSize(float size);
    void SetFont(Font font);

    /// The text as it is set now, in the object's own space: its characters, quads, bounds, lines
    /// and preferred size.
    const TextBlock& block() const;

    LayoutSize Measure(LayoutAxis axis) override;
    void Draw(DrawList& list, const Mat4& toWorld, Color tint) override;

private:
    void BuildMesh(Mesh& mesh, const Rect&) override { mesh = block().mesh(); }
    void Changed();

    mutable TextBlock block_;
    // A long list is measured whole whenever one of its lines changes.
    std::optional<float> preferredWidth_;
    std::optional<Vec2> heightAtWidth_;
};
