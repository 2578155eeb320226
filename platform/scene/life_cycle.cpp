/*
 * Keeps the hooks of components in step with the switches, parents and lifetimes of their objects.
 * A change of switch or parent ends in Refresh, which disables first, then creates, then enables;
 * during an assembly it stops after disabling, and the outermost Assemble does the rest. Enabling
 * puts a behaviour on lists in the shared state, which the frame loop's steps walk and prune.
 * Destruction can be queued by DestroyLater or done at once by DestroyNow, and either way the
 * memory waits in the state until RunDestruction ends.
 */
#include "platform/scene/life_cycle.h"

#include <unordered_set>

#include "platform/core/copying.h"
#include "platform/core/log.h"
#include "platform/core/static.h"
#include "platform/scene/scenes.h"

namespace detail {
namespace {

struct State {
    int assemblyDepth = 0;
    // In order of change, with duplicates; Assemble sorts out which subtrees to gather from it.
    std::vector<Ref<SceneObject>> changedInAssembly;

    // A behaviour enabled since the last AdmitToUpdates waits in joiningUpdates. The entries do
    // not own their behaviours, so one may be empty by the time its turn comes.
    std::vector<Ref<Behaviour>> starts, physicsSteps, updates, joiningUpdates, lateUpdates;

    std::vector<Ref<Object>> doomed;
    // Destroyed, but kept in memory until the frame's end: their methods may still be running.
    std::vector<std::shared_ptr<Object>> remains;
};

Static<State> state;

}  // namespace

bool IsAssembling() {
    return state->assemblyDepth > 0;
}

// An object's components come before those of its children, which gives the hierarchy order of the
// hooks. The shared pointers keep the list usable while hooks change the tree.
void LifeCycle::Gather(const SceneObject& object, Components& components) {
    components.insert(components.end(), object.components_.begin(), object.components_.end());
    for (const auto& child : object.children_) Gather(*child, components);
}

void LifeCycle::Gather(const std::shared_ptr<SceneObject>& object, Objects& objects) {
    objects.push_back(object);
    for (const auto& child : object->children_) Gather(child, objects);
}

void LifeCycle::Refresh(SceneObject& object) {
    Components components;
    Gather(object, components);
    if (IsAssembling()) state->changedInAssembly.push_back(&object);
    Refresh(components);
}

void LifeCycle::Refresh(Component& component) {
    if (IsAssembling()) state->changedInAssembly.push_back(component.sceneObject_);
    Refresh(Components{Shared(&component)});
}

// Any hook may switch or destroy anything, so each condition is tested just before it is acted on.
void LifeCycle::Refresh(const Components& components) {
    for (const auto& component : components) {
        if (!component->isAlive()) continue;
        const bool active = component->sceneObject_->activeInHierarchy();
        if (!active || !component->enabled_) Disable(*component);
        // This does not ask whether the behaviour was running: a disabled one may still have
        // routines, and they must stop too when its object goes inactive.
        if (auto* behaviour = active ? nullptr : dynamic_cast<Behaviour*>(component.get())) {
            behaviour->StopAllRoutines();
        }
    }
    // In an assembly the tree is not whole yet, so OnCreate and OnEnable wait for the refresh at
    // the end of Assemble.
    if (IsAssembling()) return;

    // Creating is a pass of its own, so that an OnEnable can count on the OnCreate of its
    // neighbours in the list. The flag is set before the call, so a refresh from inside OnCreate
    // does not run it twice.
    for (const auto& component : components) {
        if (component->created_ || !CanRun(*component)) continue;
        component->created_ = true;
        Guarded([&] { component->OnCreate(); });
    }
    for (const auto& component : components) {
        if (component->created_ && component->enabled_ && CanRun(*component)) Enable(*component);
    }
}

// It leaves enabled_ out, because OnCreate runs on disabled components too; Refresh tests that
// separately before enabling.
bool LifeCycle::CanRun(const Component& component) {
    return component.isAlive() && !component.doomed_ &&
           component.sceneObject_->activeInHierarchy() && !component.sceneObject_->isDoomed();
}

void LifeCycle::Enable(Component& component) {
    // Set before the hook runs, so a nested refresh returns here instead of calling OnEnable
    // again.
    if (std::exchange(component.running_, true)) return;
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
        if (!behaviour->started_) Enlist(*behaviour, Start, state->starts);
        Enlist(*behaviour, PhysicsStep, state->physicsSteps);
        Enlist(*behaviour, Update, state->joiningUpdates);
        Enlist(*behaviour, LateUpdate, state->lateUpdates);
    }
    Guarded([&] { component.OnEnable(); });
}

void LifeCycle::Disable(Component& component) {
    if (std::exchange(component.running_, false)) Guarded([&] { component.OnDisable(); });
}

// Assemblies nest. An inner one takes the depth from 2 to 1 and refreshes nothing; the outer one
// takes it from 1 to 0 and refreshes what both have changed. An exception from build is held until
// then, so that the depth is restored and whatever was built gets its hooks.
void LifeCycle::Assemble(const std::function<void()>& build) {
    std::exception_ptr failure;
    ++state->assemblyDepth;
    try {
        build();
    } catch (...) {
        failure = std::current_exception();
    }

    if (--state->assemblyDepth == 0) {
        // Taken out of the state first, since a hook in the refresh below may start another
        // assembly, which needs an empty list.
        const auto changed = std::exchange(state->changedInAssembly, {});
        const std::unordered_set<Ref<SceneObject>> all(changed.begin(), changed.end());
        std::unordered_set<Ref<SceneObject>> gathered;
        Components components;
        for (const Ref<SceneObject>& object : changed) {
            if (!object) continue;
            Ref<SceneObject> top = object;
            // Climbs to the root instead of stopping at the first match, to find the highest
            // changed ancestor. With C below B below A and the changes C and A, the top of C is A
            // although B is not listed. A is gathered once, at C's turn, and is passed over at its
            // own.
            for (auto above = object->parent(); above; above = above->parent()) {
                if (all.contains(above)) top = above;
            }
            if (gathered.insert(top).second) Gather(*top, components);
        }
        Refresh(components);
    }
    if (failure) std::rethrow_exception(failure);
}

void LifeCycle::DestroyLater(const Ref<Object>& objectOrComponent) {
    state->doomed.push_back(objectOrComponent);
}

// Works in three passes, so that the whole list is disabled before the first OnDestroy. A
// component that was not created gets no OnDestroy but is marked as ending too, which is what lets
// the loop in DestroyNow finish.
void LifeCycle::Dismantle(const Components& components) {
    for (const auto& component : components) Disable(*component);
    for (const auto& component : components) {
        if (std::exchange(component->ending_, true) || !component->created_) continue;
        Guarded([&] { component->OnDestroy(); });
    }
    // Comes after the hooks, so a routine that one of them started is stopped as well.
    for (const auto& component : components) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(component.get()))
            behaviour->StopAllRoutines();
    }
}

void LifeCycle::DestroyNow(const std::vector<Ref<SceneObject>>& roots) {
    Objects objects;
    Components components;
    // A hook may move something else into a dying tree, so go round until nothing new turns up.
    while (true) {
        objects.clear();
        components.clear();
        for (const Ref<SceneObject>& root : roots) {
            if (!root) continue;
            Gather(Shared(root.Get()), objects);
            Gather(*root, components);
        }
        // From here CanRun refuses the components in the tree, and SetParent and a nested
        // DestroyNow on these objects return at once.
        for (const auto& object : objects) object->doomed_ = object->ending_ = true;
        // With two components, the first round dismantles both and the second finds them ending
        // and leaves. Had a hook moved in a third, the second round would dismantle that one,
        // without a second OnDestroy for the others. The lists of the last round are the ones used
        // below.
        if (std::ranges::all_of(components, [](const auto& c) { return c->ending_; })) break;
        Dismantle(components);
    }

    // The parents are noted before Detach clears them, and told once the trees are gone from their
    // lists.
    std::vector<Ref<SceneObject>> parents;
    for (const Ref<SceneObject>& root : roots) {
        if (!root) continue;
        parents.push_back(root->parent());
        root->Detach();
    }
    state->remains.insert(state->remains.end(), objects.begin(), objects.end());
    for (const auto& component : components) component->EndLife();
    for (const auto& object : objects) object->EndLife();
    for (const Ref<SceneObject>& parent : parents) ChildrenChanged(parent);
}

void LifeCycle::DestroyNow(Component& component) {
    if (!component.isAlive()) return;
    // Holds the component while it is erased from its object's list, which may be its last owner.
    const auto shared = Shared(&component);
    component.doomed_ = true;
    Dismantle({shared});
    if (component.sceneObject_) std::erase(component.sceneObject_->components_, shared);
    state->remains.push_back(shared);
    component.EndLife();
}

void LifeCycle::RunDestruction() {
    // A hook may doom something more, even while a batch is being destroyed. That goes into the
    // fresh list and is taken in the next round, so the queue is empty before the memory is let
    // go.
    while (!state->doomed.empty()) {
        for (const Ref<Object>& doomed : std::exchange(state->doomed, {})) {
            if (const auto object = doomed.As<SceneObject>()) {
                DestroyNow({object});
            } else if (const auto component = doomed.As<Component>()) {
                DestroyNow(*component);
            }
        }
    }
    // Moved out before it is freed, so destructors run while the state already holds an empty
    // list.
    std::exchange(state->remains, {});
}

Ref<SceneObject> LifeCycle::Copy(const SceneObject& original, const Ref<SceneObject>& parent,
                                 const Ref<LoadedScene>& scene) {
    Objects objects;
    Components components;
    Gather(Shared(const_cast<SceneObject*>(&original)), objects);
    Gather(original, components);
    // The whole subtree is checked before the first copy is made, so a refusal leaves nothing half
    // built.
    for (const auto& component : components) {
        const Component& kind = *component;
        if (!kind.copy_) {
            throw InvalidOperationError(fmt::format("The {} on \"{}\" is not copyable",
                                                    NameOf(typeid(kind)),
                                                    kind.sceneObject_->path()));
        }
    }

    std::unordered_map<const SceneObject*, std::shared_ptr<SceneObject>> objectCopies;
    Components componentCopies;
    {
        Copying copying;
        // Everything is planned before anything is copied, because a copy constructor may meet a
        // Ref to something whose own copy comes later in the order.
        for (const auto& object : objects) copying.Plan(*object);
        for (const auto& component : components) copying.Plan(*component);
        for (const auto& object : objects)
            objectCopies[object.get()].reset(new SceneObject(*object));
        for (const auto& component : components)
            componentCopies.push_back(component->copy_(*component));
    }

    // The copies are put together before they get components, which thus hear of no change.
    for (const auto& object : objects) {
        const bool isRoot = object.get() == &original;
        SceneObject::Place(objectCopies[object.get()],
                           isRoot ? parent : objectCopies[object->parent().Get()], scene);
    }
    // componentCopies was filled in the order of components, so one index pairs an original with
    // its copy.
    for (std::size_t i = 0; i < components.size(); ++i) {
        objectCopies[components[i]->sceneObject_.Get()]->Attach(componentCopies[i],
                                                                components[i]->copy_);
    }
    return objectCopies[&original];
}

void LifeCycle::Notify(const Components& components, void (Component::*call)()) {
    for (const auto& component : components) {
        if (component->isAlive()) Guarded([&] { (*component.*call)(); });
    }
}

void LifeCycle::ParentChanged(const SceneObject& object) {
    Components components;
    Gather(object, components);
    Notify(components, &Component::OnParentChanged);
}

void LifeCycle::ChildrenChanged(const Ref<SceneObject>& parent) {
    // Works on a copy of the list, since a hook may add or remove components of the parent.
    if (parent) Notify(Components(parent->components_), &Component::OnChildrenChanged);
}

void LifeCycle::LayerChanged(const SceneObject& object) {
    Notify(Components(object.components_), &Component::OnLayerChanged);
}

void LifeCycle::Enlist(Behaviour& behaviour, Hook hook, std::vector<Ref<Behaviour>>& list) {
    // A behaviour disabled and enabled again before its list was pruned still has its bit and
    // keeps its old place. With unused hooks 4 and listed hooks 2 the sum is 6, which turns away
    // Update and PhysicsStep; LateUpdate, 8, is listed and makes the listed hooks 10.
    if ((behaviour.unusedHooks_ | behaviour.listedHooks_) & hook) return;
    behaviour.listedHooks_ |= hook;
    list.push_back(&behaviour);
}

void LifeCycle::Run(Hook hook, std::vector<Ref<Behaviour>>& list, void (Behaviour::*call)()) {
    // Goes by index up to the length at the start: a hook may enlist others, which can move the
    // vector's memory, and those wait for the next run.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Behaviour* behaviour = list[i].Get();
        if (behaviour && behaviour->running_ && behaviour->started_) {
            Guarded([&] { (behaviour->*call)(); });
        }
    }
    // Whatever leaves the list loses its bit, or Enlist would refuse it when it is enabled again.
    // A default hook has marked itself by now, so it goes after its first call. One that has not
    // started yet was skipped above but stays listed.
    std::erase_if(list, [hook](const Ref<Behaviour>& listed) {
        Behaviour* behaviour = listed.Get();
        if (behaviour && behaviour->running_ && !(behaviour->unusedHooks_ & hook)) return false;
        if (behaviour) behaviour->listedHooks_ &= ~hook;
        return true;
    });
}

void LifeCycle::AdmitToUpdates() {
    std::ranges::move(std::exchange(state->joiningUpdates, {}), std::back_inserter(state->updates));
}

void LifeCycle::RunStarts() {
    // An OnStart may enable further behaviours; they land in the new list and start in this same
    // call.
    while (!state->starts.empty()) {
        for (const Ref<Behaviour>& behaviour : std::exchange(state->starts, {})) {
            if (!behaviour) continue;
            // Cleared before the tests, so a behaviour that cannot run now is enlisted again when
            // it is next enabled.
            behaviour->listedHooks_ &= ~Start;
            if (!behaviour->running_ || !CanRun(*behaviour)) continue;
            if (!std::exchange(behaviour->started_, true)) Guarded([&] { behaviour->OnStart(); });
        }
    }
}

void LifeCycle::RunPhysicsSteps() {
    Run(PhysicsStep, state->physicsSteps, &Behaviour::OnPhysicsStep);
}
void LifeCycle::RunUpdates() {
    Run(Update, state->updates, &Behaviour::OnUpdate);
}
void LifeCycle::RunLateUpdates() {
    Run(LateUpdate, state->lateUpdates, &Behaviour::OnLateUpdate);
}

void LifeCycle::Announce(const std::function<void(Behaviour&)>& call) {
    for (const Ref<Behaviour>& behaviour : SceneObject::FindAll<Behaviour>()) {
        if (behaviour && behaviour->running_) Guarded([&] { call(*behaviour); });
    }
}

void LifeCycle::AnnouncePause(bool paused) {
    Announce([=](Behaviour& behaviour) { behaviour.OnApplicationPause(paused); });
}

void LifeCycle::AnnounceFocus(bool focused) {
    Announce([=](Behaviour& behaviour) { behaviour.OnApplicationFocus(focused); });
}

void LifeCycle::AnnounceQuit() {
    // The member pointer still calls the hook virtually, so an override is reached.
    Announce(&Behaviour::OnApplicationQuit);
}

}  // namespace detail
