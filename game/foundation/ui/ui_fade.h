#pragma once

#include <functional>
#include <optional>

#include "platform/scene/behaviour.h"
#include "platform/ui/pointer/pointer_listeners.h"

class Image;

namespace Tumo::UI {

/// A dimmer: fades the image on its object in and out, and can act once when it is tapped.
class UIFade final : public Behaviour, public IPressListener {
public:
    /// The scene's shared dimmer.
    static inline Ref<UIFade> instance;

    /// Its subscribers are dropped after a tap, and when the dimmer has faded out.
    Event<> onTapped;
    /// Keeps this one from becoming the shared dimmer.
    bool ignoreInstance = false;
    float duration = 0.25f;
    float targetAlpha = 0.5f;

    // These work on the shared dimmer, and do nothing without one.
    static void Show(std::function<void()> tapped = {});
    static void Hide();
    static void ShowImmediate();
    static void HideImmediate();

    void ShowMe(std::function<void()> tapped = {});
    void HideMe() { Enable(0); }
    void ShowMeImmediate();
    void HideMeImmediate();

    /// Starts a fade from the alpha that it has now.
    void Enable(float alpha);
    void Disable();
    void SetColor(float alpha);
    /// Ignored just after a fade has begun: that tap was meant for something else.
    void OnTap();

private:
    struct Fade {
        float from, to;
        float progress = 0;
    };

    void OnCreate() override;
    void OnUpdate() override;
    void OnPointerClick(const PointerEvent&) override { OnTap(); }
    Ref<Image> image() const;

    std::optional<Fade> fade_;
    double showTime_ = 0;
};

}  // namespace Tumo::UI
