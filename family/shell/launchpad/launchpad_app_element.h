#pragma once

#include "family/shell/apps/family_apps.h"
#include "platform/ui/widgets/widgets.h"

/// A card of the reel: an app's island, from behind which its logo rises while the card is in the
/// middle.
class LaunchpadAppElement final : public Behaviour {
public:
    static constexpr float animDuration = 1;

    /// Adds a card to the reel's strip.
    static Ref<LaunchpadAppElement> Spawn(const Ref<UiRect>& strip, const LaunchpadAppItem& item);

    Event<> onLearnMore;
    /// With the logo's opacity, at every step of its way in or out.
    Event<float> onAnimate;

    float alpha() const { return logo_->alpha(); }
    /// Of the learn-more button alone.
    void SetAlpha(float alpha) { learnMoreButtonCanvasGroup_->SetAlpha(alpha); }

private:
    void OnUpdate() override;
    void ShowLogo(float share);

    Ref<Image> logo_;
    Ref<CanvasGroup> learnMoreButtonCanvasGroup_;
    bool logoShowing_ = false;
};

/// Spins each of its children a little in every frame.
class LaunchpadConfetti final : public Behaviour {
public:
    /// Strews it round the middle of the parent.
    static void AddTo(const UiParent& parent);

private:
    void OnUpdate() override;
};
