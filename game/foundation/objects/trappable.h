/*
 * Gives a trap one way to catch and free different things, without owning them through this
 * interface.
 */
#pragma once

#include "platform/core/ref.h"

class SceneObject;
class Trap;

/// What a trap can close round.
class ITrappable {
public:
    virtual const Ref<SceneObject>& sceneObject() const = 0;
    virtual void TrapInTrap(const Ref<Trap>& trap) = 0;
    virtual void FreeFromTrap(const Ref<Trap>& trap) = 0;

protected:
    ~ITrappable() = default;
};
