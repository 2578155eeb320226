#include "platform/ui/graphics/label.h"

#include <cmath>

Label::Label(std::string text, const TextStyle& style) {
    block_.text = std::move(text);
    block_.style = style;
    SetColor(style.color);
    pickable = false;
}

void Label::SetText(std::string text) {
    if (text == block_.text) return;
    block_.text = std::move(text);
    Changed();
}

TextStyle Label::style() const {
    TextStyle style = block_.style;
    style.color = color();
    return style;
}

void Label::SetStyle(const TextStyle& style) {
    block_.style = style;
    SetColor(style.color);
    Changed();
}

void Label::SetFontSize(float size) {
    block_.style.size = size;
    block_.style.bestFit.reset();
    Changed();
}

void Label::SetFont(Font font) {
    block_.style.font = font;
    Changed();
}

const TextBlock& Label::block() const {
    block_.rect = uiRect()->rect();
    // The alpha is applied when drawing, so that a fade does not paint the text again and again.
    block_.style.color = color().WithAlpha(1);
    return block_;
}

// Rounded up, so that a rectangle of the preferred size never wraps or shrinks the text.
LayoutSize Label::Measure(LayoutAxis axis) {
    constexpr float slack = 0.01f;
    if (axis == Across) {
        if (!preferredWidth_) preferredWidth_ = std::ceil(block_.preferredSize().x + slack);
        return {.preferred = *preferredWidth_};
    }
    const float width = uiRect()->width();
    if (!heightAtWidth_ || heightAtWidth_->x != width) {
        heightAtWidth_ = Vec2(width, std::ceil(block_.PreferredHeight(width) + slack));
    }
    return {.preferred = heightAtWidth_->y};
}

void Label::Draw(DrawList& list, const Mat4& toWorld, Color tint) {
    if (!text().empty()) block().Draw(list, toWorld, tint.WithAlpha(tint.a * alpha()));
}

void Label::Changed() {
    preferredWidth_.reset();
    heightAtWidth_.reset();
    Redraw();
    Layout::MarkDirty(sceneObject());
}
