#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/color.h"
#include "platform/core/math.h"

struct GuiTextStyle {
    float fontSize = 22;
    Color color;
    Color background = Color::clear;
};

/// Immediate-mode controls for developers' overlays, described anew in each frame. Unlike
/// everywhere else, rectangles are in pixels from the screen's top left corner, with y down.
class Gui {
public:
    using Content = std::function<void()>;

    /// Wrapped text anywhere on the screen. It is not cut off at the rectangle's bottom.
    void Text(const Rect& rect, std::string_view text, const GuiTextStyle& style = {});

    /// A window that can be dragged by its title bar, which moves `rect`.
    void Window(const std::string& title, Rect& rect, const Content& content);
    /// The same without a title bar, and fixed. It scrolls when its content is too long.
    void Area(const Rect& rect, const Content& content);

    // Within a window or area, each below the one before.

    /// Takes the room that is left, except for so many rows of controls below it.
    void ScrollView(int rowsBelow, const Content& content);
    void Label(std::string_view text, const GuiTextStyle& style = {});
    /// True in the frame in which it is clicked.
    bool Button(const std::string& label, const std::string& tooltip = {});
    void Toggle(const std::string& label, bool& value, const std::string& tooltip = {});
    /// Puts the next control beside the previous one.
    void SameRow();

private:
    friend class GuiOverlay;
    Gui() = default;

    int unnamed_ = 0;  // Areas and scroll views are told apart by their order.
};
