#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "platform/scene/component.h"

/// Somewhere to put a finger: an object, by name or by reference, or a point in fractions of the
/// screen from its top left. A name may be the end of a path, such as "Dialog/Close".
class Target {
public:
    Target(std::string name) : place_(std::move(name)) {}
    Target(const char* name) : place_(std::string(name)) {}
    Target(Ref<SceneObject> object) : place_(std::move(object)) {}
    template <std::derived_from<Component> T>
    Target(const Ref<T>& component) : place_(component->sceneObject()) {}
    Target(float x, float y) : place_(Vec2(x, y)) {}

    /// From "X,Y" or a name.
    static Target Parse(const std::string& text);
    static Target AtScreenPoint(Vec2 point);
    /// As the main camera sees it now.
    static Target AtWorldPoint(Vec2 point);

    /// The first active object with that name or end of path; empty if there is none.
    static Ref<SceneObject> Find(std::string_view name);

    /// Where it is on the screen. Throws if there is no such object.
    Vec2 ScreenPoint() const;
    /// The same, but also throws if a finger could not touch it: it is off the screen, or covered.
    Vec2 ReachablePoint() const;
    bool IsReachable() const;
    /// Round its UI rectangle on the screen, in pixels from the bottom left, as the screen sees
    /// it. Throws if it is no UI object.
    Rect ScreenRect() const;
    /// What a finger there would touch, if anything.
    Ref<SceneObject> Touched() const;

private:
    Ref<SceneObject> object() const;

    std::variant<std::string, Ref<SceneObject>, Vec2> place_;
};
