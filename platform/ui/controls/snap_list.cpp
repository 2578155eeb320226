/*
 * Makes the entry in target_ the place where the content comes to rest. A lifted finger, the
 * wheel, SnapTo and JumpTo choose it; Coast, which replaces the base's free glide, then moves the
 * content towards it in frames without a drag. Entries are compared by the content's x that would
 * centre them.
 */
#include "platform/ui/controls/snap_list.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float snapSeconds = 0.15f;
constexpr float restingDistance = 0.1f;
/// A flick goes to the entry that would be in the middle this much later.
constexpr float flickSeconds = 0.2f;

}  // namespace

SnapList::SnapList() {
    horizontal = true;
    vertical = false;
}

Ref<UiRect> SnapList::AddEntry(Vec2 size, float startMargin, float endMargin) {
    const Ref<UiRect> entry = UiRect::Of(content->sceneObject()->AddChild("Entry"));
    // Two entries 100 wide with margins of 10 are centred at 60 and 180, and length_ ends at 240.
    entry->SetPlace(Place::At(Anchors::left, size, {length_ + startMargin + size.x / 2, 0}));
    length_ += startMargin + size.x + endMargin;
    content->SetWidth(length_);
    return entry;
}

Ref<UiRect> SnapList::nearestEntry() const {
    return EntryNearest(contentPosition().x);
}

void SnapList::SnapTo(const Ref<UiRect>& entry) {
    target_ = entry;
}

void SnapList::JumpTo(const Ref<UiRect>& entry) {
    // With the old target left in place, Coast would glide back to it.
    target_ = entry;
    StopMovement();
    MoveContent({RestFor(*entry), 0});
}

void SnapList::OnEndDrag(const PointerEvent& event) {
    ScrollView::OnEndDrag(event);
    // At -1000 units a second this looks 200 units further left. Without inertia the base has just
    // cleared the velocity, so the nearest entry wins.
    if (content) target_ = EntryNearest(contentPosition().x + velocity().x * flickSeconds);
}

void SnapList::OnScroll(const PointerEvent& event) {
    if (!target_) return;
    const SceneObject& entries = *content->sceneObject();
    const int step = event.scroll.x - event.scroll.y > 0 ? 1 : -1;
    // Steps from the target, not from what is in view, so that quick notches add up.
    const int index = target_->sceneObject()->siblingIndex() + step;
    target_ = UiRect::Of(entries.child(std::clamp(index, 0, entries.childCount() - 1)));
}

Vec2 SnapList::Coast(Vec2 position, Vec2& velocity, float deltaTime) {
    if (!target_) target_ = nearestEntry();
    const float rest = target_ ? RestFor(*target_) : position.x;
    if (std::abs(position.x - rest) < restingDistance) {
        velocity = {};
        return {rest, position.y};
    }
    return {Math::SmoothDamp(position.x, rest, velocity.x, snapSeconds, deltaTime), position.y};
}

Rect SnapList::travel() const {
    const SceneObject& entries = *content->sceneObject();
    if (entries.childCount() == 0) return ScrollView::travel();
    const auto restAt = [&](int index) {
        return Vec2(RestFor(*UiRect::Of(entries.child(index))), contentPosition().y);
    };
    // Later entries need the content further left, so the last one gives the minimum.
    return {restAt(entries.childCount() - 1), restAt(0)};
}

float SnapList::RestFor(const UiRect& entry) const {
    const float middle = entry.sceneObject()->localPosition().x + entry.rect().center().x;
    return content->parent()->rect().center().x - middle;
}

Ref<UiRect> SnapList::EntryNearest(float contentX) const {
    Ref<UiRect> nearest;
    for (const Ref<SceneObject>& child : content->sceneObject()->children()) {
        const Ref<UiRect> entry = UiRect::Of(child);
        // On a tie the earlier child wins.
        if (!nearest ||
            std::abs(RestFor(*entry) - contentX) < std::abs(RestFor(*nearest) - contentX)) {
            nearest = entry;
        }
    }
    return nearest;
}
