#pragma once

#include "platform/scene/behaviour.h"

/// The base of a behaviour T that a scene has one of.
template <class T>
class Singleton : public Behaviour {
public:
    /// Found on first use, and again once that one is gone. Empty if no active object has one.
    static Ref<T> instance() {
        static Ref<T> found;
        if (!found) found = SceneObject::FindAny<T>();
        return found;
    }
};
