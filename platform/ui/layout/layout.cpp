#include "platform/ui/layout/layout.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/core/static.h"
#include "platform/ui/layout/layout_element.h"
#include "platform/ui/layout/layout_group.h"

namespace {

/// Rules that feed each other settle within a few rounds, unless they contradict each other.
constexpr int maxRounds = 4;

/// A rebuild that is under way. They nest when something that hears of a resize asks for one.
struct Rebuilding {
    explicit Rebuilding(Ref<SceneObject> root);
    ~Rebuilding();

    Ref<SceneObject> root;
    Rebuilding* outer;
    LayoutAxis axis = Across;
    /// A width has changed after the widths were settled.
    bool unsettled = false;
};

struct State {
    std::vector<Ref<SceneObject>> dirty;
    Rebuilding* rebuilding = nullptr;
};
Static<State> state;

Rebuilding::Rebuilding(Ref<SceneObject> root)
    : root(std::move(root)), outer(std::exchange(state->rebuilding, this)) {}

Rebuilding::~Rebuilding() {
    state->rebuilding = outer;
}

Ref<LayoutGroup> EnabledGroup(const Ref<SceneObject>& object) {
    Ref<LayoutGroup> group = object ? object->Get<LayoutGroup>() : Ref<LayoutGroup>();
    return group && group->isEnabled() ? group : Ref<LayoutGroup>();
}

}  // namespace

void LayoutController::MarkDirty() {
    Layout::MarkDirty(sceneObject());
}

void Layout::Rebuild(const Ref<SceneObject>& object) {
    std::erase(state->dirty, object);
    Rebuilding rebuilding(object);
    for (int round = 0; round < maxRounds; ++round) {
        for (const LayoutAxis axis : {Across, Down}) {
            rebuilding.axis = axis;
            Arrange(rebuilding.root, axis);
        }
        if (!std::exchange(rebuilding.unsettled, false)) break;
    }
}

void Layout::Arrange(const Ref<SceneObject>& object, LayoutAxis axis) {
    if (!object) return;
    // Fitters come first: a group arranges its children in the size that they give it.
    const auto controllers = object->GetAll<LayoutController>();
    for (const bool groups : {false, true}) {
        for (const Ref<LayoutController>& controller : controllers) {
            const bool isGroup = static_cast<bool>(controller.As<LayoutGroup>());
            if (controller && controller->isEnabled() && isGroup == groups)
                controller->Arrange(axis);
        }
    }
    if (!object) return;
    for (const Ref<SceneObject>& child : object->children()) {
        if (child && child->activeSelf()) Arrange(child, axis);
    }
}

LayoutSize Layout::Measure(const Ref<SceneObject>& object, LayoutAxis axis) {
    LayoutSize size;
    // A group's own image is only its backdrop.
    if (const Ref<LayoutGroup> group = EnabledGroup(object)) {
        size = group->Measure(axis);
    } else {
        for (const Ref<ILayoutSource>& source : object->GetAll<ILayoutSource>()) {
            if (source.As<Component>()->isEnabled()) size = source->Measure(axis);
        }
    }
    const Ref<LayoutElement> element = object->Get<LayoutElement>();
    if (element && element->isEnabled()) size = element->Override(size, axis);
    size.preferred = std::max(size.preferred, size.min);
    return size;
}

void Layout::MarkDirty(const Ref<SceneObject>& object) {
    if (!object) return;
    Ref<SceneObject> root = object;
    while (EnabledGroup(root->parent())) root = root->parent();
    if (!root->Get<LayoutController>()) return;
    if (std::ranges::find(state->dirty, root) == state->dirty.end()) state->dirty.push_back(root);
}

void Layout::NoteResized(const Ref<SceneObject>& object, bool widthChanged) {
    Rebuilding* rebuilding = state->rebuilding;
    if (!rebuilding || !object->IsWithin(rebuilding->root)) {
        MarkDirty(object);
    } else if (widthChanged && rebuilding->axis == Down) {
        rebuilding->unsettled = true;
    }
}

void Layout::RebuildDirty() {
    for (int round = 0; round < maxRounds && !state->dirty.empty(); ++round) {
        for (const Ref<SceneObject>& root : std::vector(state->dirty)) {
            // An inactive one is marked again when its controllers are enabled.
            if (root && root->activeInHierarchy()) {
                Rebuild(root);
            } else {
                std::erase(state->dirty, root);
            }
        }
    }
}
