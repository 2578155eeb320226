/*
 * Creates rectangles under a parent and puts main components on them. AddRect makes the child and
 * SetPlace applies the place, which under a LineLayout also becomes the wishes of a LayoutElement.
 * Labels, rows, columns and grids pass through AddFitted, which adds a ContentFitter for open axes
 * before the main component goes on. The parent is inspected at the moment of the call, so its
 * layout must exist before its children are added.
 */
#include "platform/ui/widgets/elements.h"

#include "platform/ui/layout/fitters.h"
#include "platform/ui/layout/layout_element.h"

namespace {

constexpr float smallestShrink = 0.5f;

// On a stretched axis the size delta is a difference from the anchors' span, not a size, so Wishes
// must not pass it on as a preferred one.
bool IsStretched(const Place& place, LayoutAxis axis) {
    return place.anchorMin[axis] != place.anchorMax[axis];
}

// A size delta of 0 means "no size given" only between equal anchors; on a stretched axis it means
// exactly the parent's span.
bool IsOpen(const Place& place, LayoutAxis axis) {
    return !IsStretched(place, axis) && place.sizeDelta[axis] == 0;
}

/// What a place means in a row or column.
LayoutElement::Options Wishes(const Place& place) {
    const auto preferred = [&](LayoutAxis axis) -> std::optional<float> {
        if (IsStretched(place, axis) || IsOpen(place, axis)) return std::nullopt;
        return place.sizeDelta[axis];
    };
    // A stretched axis gets 1 whatever the place's own flexible value is. A fixed size passes its
    // value on even when that is 0, while an open axis with 0 leaves the wish unset.
    const auto flexible = [&](LayoutAxis axis) -> std::optional<float> {
        if (IsStretched(place, axis)) return 1;
        if (IsOpen(place, axis) && place.flexible[axis] == 0) return std::nullopt;
        return place.flexible[axis];
    };
    // With equal anchors, a size delta of {300, 0} and no flexibility, this is a preferred width
    // of 300, a flexible width of 0 and both heights unset.
    return {.preferredWidth = preferred(Across),
            .preferredHeight = preferred(Down),
            .flexibleWidth = flexible(Across),
            .flexibleHeight = flexible(Down)};
}

/// An object that has the size of its content where neither its place nor its parent sets one.
Ref<SceneObject> AddFitted(const UiParent& parent, std::string name, const Place& place) {
    const Ref<SceneObject> object = AddRect(parent, std::move(name), place)->sceneObject();
    const Ref<LayoutGroup> group = parent.object->Get<LayoutGroup>();
    const auto fits = [&](LayoutAxis axis) {
        // An axis that the parent's group controls gets no fitter, or two components would set the
        // same size.
        return IsOpen(place, axis) && !(group && group->ControlsSize(axis));
    };
    using enum ContentFitter::Fit;
    if (fits(Across) || fits(Down)) {
        // The condition above guarantees one fitting axis, so if Down does not fit, Across does.
        object->Add<ContentFitter>(!fits(Down) ? Width : !fits(Across) ? Height : Both);
    }
    return object;
}

}  // namespace

Ref<Canvas> MakeCanvas(const Ref<SceneObject>& object, const CanvasOptions& options) {
    object->Add<CanvasScaler>(options.scaler);
    const auto canvas = object->Add<Canvas>(
        options.camera ? Canvas::Mode::Camera : Canvas::Mode::Overlay, options.camera);
    canvas->sortingOrder = options.sortingOrder;
    canvas->Fit();
    return canvas;
}

Ref<Canvas> CreateCanvas(std::string name, const CanvasOptions& options) {
    return MakeCanvas(SceneObject::Create(std::move(name)), options);
}

Ref<UiRect> AddRect(const UiParent& parent, std::string name, const Place& place) {
    const Ref<UiRect> rect = UiRect::Of(parent.object->AddChild(std::move(name)));
    // Goes through the free SetPlace, not the rectangle's own, so that a parent row or column
    // learns the wishes too.
    SetPlace(rect->sceneObject(), place);
    return rect;
}

void SetPlace(const Ref<SceneObject>& object, const Place& place) {
    UiRect::Of(object)->SetPlace(place);
    if (object->parent() && object->parent()->Get<LineLayout>()) {
        object->GetOrAdd<LayoutElement>()->SetOptions(Wishes(place));
    }
}

Ref<CanvasGroup> AddGroup(const UiParent& parent, std::string name, const Place& place) {
    return AddRect(parent, std::move(name), place)->sceneObject()->Add<CanvasGroup>();
}

Ref<HitArea> AddHitArea(const UiParent& parent, std::string name, const Place& place) {
    return AddRect(parent, std::move(name), place)->sceneObject()->Add<HitArea>();
}

Ref<Image> AddImage(const UiParent& parent, std::string name, const Place& place,
                    const ImageOptions& options) {
    const Place sized = options.sprite ? place.OrSized(options.sprite.size()) : place;
    const auto image = AddRect(parent, std::move(name), sized)
                           ->sceneObject()
                           ->Add<Image>(options.sprite, options.color);
    image->SetPreservesAspect(options.preservesAspect);
    image->pickable = options.pickable;
    return image;
}

Ref<Label> AddLabel(const UiParent& parent, std::string name, const Place& place,
                    const LabelOptions& options) {
    using enum TextStyle::Horizontal;
    using enum TextStyle::Vertical;
    // The sides are compared exactly: {0, 1} gives Left and Top, and a value other than 0 or 1
    // falls back to the centre.
    const Vec2 side = options.alignment;
    TextStyle style{
        .font = options.bold ? Font::bold : Font::normal,
        .size = options.size,
        .horizontal = side.x == 0   ? Left
                      : side.x == 1 ? Right
                                    : Center,
        .vertical = side.y == 0   ? Bottom
                    : side.y == 1 ? Top
                                  : Middle,
        .wrap = options.wrap,
        .color = options.color,
    };
    // A size of 30 may shrink as far as 15.
    if (options.shrinks) style.bestFit = {options.size * smallestShrink, options.size};
    return AddFitted(parent, std::move(name), place)->Add<Label>(options.text, style);
}

Ref<RowLayout> AddRow(const UiParent& parent, std::string name, const Place& place,
                      const LineOptions& options) {
    return AddFitted(parent, std::move(name), place)->Add<RowLayout>(options);
}

Ref<ColumnLayout> AddColumn(const UiParent& parent, std::string name, const Place& place,
                            const LineOptions& options) {
    return AddFitted(parent, std::move(name), place)->Add<ColumnLayout>(options);
}

Ref<GridLayout> AddGrid(const UiParent& parent, std::string name, const Place& place,
                        const GridOptions& options) {
    return AddFitted(parent, std::move(name), place)->Add<GridLayout>(options);
}
