#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"

class Camera;
class Canvas;
class CanvasGroup;
class Control;
class DrawList;
class Graphic;
class Mask;
class SceneObject;

namespace detail {

/// What one canvas draws, as a flat list in drawing order. It is gathered again only when the UI's
/// structure has changed, so a frame in which things merely move walks no hierarchy.
class CanvasContents {
public:
    CanvasContents() = default;
    /// A copy gathers its own.
    CanvasContents(const CanvasContents&) {}

    /// Something on some canvas has come, gone, changed places or been switched.
    static void Invalidate();

    bool IsEmpty(const Canvas& canvas) const;
    void Draw(const Canvas& canvas, DrawList& list) const;
    Ref<SceneObject> Pick(const Canvas& canvas, Vec2 screenPoint) const;

private:
    static constexpr int none = -1;

    /// An object that affects the graphics below it.
    struct Scope {
        int outer = none;
        Ref<CanvasGroup> group;
        Ref<Control> control;
        Ref<Mask> mask;
    };
    struct Step {
        enum class Kind { Draw, DrawShape, BeginMask, EndMask };
        Kind kind;
        int scope;
        Ref<Graphic> graphic;
    };
    struct Gathered {
        std::uint64_t version = 0;
        std::vector<Scope> scopes;
        std::vector<Step> steps;

        int AddScope(const SceneObject& object, int outer);
        int AddScopesOfAncestors(const SceneObject& object);
        void Add(const SceneObject& object, int scope);
    };

    const Gathered& Gather(const Canvas& canvas) const;
    bool Reaches(int scope, Vec2 screenPoint, const Ref<Camera>& camera) const;

    mutable Gathered gathered_;
};

}  // namespace detail
