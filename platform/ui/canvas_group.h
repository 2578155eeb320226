#pragma once

#include "platform/scene/component.h"

/// Fades everything on and below its object as one, and can shut it off from touches.
/// Groups within groups multiply.
class CanvasGroup final : public Component {
public:
    static constexpr bool copyable = true;

    /// When false, the controls below do not respond, though they still cover what is behind them.
    bool interactable = true;
    /// When false, fingers go through to what is behind. Alpha has no say in that.
    bool blocksTouches = true;
    bool ignoresParentGroups = false;

    float alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = Math::Clamp01(alpha); }

    /// Whether every group that governs the object is interactable.
    static bool AllowsInteraction(const Ref<SceneObject>& object);

private:
    void OnEnable() override;
    void OnDisable() override;

    float alpha_ = 1;
};
