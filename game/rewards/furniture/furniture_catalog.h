#pragma once

#include "platform/core/ref.h"

class SceneObject;

/// For developers: a button that opens a sheet of all furniture. A piece that is tapped drops into
/// the house, and is not saved. It lasts as long as the house.
void AddFurnitureCatalog(const Ref<SceneObject>& house);
