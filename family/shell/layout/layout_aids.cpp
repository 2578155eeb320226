/*
 * Small behaviours that correct layouts where anchors and layout groups alone don't suffice. The
 * ones that follow the screen or a rectangle subscribe to its resizing while enabled, and also
 * adjust once on being enabled, since no event tells them of the size they start with.
 * ForceUpdateRectTransforms instead waits to be asked, and ButtonAnimation is driven by its
 * button's presses.
 */
#include "family/shell/layout/layout_aids.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/layout/layout_element.h"
#include "platform/ui/layout/layout_group.h"

using namespace RectTransformExtensions;

void SafeAreaAnchorAdjustment::OnEnable() {
    Screen::onResized.Subscribe(this, &SafeAreaAnchorAdjustment::Adjust);
    Adjust();
}

void SafeAreaAnchorAdjustment::OnDisable() {
    Screen::onResized.Unsubscribe(this);
}

void SafeAreaAnchorAdjustment::Adjust() {
    UiRect& rect = *UiRect::Of(sceneObject());
    const Rect safe = Screen::safeArea();
    // Anchors are fractions of the screen: a safe area from 120 to 2280 on a height of 2400 gives
    // 0.05 and 0.95.
    rect.SetAnchors(safe.min / Screen::size(), safe.max / Screen::size());
    const float height = rect.height();
    SetTop(rect, std::max(0.0f, defaultPadding.top - (1 - rect.anchorMax().y) * height));
    SetBottom(rect, std::max(0.0f, defaultPadding.bottom - rect.anchorMin().y * height));
}

void UIMaxSize::OnEnable() {
    UiRect::Of(sceneObject())->onResized.Subscribe(this, &UIMaxSize::Fit);
    Fit();
}

void UIMaxSize::OnDisable() {
    Get<UiRect>()->onResized.Unsubscribe(this);
}

void UIMaxSize::Fit() {
    UiRect& rect = *Get<UiRect>();
    const bool sizesItself = LayoutElement::IsIgnored(sceneObject());
    const auto paddingAlong = [&](LayoutAxis axis, float limit) {
        // Half the excess goes on each side, rounded up so that the content never exceeds the
        // limit: 1000 wide with a limit of 701 gives 150 a side and leaves 700.
        if (!sizesItself) return std::max(0.0f, std::ceil((rect.size()[axis] - limit) / 2));
        Vec2 size = rect.sizeDelta();
        size[axis] = std::min(rect.parent()->size()[axis], limit);
        // A new size can raise onResized, which calls Fit again; the comparison ends that round.
        if (size != rect.sizeDelta()) rect.SetSizeDelta(size);
        return 0.0f;
    };
    Margins padding = Get<LayoutGroup>()->padding();
    if (maxWidth) padding.left = padding.right = paddingAlong(Across, *maxWidth);
    if (maxHeight) padding.top = padding.bottom = paddingAlong(Down, *maxHeight);
    Get<LayoutGroup>()->SetPadding(padding);
}

void UISafeArea::OnEnable() {
    const Rect safe = Screen::safeArea();
    const Vec2 canvas = Canvas::Of(sceneObject())->root()->uiRect()->size();
    const Vec2 offset = glm::floor(safe.min * canvas / Screen::size());
    Log::Info("safeArea: ({}, {}) to ({}, {})", safe.min.x, safe.min.y, safe.max.x, safe.max.y);
    Log::Info("currentResolution: ({}, {})", Screen::width(), Screen::height());
    Log::Info("canvasResolution: ({}, {})", canvas.x, canvas.y);
    Log::Info("safeAreaOffset: ({}, {})", offset.x, offset.y);
}

void ForceUpdateRectTransforms::ForceUpdate() {
    for (int round = 0; round < iterations; round++) {
        for (const Ref<SceneObject>& child : sceneObject()->children()) Layout::Rebuild(child);
    }
}

// An empty armed_ means that nothing was asked, while one holding an empty function means a pass
// without a callback. Several requests before the late update make one pass, and only the last
// callback is kept.
void ForceUpdateRectTransforms::ForceUpdateOnNextLateUpdate(std::function<void()> onComplete) {
    armed_ = std::move(onComplete);
}

void ForceUpdateRectTransforms::OnLateUpdate() {
    // Disarmed before the callback runs, so that the callback can ask for another pass.
    const auto onComplete = std::exchange(armed_, std::nullopt);
    if (!onComplete) return;
    ForceUpdate();
    if (*onComplete) (*onComplete)();
}

// The two insets add up to 4 either way, so the face keeps its height and only moves: 0 and 4 at
// rest, 3 and 1 when pressed.
void ButtonAnimation::SetPressed(bool pressed) {
    constexpr float thickness = 4;
    const float depth = pressed ? 3 : 0;
    SetTop(*surface, depth);
    SetBottom(*surface, thickness - depth);
}

Ref<Button> BindButtonAnimation(Ref<Button> button) {
    const Ref<Image> face = button->image;
    // A face on the button's own object would move the whole button with it.
    if (!face || face->sceneObject() == button->sceneObject()) {
        throw Error("BindButtonAnimation: " + button->sceneObject()->name +
                    " has no face of its own");
    }
    const auto animation = button->sceneObject()->Add<ButtonAnimation>();
    animation->surface = face->uiRect();
    animation->SetPressed(false);
    button->onPressedChanged.Subscribe(animation, &ButtonAnimation::SetPressed);
    // The face moves instead, and the tint still shows the press.
    button->feedback.pressedScale = 1;
    return button;
}
