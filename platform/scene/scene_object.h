#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/ref.h"
#include "platform/scene/transform.h"

class Component;
class LoadedScene;

namespace detail {
class LifeCycle;
}

/// Whether a search also looks at objects that are switched off.
enum class Inactive { Skip, Include };

/// A node of a scene's tree. It owns its children and its components, and nobody else does.
///
/// Look-ups take a class or an interface, go depth first in hierarchy order, begin with the object
/// itself whether or not it is active, and give an empty Ref when nothing matches. Lists are
/// snapshots, so it is safe to destroy or move objects while walking one.
class SceneObject final : public Object, public Transform {
public:
    /// A new root object of the scene being assembled, or else of the active scene.
    static Ref<SceneObject> Create(std::string name);
    /// A new last child, on the same layer.
    Ref<SceneObject> AddChild(std::string name, Vec2 localPosition = {});

    ~SceneObject() override;

    std::string name;
    std::string tag;

    int layer() const { return layer_; }
    /// From 0 to 31, as a number or an enumerator. Children keep theirs.
    void SetLayer(int layer);
    template <class Enum>
        requires std::is_enum_v<Enum>
    void SetLayer(Enum layer) {
        SetLayer(static_cast<int>(layer));
    }

    // Life

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    /// Destroys it, with all below it, at the end of the frame. Until then it is still there, but
    /// nothing in it is created, enabled or started any more.
    void Destroy();
    void DestroyAfter(float seconds);
    /// Destroys it before returning. The memory lasts until the frame's end.
    void DestroyNow();
    /// Whether it or an ancestor is waiting for its destruction.
    bool isDoomed() const;

    /// Makes this a root object that survives scene loads.
    void KeepAcrossLoads();
    Ref<LoadedScene> scene() const;

    // Hierarchy

    enum class Keep { WorldPose, LocalPose };

    const Ref<SceneObject>& parent() const { return parent_; }
    /// Becomes the parent's last child; with no parent, a root of its scene.
    void SetParent(const Ref<SceneObject>& parent, Keep keep = Keep::WorldPose);
    Ref<SceneObject> root();

    int childCount() const { return static_cast<int>(children_.size()); }
    /// Throws ArgumentError when there is no such child.
    Ref<SceneObject> child(int index) const;
    std::vector<Ref<SceneObject>> children() const;
    /// A child by name, or a deeper one by a path such as "Pawn/Eyes"; active or not.
    Ref<SceneObject> FindChild(std::string_view path) const;
    /// True for the object itself too.
    bool IsWithin(const Ref<SceneObject>& ancestor) const;
    /// The names from its root down, joined by "/".
    std::string path() const;

    int siblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Components

    /// Outside assembly, and on an active object, its OnCreate and OnEnable run before this
    /// returns.
    template <class T, class... Args>
    Ref<T> Add(Args&&... args) {
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        CopyFunction copy = nullptr;
        if constexpr (T::copyable) {
            copy = [](const Component& original) -> std::shared_ptr<Component> {
                return std::make_shared<T>(static_cast<const T&>(original));
            };
        }
        Attach(component, copy);
        return component;
    }

    template <class T>
    Ref<T> Get() const {
        return FirstOf<T>(Reach::Self, Inactive::Include);
    }
    template <class T>
    Ref<T> GetOrAdd() {
        Ref<T> component = Get<T>();
        return component ? component : Add<T>();
    }
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        return FirstOf<T>(Reach::Down, inactive);
    }
    /// From the object itself upwards, active or not.
    template <class T>
    Ref<T> GetInParents() const {
        return FirstOf<T>(Reach::Up, Inactive::Include);
    }

    template <class T>
    std::vector<Ref<T>> GetAll() const {
        return Cast<T>(All(Reach::Self, Inactive::Include, Is<T>));
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        return Cast<T>(All(Reach::Down, inactive, Is<T>));
    }
    template <class T>
    std::vector<Ref<T>> GetAllInParents() const {
        return Cast<T>(All(Reach::Up, Inactive::Include, Is<T>));
    }

    /// Sends a message, named by a method of an interface, to every component that has it on this
    /// object and its active descendants, disabled components included. Messages may nest.
    ///
    ///     root->Broadcast(&IOnPathPointReachedReceiver::OnPathPointReached, index);
    template <class Receiver, class... Parameters, class... Args>
    void Broadcast(void (Receiver::*message)(Parameters...), const Args&... args) const {
        for (const Ref<Receiver>& receiver : GetAllInChildren<Receiver>()) {
            if (receiver) (receiver.Get()->*message)(args...);
        }
    }

    // Searches through all loaded scenes and the objects kept across loads. They walk every object.

    /// The first active object of that name.
    static Ref<SceneObject> Find(std::string_view name);
    template <class T>
    static Ref<T> FindAny(Inactive inactive = Inactive::Skip) {
        const auto all = Everywhere(inactive, Is<T>, 1);
        return all.empty() ? Ref<T>() : all.front().template As<T>();
    }
    template <class T>
    static std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
        return Cast<T>(Everywhere(inactive, Is<T>, SIZE_MAX));
    }

private:
    friend class Template;
    friend class detail::LifeCycle;

    enum class Reach { Self, Down, Up };
    using Test = bool (*)(const Object*);
    using CopyFunction = std::shared_ptr<Component> (*)(const Component&);
    using Found = std::vector<Ref<Object>>;

    explicit SceneObject(std::string name) : name(std::move(name)) {}
    /// Copies the object alone, without children or components.
    SceneObject(const SceneObject& other);

    /// A class that nothing can derive from is told by its type alone, without a walk through
    /// the bases of every component that is looked at.
    template <class T>
    static bool Is(const Object* component) {
        if constexpr (std::is_final_v<T>) {
            return typeid(*component) == typeid(T);
        } else {
            return dynamic_cast<const T*>(component) != nullptr;
        }
    }
    template <class T>
    static std::vector<Ref<T>> Cast(const Found& found) {
        std::vector<Ref<T>> cast;
        cast.reserve(found.size());
        for (const Ref<Object>& component : found) cast.push_back(component.As<T>());
        return cast;
    }

    static Ref<SceneObject> Place(std::shared_ptr<SceneObject> object,
                                  const Ref<SceneObject>& parent, const Ref<LoadedScene>& scene);
    std::shared_ptr<SceneObject> Detach();
    void Attach(std::shared_ptr<Component> component, CopyFunction copy);
    /// A component of a class is looked up without a list of what was found, and one of a class,
    /// rather than of an interface, without a second test.
    template <class T>
    Ref<T> FirstOf(Reach reach, Inactive inactive) const {
        Object* found = FindFirst(reach, inactive, Is<T>);
        if (!found || !found->isAlive()) return {};
        if constexpr (std::derived_from<T, Object>) {
            return Ref<T>(static_cast<T*>(found));
        } else {
            return Ref<Object>(found).template As<T>();
        }
    }
    /// The first that Collect would find.
    Object* FindFirst(Reach reach, Inactive inactive, Test test) const;
    Found All(Reach reach, Inactive inactive, Test test) const;
    void Collect(Reach reach, Inactive inactive, Test test, std::size_t limit, Found& found) const;
    static Found Everywhere(Inactive inactive, Test test, std::size_t limit);
    std::vector<std::shared_ptr<SceneObject>>& siblings() const;
    void InvalidateChildren() override;
    void InvalidateChildrenUnheard() override;

    Ref<SceneObject> parent_;
    Ref<LoadedScene> scene_;  // Of a root only.
    std::vector<std::shared_ptr<SceneObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool doomed_ = false;
    bool ending_ = false;
};
