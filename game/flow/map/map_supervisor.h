#pragma once

#include <functional>

#include "platform/scene/behaviour.h"

/// Tells the map's controls when they may act: once the map has been showing for a moment, and
/// until the child has chosen where to go. It keeps the latest tap that came too early.
class MapSupervisor final : public Behaviour {
public:
    static constexpr float WAIT_UNTIL_ACTIVE = 2;
    static inline Ref<MapSupervisor> instance;
    /// Once in a scene.
    static inline Event<> On_MapBecameReady;

    /// Whether the map is showing.
    static bool isMap();
    static bool isMapReady();
    /// Acts now if the map is ready, and otherwise when it becomes so, if the owner is still there.
    static void WhenReady(const Ref<Object>& owner, std::function<void()> action);
    /// Replaces the one that is waiting.
    void SetOnBecomeReadyCallback(std::function<void()> callback) {
        onMapBecomeReadyCallback_ = std::move(callback);
    }

private:
    void OnCreate() override { instance = this; }
    void OnUpdate() override;
    void BecomeReady();

    float countdownTimer_ = WAIT_UNTIL_ACTIVE;
    bool wasOnMap_ = false;
    bool eventFired_ = false;
    std::function<void()> onMapBecomeReadyCallback_;
};
