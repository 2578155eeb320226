#pragma once

#include "platform/ui/controls/scroll_view.h"

/// A horizontal list that comes to rest with one of its entries in the middle of the viewport.
/// The entries are the children of `content`.
class SnapList final : public ScrollView {
public:
    SnapList();

    /// Adds an entry at the end, with this much free room before and after it, and returns it.
    Ref<UiRect> AddEntry(Vec2 size, float startMargin = 0, float endMargin = 0);

    /// The entry nearest the middle; empty if there are none.
    Ref<UiRect> nearestEntry() const;
    /// Glides until the entry is in the middle, or puts it there at once.
    void SnapTo(const Ref<UiRect>& entry);
    void JumpTo(const Ref<UiRect>& entry);

private:
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;
    Vec2 Coast(Vec2 position, Vec2& velocity, float deltaTime) override;
    Rect travel() const override;

    /// The content's x that puts the entry in the middle.
    float RestFor(const UiRect& entry) const;
    Ref<UiRect> EntryNearest(float contentX) const;

    Ref<UiRect> target_;
    float length_ = 0;
};
