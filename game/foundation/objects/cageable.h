/*
 * Lets a cage take and release different things through one interface, which cannot be used to
 * delete them.
 */
#pragma once

#include "platform/core/ref.h"

class Cage;
class SceneObject;

/// What a hanging cage can hold.
class ICageable {
public:
    virtual const Ref<SceneObject>& sceneObject() const = 0;
    virtual void TrapInCage(const Ref<Cage>& cage) = 0;
    virtual void FreeFromCage(const Ref<Cage>& cage) = 0;

protected:
    ~ICageable() = default;
};
