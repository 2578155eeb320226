/*
 * Gives scene objects, components and the frame loop one set of static functions through which
 * hooks are run. Changes come in through Refresh, Assemble, the destroying functions and the
 * notices, while the frame loop calls the steps. Of these, AdmitToUpdates feeds RunUpdates, and
 * RunDestruction carries out what DestroyLater has queued.
 */
#pragma once

#include <functional>
#include <vector>

#include "platform/scene/behaviour.h"

namespace detail {

/// Decides when hooks run: the one place that calls them. Scene objects and the frame loop tell it
/// what has changed.
class LifeCycle {
public:
    /// Brings every component at or below the object in line with its switches.
    static void Refresh(SceneObject& object);
    static void Refresh(Component& component);
    // Holds back OnCreate and OnEnable until the outermost build has returned or thrown; an
    // exception is passed on afterwards.
    static void Assemble(const std::function<void()>& build);

    static void DestroyLater(const Ref<Object>& objectOrComponent);
    static void DestroyNow(const std::vector<Ref<SceneObject>>& objects);
    static void DestroyNow(Component& component);
    // Throws InvalidOperationError, before anything is made, if a component in the subtree is not
    // copyable. A parent, if given, takes precedence over the scene.
    static Ref<SceneObject> Copy(const SceneObject& original, const Ref<SceneObject>& parent,
                                 const Ref<LoadedScene>& scene);

    static void ParentChanged(const SceneObject& object);
    static void ChildrenChanged(const Ref<SceneObject>& parent);
    static void LayerChanged(const SceneObject& object);

    // The frame loop's steps.
    static void AdmitToUpdates();
    static void RunStarts();
    static void RunPhysicsSteps();
    static void RunUpdates();
    static void RunLateUpdates();
    static void RunDestruction();

    static void AnnouncePause(bool paused);
    static void AnnounceFocus(bool focused);
    static void AnnounceQuit();

    // One bit for each hook, so that a set of them fits in a byte: Update and LateUpdate together
    // are 4 | 8 = 12.
    enum Hook : std::uint8_t { Start = 1, PhysicsStep = 2, Update = 4, LateUpdate = 8 };

private:
    using Components = std::vector<std::shared_ptr<Component>>;
    using Objects = std::vector<std::shared_ptr<SceneObject>>;

    static void Gather(const SceneObject& object, Components& components);
    static void Gather(const std::shared_ptr<SceneObject>& object, Objects& objects);
    static void Refresh(const Components& components);
    static bool CanRun(const Component& component);
    static void Enable(Component& component);
    static void Disable(Component& component);
    static void Dismantle(const Components& components);
    static void Enlist(Behaviour& behaviour, Hook hook, std::vector<Ref<Behaviour>>& list);
    static void Run(Hook hook, std::vector<Ref<Behaviour>>& list, void (Behaviour::*call)());
    static void Notify(const Components& components, void (Component::*call)());
    static void Announce(const std::function<void(Behaviour&)>& call);
};

}  // namespace detail
