/*
 * Holds the tree of scene objects: how they are created, moved, ordered, searched and destroyed.
 * An object in the tree is owned by the list that siblings() returns, which is its parent's
 * children_ or, for a root, its scene's roots_; so parent_ or scene_ must be set before it is put
 * there. Changes are made to the tree first and then told to LifeCycle, whose hooks may change it
 * again. Searches downwards take an object's own components before those of its children.
 */
#include "platform/scene/scene_object.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/async/delayed_call.h"
#include "platform/core/copying.h"
#include "platform/scene/life_cycle.h"
#include "platform/scene/scenes.h"

using detail::LifeCycle;

namespace {

// Visits the roots of every loaded scene, and then the objects that are kept across loads.
template <class Visit>
void ForEachRoot(Visit visit) {
    auto scenes = Scenes::loaded();
    scenes.push_back(Scenes::persistent());
    for (const Ref<LoadedScene>& scene : scenes) {
        for (const Ref<SceneObject>& root : scene->roots()) visit(root);
    }
}

template <class Matches>
void CollectActive(const Ref<SceneObject>& object, Matches matches,
                   std::vector<Ref<SceneObject>>& found) {
    // An inactive object ends the walk here, so nothing below it is found even if it is switched
    // on itself.
    if (!object->activeSelf()) return;
    if (matches(*object)) found.push_back(object);
    for (int i = 0; i < object->childCount(); ++i) CollectActive(object->child(i), matches, found);
}

template <class Matches>
std::vector<Ref<SceneObject>> FindActive(Matches matches) {
    std::vector<Ref<SceneObject>> found;
    ForEachRoot([&](const Ref<SceneObject>& root) { CollectActive(root, matches, found); });
    return found;
}

}  // namespace

// Takes over the object's own settings but not its parent, children or components, which
// LifeCycle::Copy puts in place afterwards.
SceneObject::SceneObject(const SceneObject& other)
    : Object(other),
      Transform(other),
      name(other.name),
      tag(other.tag),
      layer_(other.layer_),
      activeSelf_(other.activeSelf_) {}

SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name) {
    return Place(std::shared_ptr<SceneObject>(new SceneObject(std::move(name))), {},
                 Scenes::homeOfNewObjects());
}

Ref<SceneObject> SceneObject::AddChild(std::string childName, Vec2 localPosition) {
    std::shared_ptr<SceneObject> child(new SceneObject(std::move(childName)));
    // The layer is inherited just once: a later SetLayer on the parent does not reach its
    // children.
    child->layer_ = layer_;
    child->SetLocalPosition(localPosition);
    return Place(std::move(child), this, {});
}

Ref<SceneObject> SceneObject::Place(std::shared_ptr<SceneObject> object,
                                    const Ref<SceneObject>& parent, const Ref<LoadedScene>& scene) {
    object->parent_ = parent;
    // A child keeps no scene of its own; scene() finds it through the root, so moving a root moves
    // the whole tree.
    object->scene_ = parent ? Ref<LoadedScene>() : scene;
    object->AttachTo(parent.Get(), false);
    object->siblings().push_back(object);
    // Even an object without components counts as assembled: it gives those below it their order.
    if (detail::IsAssembling()) LifeCycle::Refresh(*object);
    LifeCycle::ChildrenChanged(parent);
    return object;
}

std::shared_ptr<SceneObject> SceneObject::Detach() {
    // Keeps the object alive when its list lets go of it. The caller can put the result into
    // another list.
    auto self = Shared(this);
    // siblings() depends on parent_ and scene_, so the erasing comes before they are cleared. An
    // object with neither is in no list.
    if (parent_ || scene_) std::erase(siblings(), self);
    parent_ = nullptr;
    scene_ = nullptr;
    return self;
}

std::vector<std::shared_ptr<SceneObject>>& SceneObject::siblings() const {
    return parent_ ? parent_->children_ : scene_->roots_;
}

void SceneObject::InvalidateChildren() {
    for (const auto& component : components_) component->OnMoved();
    for (const auto& child : children_) child->Invalidate();
}

void SceneObject::InvalidateChildrenUnheard() {
    for (const auto& child : children_) child->InvalidateUnheard();
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) throw ArgumentError(fmt::format("There is no layer {}", layer));
    if (std::exchange(layer_, layer) != layer) LifeCycle::LayerChanged(*this);
}

bool SceneObject::activeInHierarchy() const {
    return activeSelf_ && (!parent_ || parent_->activeInHierarchy());
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(activeSelf_, active) == active) return;
    // The parent's components hear of the switch before this object's own hooks run.
    LifeCycle::ChildrenChanged(parent_);
    LifeCycle::Refresh(*this);
}

void SceneObject::Destroy() {
    // The mark takes effect at once, so components below get no further OnCreate or OnEnable
    // although the object lasts until RunDestruction.
    if (!std::exchange(doomed_, true)) LifeCycle::DestroyLater(this);
}

void SceneObject::DestroyAfter(float seconds) {
    if (seconds <= 0) return Destroy();
    CallAfter(this, seconds, [this] { Destroy(); });
}

void SceneObject::DestroyNow() {
    // A hook of a dying tree may call this again; the destruction under way already covers the
    // object.
    if (!ending_) LifeCycle::DestroyNow({this});
}

bool SceneObject::isDoomed() const {
    return doomed_ || (parent_ && parent_->isDoomed());
}

void SceneObject::KeepAcrossLoads() {
    if (ending_) return;
    // SetParent runs the hooks and leaves the object among the roots of its old scene. The move
    // from there to the persistent scene runs none.
    SetParent({});
    auto self = Detach();
    scene_ = Scenes::persistent();
    siblings().push_back(std::move(self));
}

Ref<LoadedScene> SceneObject::scene() const {
    return parent_ ? parent_->scene() : scene_;
}

void SceneObject::SetParent(const Ref<SceneObject>& parent, Keep keep) {
    // Copies, for the argument may be a reference to something that is about to change.
    const Ref<SceneObject> newParent = parent ? parent : Ref<SceneObject>();
    const Ref<SceneObject> oldParent = parent_;
    if (newParent == oldParent || ending_) return;
    // IsWithin counts the object itself, so it cannot become its own parent either.
    if (newParent && newParent->IsWithin(this)) {
        throw ArgumentError(fmt::format("\"{}\" cannot be put inside itself", path()));
    }

    // Read before Detach clears both links, so that an object without a new parent stays in the
    // scene it was in.
    const Ref<LoadedScene> home = scene();
    auto self = Detach();
    parent_ = newParent;
    if (!newParent) scene_ = home;
    siblings().push_back(self);
    AttachTo(newParent.Get(), keep == Keep::WorldPose);

    // The tree is complete by now, and a copy of the list is walked because a hook may add or
    // remove components.
    for (const auto& component : std::vector(components_)) {
        if (component->isAlive()) component->OnReparented(keep);
    }
    LifeCycle::ParentChanged(*this);
    LifeCycle::ChildrenChanged(oldParent);
    LifeCycle::ChildrenChanged(newParent);
    // The new parent may differ in being active: an active object moved below an inactive one is
    // disabled here.
    LifeCycle::Refresh(*this);
}

Ref<SceneObject> SceneObject::root() {
    return parent_ ? parent_->root() : this;
}

Ref<SceneObject> SceneObject::child(int index) const {
    if (index < 0 || index >= childCount()) {
        throw ArgumentError(fmt::format("\"{}\" has no child {}", path(), index));
    }
    return children_[index];
}

std::vector<Ref<SceneObject>> SceneObject::children() const {
    return {children_.begin(), children_.end()};
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    for (const auto& child : children_) {
        if (child->name == path) return child;
        if (path.starts_with(child->name + '/')) {
            // A failed search goes on with the next child. For "arm/hand" with two children named
            // "arm", the first without a hand, the rest "hand" is looked for in the first and then
            // found in the second.
            if (auto found = child->FindChild(path.substr(child->name.size() + 1))) return found;
        }
    }
    return {};
}

bool SceneObject::IsWithin(const Ref<SceneObject>& ancestor) const {
    return ancestor.Get() == this || (parent_ && parent_->IsWithin(ancestor));
}

std::string SceneObject::path() const {
    return parent_ ? parent_->path() + '/' + name : name;
}

int SceneObject::siblingIndex() const {
    const auto& all = siblings();
    return static_cast<int>(std::ranges::find(all, this, &std::shared_ptr<SceneObject>::get) -
                            all.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& all = siblings();
    // The upper bound is the last place, which is why SetAsLastSibling can pass the full count.
    index = std::clamp(index, 0, static_cast<int>(all.size()) - 1);
    if (index == siblingIndex()) return;
    const auto self = Shared(this);
    // The index means the place after removal. Moving A to 2 in A, B, C leaves B, C, and inserting
    // at 2 gives B, C, A.
    std::erase(all, self);
    all.insert(all.begin() + index, self);
    LifeCycle::ChildrenChanged(parent_);
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(siblings().size()));
}

void SceneObject::Attach(std::shared_ptr<Component> component, CopyFunction copy) {
    // Set before the refresh, which reads the object to decide whether the component can run.
    // Outside an assembly its hooks may run before Attach returns.
    component->sceneObject_ = this;
    component->copy_ = copy;
    components_.push_back(component);
    LifeCycle::Refresh(*component);
}

// Adds matches until found holds limit entries, counting those already there. The activity of the
// starting object is not tested, just that of children on the way down; on the way up, inactive
// plays no part.
void SceneObject::Collect(Reach reach, Inactive inactive, Test test, std::size_t limit,
                          Found& found) const {
    for (const auto& component : components_) {
        if (found.size() < limit && test(component.get())) found.push_back(component);
    }
    if (reach == Reach::Up && parent_ && found.size() < limit) {
        parent_->Collect(reach, inactive, test, limit, found);
    }
    if (reach != Reach::Down) return;
    for (const auto& child : children_) {
        if (found.size() == limit) return;
        if (child->activeSelf_ || inactive == Inactive::Include)
            child->Collect(reach, inactive, test, limit, found);
    }
}

// Searches in the same order as Collect but stops at the first match and builds no list.
Object* SceneObject::FindFirst(Reach reach, Inactive inactive, Test test) const {
    for (const auto& component : components_) {
        if (test(component.get())) return component.get();
    }
    if (reach == Reach::Up) return parent_ ? parent_->FindFirst(reach, inactive, test) : nullptr;
    if (reach != Reach::Down) return nullptr;
    for (const auto& child : children_) {
        if (!child->activeSelf_ && inactive != Inactive::Include) continue;
        if (Object* found = child->FindFirst(reach, inactive, test)) return found;
    }
    return nullptr;
}

SceneObject::Found SceneObject::All(Reach reach, Inactive inactive, Test test) const {
    Found found;
    Collect(reach, inactive, test, SIZE_MAX, found);
    return found;
}

SceneObject::Found SceneObject::Everywhere(Inactive inactive, Test test, std::size_t limit) {
    Found found;
    ForEachRoot([&](const Ref<SceneObject>& root) {
        // Collect does not test the object it starts from, so an inactive root is left out here.
        if (found.size() < limit && (root->activeSelf_ || inactive == Inactive::Include)) {
            root->Collect(Reach::Down, inactive, test, limit, found);
        }
    });
    return found;
}

Ref<SceneObject> SceneObject::Find(std::string_view name) {
    // Gathers every active match and takes the first, so among equal names the order of scenes and
    // hierarchy decides.
    const auto found = FindActive([&](const SceneObject& object) { return object.name == name; });
    return found.empty() ? Ref<SceneObject>() : found.front();
}
