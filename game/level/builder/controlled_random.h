#pragma once

#include <string_view>

#include "platform/core/ref.h"

class SceneObject;

namespace Tamrion::Helpers {

/// Random numbers that are the same each time that a mission is entered. A draw depends only on
/// the level's seed, on who draws and on the bounds. It needs a running level, and reseeds the
/// shared generator.
class ControlledRandom {
public:
    /// Without `max`.
    static int Range(int staticSourceIdentifier, int min, int max);
    /// With both ends.
    static float Range(int staticSourceIdentifier, float min, float max);

    template <class T>
    static T Range(std::string_view staticSourceIdentifier, T min, T max) {
        return Range(ToSeed(staticSourceIdentifier), min, max);
    }
    template <class T>
    static T Range(const Ref<SceneObject>& staticSourceIdentifier, T min, T max) {
        return Range(ToSeed(staticSourceIdentifier), min, max);
    }

    static int ToSeed(std::string_view text);
    /// From its layer, name, position and number of children.
    static int ToSeed(const Ref<SceneObject>& object);
};

}  // namespace Tamrion::Helpers
