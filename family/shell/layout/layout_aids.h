#pragma once

#include <functional>
#include <optional>

#include "platform/scene/behaviour.h"
#include "platform/ui/ui_rect.h"

/// The distances from a rectangle's anchors in to its top and bottom edges.
namespace RectTransformExtensions {

inline float GetTop(const UiRect& rect) {
    return -rect.offsetMax().y;
}

inline void SetTop(UiRect& rect, float top) {
    rect.SetOffsetMax({rect.offsetMax().x, -top});
}

inline void SetBottom(UiRect& rect, float bottom) {
    rect.SetOffsetMin({rect.offsetMin().x, bottom});
}

}  // namespace RectTransformExtensions

/// Keeps its rectangle within the screen's safe area, with at least some padding above and below.
/// A notch counts towards that padding.
class SafeAreaAnchorAdjustment final : public Behaviour {
public:
    Margins defaultPadding;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Adjust();
};

/// Keeps the content of the layout group on its object from growing beyond a size: by padding it,
/// or by sizing the object itself if that ignores its parent's layout.
class UIMaxSize final : public Behaviour {
public:
    std::optional<float> maxWidth;
    std::optional<float> maxHeight;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Fit();
};

/// Logs the safe area as the screen and as its canvas measure it.
class UISafeArea final : public Behaviour {
private:
    void OnEnable() override;
};

/// Lays out everything below its object, for layouts that need several rounds to settle.
class ForceUpdateRectTransforms final : public Behaviour {
public:
    int iterations = 3;

    void ForceUpdate();
    void ForceUpdateOnNextLateUpdate(std::function<void()> onComplete = {});

private:
    void OnLateUpdate() override;

    std::optional<std::function<void()>> armed_;
};

class Button;

/// Lowers a button's face into its rim while it is pressed, and raises it again when it is let go.
class ButtonAnimation final : public Behaviour {
public:
    Ref<UiRect> surface;

    void SetPressed(bool pressed);
};

/// Binds a ButtonAnimation to a button whose face is a picture within it, as a round button's is,
/// in place of the squash that buttons have by themselves. Returns the button.
Ref<Button> BindButtonAnimation(Ref<Button> button);

/// Does nothing on this platform: its sound follows the volume of the system, which has no mute
/// switch of the kind that a phone's silences it with.
namespace IOSMuteSwitch {
inline void Ignore() {}
}  // namespace IOSMuteSwitch
