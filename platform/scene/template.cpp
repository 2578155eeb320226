/*
 * Builds object trees from a function and copies live ones, with the hooks held back until the
 * tree is complete. Both forms of Instantiate go through Grow, which does its work inside
 * Assemble. Prototype grows one tree under an inactive root and keeps it in the recipe, which
 * copies of a Template share.
 */
#include "platform/scene/template.h"

#include "platform/scene/life_cycle.h"
#include "platform/scene/scenes.h"

using detail::LifeCycle;

namespace {

constexpr const char* instanceSuffix = "(Clone)";

Ref<SceneObject> Grow(const std::string& name, const Ref<SceneObject>& parent,
                      const Template::Build& build) {
    Ref<SceneObject> root;
    Assemble([&] {
        root = parent ? parent->AddChild(name) : SceneObject::Create(name);
        try {
            build(root);
        } catch (...) {
            // A half-built tree is removed before the error goes on to the caller.
            root->DestroyNow();
            throw;
        }
        // Added after build, which sees "Firefly", and before the hooks, which see
        // "Firefly(Clone)".
        root->name += instanceSuffix;
    });
    return root;
}

}  // namespace

struct Template::Recipe {
    std::string name;
    Build build;
    Ref<SceneObject> prototype;
};

Template::Template(std::string name, Build build)
    : recipe_(std::make_shared<Recipe>(Recipe{std::move(name), std::move(build), {}})) {}

const Template::Recipe& Template::recipe() const {
    if (!recipe_) throw InvalidOperationError("The template is empty");
    return *recipe_;
}

const std::string& Template::name() const {
    return recipe().name;
}

Ref<SceneObject> Template::Instantiate(const Ref<SceneObject>& parent) const {
    return Grow(name(), parent, recipe().build);
}

Ref<SceneObject> Template::Instantiate(Vec3 position, float angle,
                                       const Ref<SceneObject>& parent) const {
    return Grow(name(), parent, [&](Ref<SceneObject> root) {
        recipe().build(root);
        // Set after the build function, so this pose replaces whatever that gave the root, and
        // before any hook.
        root->SetPosition(position);
        root->SetAngle(angle);
    });
}

Ref<SceneObject> Template::Prototype() const {
    if (!recipe().prototype) {
        const auto shelf =
            SceneObject::Place(std::shared_ptr<SceneObject>(new SceneObject("Prototype")), {},
                               Scenes::homeOfPrototypes());
        // Must happen before Instantiate: below an inactive object the hooks do not run.
        shelf->SetActive(false);
        recipe_->prototype = Instantiate(shelf);
        // Takes off the suffix that Grow added.
        recipe_->prototype->name = name();
    }
    return recipe_->prototype;
}

void Assemble(const std::function<void()>& build) {
    LifeCycle::Assemble(build);
}

Ref<SceneObject> Clone(const Ref<SceneObject>& original, const Ref<SceneObject>& parent) {
    Ref<SceneObject> copy;
    Assemble([&] {
        copy = LifeCycle::Copy(*original, parent, Scenes::active());
        copy->name += instanceSuffix;
        LifeCycle::ParentChanged(*copy);
    });
    return copy;
}
