#pragma once

#include "platform/core/math.h"
#include "platform/core/ref.h"

class SceneObject;
struct TiledMap;
struct TiledObject;

/// Where everything lies on the map: `assets/levels/map/island.tmx`. Its 1280 by 720 pixels show on
/// every screen; wider and taller ones see more sea.
TiledMap LoadMapLayout();
/// In UI units from the map's middle.
Vec2 PositionOnMap(const TiledObject& object);

/// The sea and the island, with all that grows, swims and flies there.
void BuildMapPicture(const Ref<SceneObject>& root);
