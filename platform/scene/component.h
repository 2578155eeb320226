#pragma once

#include "platform/core/ref.h"
#include "platform/scene/scene_object.h"

/// A part of a scene object, added with SceneObject::Add. The platform's own parts (renderers,
/// bodies, controls) derive from it directly; the game's derive from Behaviour.
///
/// A constructor only sets fields: the component is not on its object yet. Hooks run once the
/// object is active and its scene or template is whole: first every OnCreate, then every OnEnable,
/// each in hierarchy order. What a hook throws is logged.
class Component : public Object {
public:
    /// Say true in a class that may lie in a subtree given to Clone. Its copy constructor is used:
    /// a Ref into the subtree comes out pointing into the copy.
    static constexpr bool copyable = false;

    const Ref<SceneObject>& sceneObject() const { return sceneObject_; }

    bool isEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// True from just before OnEnable until just before OnDisable.
    bool isActiveAndEnabled() const { return running_; }

    /// Removes this component alone from its object, at the end of the frame.
    void DestroyComponent();
    /// The same, before returning. The memory lasts until the frame's end.
    void DestroyComponentNow();

    /// Another component of the same object; empty if there is none.
    template <class T>
    Ref<T> Get() const {
        return sceneObject_->Get<T>();
    }

protected:
    Component() = default;
    Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

    /// Once, when the object first becomes active, even if this component is disabled.
    virtual void OnCreate() {}
    /// Whenever it becomes both enabled and active.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, if OnCreate has run. Whatever is destroyed along with it can still be reached.
    virtual void OnDestroy() {}

    // These also run during assembly and on inactive objects, and are meant for the platform.
    /// The object itself has been given another parent. It comes before OnParentChanged.
    virtual void OnReparented(SceneObject::Keep) {}
    /// The object or one of its ancestors has another parent.
    virtual void OnParentChanged() {}
    /// A child of the object has come, gone, changed places or been switched on or off.
    virtual void OnChildrenChanged() {}
    virtual void OnLayerChanged() {}
    /// The object's world pose has changed for the first time since it was read. Only take a note:
    /// the change is still under way.
    virtual void OnMoved() {}

private:
    friend class SceneObject;
    friend class detail::LifeCycle;

    Ref<SceneObject> sceneObject_;
    std::shared_ptr<Component> (*copy_)(const Component&) = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool doomed_ = false;
    bool ending_ = false;
};
