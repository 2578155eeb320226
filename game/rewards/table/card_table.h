#pragma once

#include <map>
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/ui/pointer/pointer_listeners.h"

class UiParticles;

namespace Tumo::UI::AchievementCards {

/// The table on which all cards lie, a row for each set. It scrolls, and can be knocked on with
/// one finger or slammed with several.
class UICardTable final : public Behaviour, public IPressListener, public IDragListener {
public:
    static inline Ref<UICardTable> instance;

    Event<> onTableTapped, onTableSlammed;

    std::vector<Ref<UiParticles>> confettiCannons;

    /// Builds the table over the HUD interface, which the scene makes first.
    static void BuildScene();

    void SetScrolls(bool scrolls);
    void FireConfetti();
    void ShakeCamera(float seconds, float strength, int vibrato);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { touchStarts_.erase(event.pointerId); }
    void OnPointerUp(const PointerEvent& event) override;
    void Tap();
    void Slam();

    /// By finger.
    std::map<int, double> touchStarts_;
    double cooldownEnd_ = 0;
    Vec3 cameraStartPos_{};
};

}  // namespace Tumo::UI::AchievementCards
