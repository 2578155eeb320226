/*
 * Turns short descriptions of a position into anchors, pivot, anchored position and size delta.
 * The functions are pure: they return a new value and touch no scene object, and UiRect::SetPlace
 * later applies the result. Fixed sizes go through Against or At, stretched ones through Between,
 * and strips start from Between and then replace one axis.
 */
#include "platform/ui/place.h"

namespace {

/// The margin points from the anchor towards the parent's middle.
Place Against(Vec2 anchor, Vec2 size, Vec2 margin) {
    // The factor is 1 at anchor 0, 0 at 0.5 and -1 at 1. A margin of 24 at the top right becomes
    // (-24, -24), and at the top (0, -24), so the one number that Top passes for both axes does
    // not shift it sideways.
    return {anchor, anchor, anchor, margin * (1.f - 2.f * anchor), size};
}

// The axis on which both anchors agree gets the thickness, and the other one stays stretched.
// TopStrip with height 100 and margins of left 10, top 20 and right 30 gives a size delta of (-40,
// 100) at (-10, -20). The margin on the side opposite the edge has no effect.
Place Strip(Vec2 anchorMin, Vec2 anchorMax, Vec2 edge, float thickness, const Margins& margins) {
    const int axis = anchorMin.x == anchorMax.x ? 0 : 1;
    Place place = Place::Between(anchorMin, anchorMax, margins);
    place.pivot = edge;
    place.sizeDelta[axis] = thickness;
    place.anchoredPosition[axis] = edge[axis] == 0 ? Vec2(margins.left, margins.bottom)[axis]
                                                   : -Vec2(margins.right, margins.top)[axis];
    return place;
}

}  // namespace

Place Place::Fill(Margins margins) {
    return Between(Anchors::bottomLeft, Anchors::topRight, margins);
}

Place Place::Between(Vec2 anchorMin, Vec2 anchorMax, Margins margins) {
    // Insetting an empty rectangle gives the offsets from the anchors, with a negative size.
    // Margins of 32 all round make a size delta of -64, so a parent 200 wide leaves 136.
    const Rect offsets = margins.Inside({});
    return {anchorMin, anchorMax, Anchors::center, offsets.center(), offsets.size()};
}

Place Place::At(Vec2 anchor, Vec2 size, Vec2 offset) {
    return {anchor, anchor, Anchors::center, offset, size};
}

Place Place::Center(Vec2 size, Vec2 offset) {
    return At(Anchors::center, size, offset);
}

Place Place::Top(Vec2 size, float margin) {
    return Against(Anchors::top, size, Vec2(margin));
}

Place Place::Bottom(Vec2 size, float margin) {
    return Against(Anchors::bottom, size, Vec2(margin));
}

Place Place::Left(Vec2 size, float margin) {
    return Against(Anchors::left, size, Vec2(margin));
}

Place Place::Right(Vec2 size, float margin) {
    return Against(Anchors::right, size, Vec2(margin));
}

Place Place::TopLeft(Vec2 size, Vec2 margin) {
    return Against(Anchors::topLeft, size, margin);
}

Place Place::TopRight(Vec2 size, Vec2 margin) {
    return Against(Anchors::topRight, size, margin);
}

Place Place::BottomLeft(Vec2 size, Vec2 margin) {
    return Against(Anchors::bottomLeft, size, margin);
}

Place Place::BottomRight(Vec2 size, Vec2 margin) {
    return Against(Anchors::bottomRight, size, margin);
}

Place Place::TopStrip(float height, Margins margins) {
    return Strip(Anchors::topLeft, Anchors::topRight, Anchors::top, height, margins);
}

Place Place::BottomStrip(float height, Margins margins) {
    return Strip(Anchors::bottomLeft, Anchors::bottomRight, Anchors::bottom, height, margins);
}

Place Place::LeftStrip(float width, Margins margins) {
    return Strip(Anchors::bottomLeft, Anchors::topLeft, Anchors::left, width, margins);
}

Place Place::RightStrip(float width, Margins margins) {
    return Strip(Anchors::bottomRight, Anchors::topRight, Anchors::right, width, margins);
}

Place Place::Sized(float width, float height) {
    return {.sizeDelta = {width, height}};
}

Place Place::Wide(float height) {
    return {.sizeDelta = {0, height}, .flexible = {1, 0}};
}

Place Place::Rest() {
    return {.flexible = {1, 1}};
}

Place Place::OrSized(Vec2 size) const {
    Place place = *this;
    for (const int axis : {0, 1}) {
        // On a stretched axis a size delta of 0 means the full span between the anchors, so it is
        // not a missing size and stays.
        if (sizeDelta[axis] == 0 && anchorMin[axis] == anchorMax[axis])
            place.sizeDelta[axis] = size[axis];
    }
    return place;
}

Place Place::Moved(Vec2 offset) const {
    Place place = *this;
    place.anchoredPosition += offset;
    return place;
}

Place Place::Pivoted(Vec2 newPivot) const {
    // Going from the middle to the top right corner of a 96 by 96 place moves the position by (48,
    // 48). The size delta is enough on stretched axes too, because UiRect::anchorPoint moves with
    // the pivot over the anchor span.
    Place place = Moved((newPivot - pivot) * sizeDelta);
    place.pivot = newPivot;
    return place;
}
