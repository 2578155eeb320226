#pragma once

#include "platform/core/event.h"
#include "platform/scene/behaviour.h"

/// The map of missions. Levels and houses carry it too; it is showing while its first child is
/// active.
class MapManager final : public Behaviour {
public:
    static inline Ref<MapManager> instance;
    /// The curtain has opened on the map.
    static inline Event<> On_MapFinishedLoading;

    /// The map's large picture.
    Ref<SceneObject> mapImageObject;

    /// Frees the picture once the closing curtain has all but covered it.
    void DestroyMapImageObject();

private:
    void OnCreate() override { instance = this; }
};
