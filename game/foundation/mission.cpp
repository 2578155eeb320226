/*
 * Keeps one shared pointer to the mission; Get returns a reference to that slot, so copy it to
 * outlast Set or Forget.
 */
#include "game/foundation/mission.h"

#include <utility>

#include "platform/core/static.h"

namespace {

Static<std::shared_ptr<Mission>> current;

}  // namespace

const std::shared_ptr<Mission>& CurrentMission::Get() {
    return *current;
}

void CurrentMission::Forget() {
    current->reset();
}

void CurrentMission::Set(std::shared_ptr<Mission> mission) {
    *current = std::move(mission);
}
