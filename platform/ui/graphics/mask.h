#pragma once

#include "platform/ui/ui_rect.h"

/// Shows and picks the descendants of its object only within a shape: that of the object's own
/// graphic, or else its rectangle. Picking always goes by the rectangle.
class Mask final : public detail::WithUiRect<Component> {
public:
    static constexpr bool copyable = true;

    /// Whether the graphic that gives the shape is drawn too.
    bool showsGraphic = true;

private:
    void OnEnable() override;
    void OnDisable() override;
};
