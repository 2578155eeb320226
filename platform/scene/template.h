#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/scene/scene_object.h"

/// A recipe for an object tree: a function that fills a fresh root with children and components
/// and wires them up. No hook runs until the whole tree stands. Cheap to copy; may be empty.
///
///     void BuildFirefly(Ref<SceneObject> root) {
///         root->Add<Firefly>()->glow = root->AddChild("Glow")->Add<SpriteRenderer>("fx/glow");
///     }
///     Resources::AddTemplate("Prefabs/Firefly", BuildFirefly);
///
/// A scene or another template that holds one as a fixed part just calls the function on a child.
class Template {
public:
    using Build = std::function<void(Ref<SceneObject> root)>;

    Template() = default;
    Template(std::string name, Build build);

    explicit operator bool() const { return recipe_ != nullptr; }
    const std::string& name() const;

    /// A new tree named "<name>(Clone)", whose creation and enable hooks have run on return.
    /// An empty template throws InvalidOperationError.
    Ref<SceneObject> Instantiate(const Ref<SceneObject>& parent = {}) const;
    /// The same at a world position, turned by `angle`, which the hooks already see.
    Ref<SceneObject> Instantiate(Vec3 position, float angle = 0,
                                 const Ref<SceneObject>& parent = {}) const;

    /// A tree to read fields from. It is built once, lies in no scene, and its hooks never run.
    Ref<SceneObject> Prototype() const;

    bool operator==(const Template&) const = default;

private:
    struct Recipe;
    const Recipe& recipe() const;

    std::shared_ptr<Recipe> recipe_;
};

/// Holds back all hooks while `build` makes or changes objects, and runs them when it is done.
/// For whatever needs its fields set before its OnCreate. Calls may nest.
void Assemble(const std::function<void()>& build);

/// Copies a live subtree, with its local pose, as "<name>(Clone)". References and wired events
/// within it point into the copy. Throws InvalidOperationError for a component that is not
/// `copyable`.
Ref<SceneObject> Clone(const Ref<SceneObject>& original, const Ref<SceneObject>& parent = {});
