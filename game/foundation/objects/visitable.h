#pragma once

#include "platform/core/ref.h"

class MapPawn;
class SceneObject;

/// Implement this in a component on the map that a pawn can be dropped on.
class IVisitable {
public:
    /// Takes the pawn in.
    virtual void Visit(const Ref<MapPawn>& pawn) = 0;
    virtual Ref<SceneObject> GetTransform() const = 0;
    virtual bool IsVisitable() const = 0;
    /// A pawn that is nearer than this, in world units, is on it.
    virtual float GetMaxVisitDistanceTreshold() const = 0;
    /// A pawn has come over it, or left it again.
    virtual void ScaleUp() = 0;
    virtual void ScaleDown() = 0;

protected:
    ~IVisitable() = default;
};
