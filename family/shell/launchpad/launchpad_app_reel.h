#pragma once

#include <optional>
#include <vector>

#include "family/shell/apps/family_apps.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/pointer/pointer_listeners.h"

class CanvasGroup;
class LaunchpadAppElement;
class UiRect;

/// An endless row of app cards, moved by swipes or the arrow keys, that comes to rest on one. Only
/// that card and the neighbour that is coming into view exist. Its object is the viewport.
class LaunchpadAppReel final : public Behaviour, public IDragListener {
public:
    static constexpr float MIN_SWIPE_DISTANCE = 10;
    static constexpr float SWIPE_DURATION = 0.3f;
    static constexpr float TRANSITION_DURATION = 0.3f;
    static constexpr float SPACING = 100;

    Event<> onLearnMore;
    /// The strip that moves, and holds the cards.
    Ref<UiRect> reel;
    /// The launch buttons, which fade with the logo.
    Ref<CanvasGroup> buttonGroup;

    /// It begins on the first, and there must be one.
    void Initalize(FamilyApps apps);

    /// From one card to the next.
    float Width() const;
    /// In cards: 0 at rest, and positive while it is pulled towards the previous app.
    float CalcOffset() const { return currentIndex_ - position_; }
    int EvaluateClosestIndex() const { return Math::RoundToInt(position_); }
    const LaunchpadAppItem& GetClosestApp() const { return apps_[Wrapped(EvaluateClosestIndex())]; }
    /// As it was when the reel was filled.
    bool IsClosestAppInstalled() const { return installed_[Wrapped(EvaluateClosestIndex())]; }

    /// Both are ignored while it glides.
    void Left() { Step(-1); }
    void Right() { Step(1); }

    /// Of the resting card's learn-more button.
    void SetButtonAlpha(float alpha);

private:
    struct Transition {
        int from, to;
        float progress;
    };
    struct Drag {
        int pointerId;
        float startPosition, startX;
        double startTime;
    };

    void OnUpdate() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    float DraggedDistance(const PointerEvent& event) const;
    void Step(int direction);
    void Glide();
    void UpdateCards();
    Ref<LaunchpadAppElement> Spawn(int index);
    std::size_t Wrapped(int index) const;

    FamilyApps apps_;
    std::vector<bool> installed_;
    /// Which card is in the middle. Like the indexes it is unbounded.
    float position_ = 0;
    int currentIndex_ = 0;
    int neighbourIndex_ = 0;
    Ref<LaunchpadAppElement> currentApp_;
    Ref<LaunchpadAppElement> neighbour_;
    std::optional<Transition> transition_;
    std::optional<Drag> drag_;
};
