/*
 * Counts down each time the map appears, then runs the action that waits and, the first time in a
 * scene, raises the ready events. Whoever asks through WhenReady either acts at once or takes the
 * single waiting place.
 */
#include "game/flow/map/map_supervisor.h"

#include "game/flow/map/map_manager.h"
#include "game/foundation/event_helper.h"
#include "game/save/save_manager.h"
#include "platform/core/log.h"

using Tamrion::Helpers::EventHelper;

bool MapSupervisor::isMap() {
    const auto& map = MapManager::instance;
    return map && map->nodeChild && map->nodeChild->activeInHierarchy();
}

bool MapSupervisor::isMapReady() {
    return instance && instance->wasOnMap_ && instance->countdownTimer_ < 0 &&
           !MapManager::instance->GetMapBusy();
}

void MapSupervisor::WhenReady(const Ref<Object>& owner, std::function<void()> action) {
    if (isMapReady()) return action();
    Log::Info("Map not ready! {}", Time::frameCount());
    instance->SetOnBecomeReadyCallback([owner, action = std::move(action)] {
        if (owner) action();
    });
}

void MapSupervisor::OnUpdate() {
    if (countdownTimer_ >= 0) {
        countdownTimer_ -= Time::deltaTime();
        if (isMapReady()) BecomeReady();
    }
    // Looked at after the countdown, so a map that has just appeared gets its full two seconds.
    const bool onMap = isMap();
    if (onMap && !wasOnMap_) countdownTimer_ = WAIT_UNTIL_ACTIVE;
    wasOnMap_ = onMap;
}

void MapSupervisor::BecomeReady() {
    if (!std::exchange(eventFired_, true)) {
        On_MapBecameReady.Raise();
        EventHelper::onMapReady.Raise();
        EventHelper::onProfileReadyToSynchronize.Raise(*SaveManager::currentProfile());
    }
    // The place is emptied before the call, so an action that leaves a new one waiting doesn't
    // lose it.
    if (const auto callback = std::exchange(onMapBecomeReadyCallback_, nullptr)) callback();
}
