/*
 * Keeps the list of enabled renderers that cameras go through, and the facts that sort them: a
 * layer value and the enclosing group. The group is looked up when asked for and cached until a
 * shared version number or a new parent makes it stale.
 */
#include "platform/render/renderer.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/error.h"
#include "platform/core/static.h"
#include "platform/render/camera.h"
#include "platform/render/sorting_group.h"

namespace {

constexpr std::string_view defaultLayer = "Default";

Static<std::vector<std::string>> layers{[] { return std::vector{std::string(defaultLayer)}; }};
Static<std::vector<Ref<Renderer>>> renderers;
Static<int> groupVersion;

}  // namespace

void Renderer::SetSortingLayers(std::vector<std::string> names) {
    if (std::ranges::find(names, defaultLayer) == names.end()) {
        throw ArgumentError("\"Default\" must be among the sorting layers");
    }
    *layers = std::move(names);
}

const std::vector<Ref<Renderer>>& Renderer::all() {
    return *renderers;
}

void Renderer::SetSortingLayer(std::string_view name) {
    const auto layer = std::ranges::find(*layers, name);
    if (layer == layers->end())
        throw ArgumentError(fmt::format("There is no sorting layer \"{}\"", name));
    sortingLayer_ = name;
    // With the layers Back, Default and Front, these are -1, 0 and 1. The number is worked out
    // here and not again when the layers change, so name the layers first.
    sortingLayerValue_ = static_cast<int>(layer - std::ranges::find(*layers, defaultLayer));
}

const Ref<SortingGroup>& Renderer::sortingGroup() {
    if (groupVersion_ == *groupVersion) return group_;
    groupVersion_ = *groupVersion;
    // Finding no group is cached as well, so a renderer without one does not search its parents at
    // every call.
    group_ = nullptr;
    // A group looks only above its object, so that two on one object cannot hold each other.
    const bool isGroup = dynamic_cast<SortingGroup*>(this) != nullptr;
    const Ref<SceneObject>& start = isGroup ? sceneObject()->parent() : sceneObject();
    if (!start) return group_;
    for (const Ref<SortingGroup>& group : start->GetAllInParents<SortingGroup>()) {
        if (group->isActiveAndEnabled()) return group_ = group;
    }
    return group_;
}

void Renderer::ForgetGroups() {
    // Each cached version now differs from the shared one, so each renderer searches again when
    // next asked, without a walk through them all here.
    ++*groupVersion;
}

bool Renderer::IsSeenBy(const Camera& camera) const {
    const SceneObject& object = *sceneObject();
    return camera.cullingMask.Has(object.layer()) && camera.Sees(bounds(), object.position().z);
}

void Renderer::OnEnable() {
    place_ = renderers->size();
    renderers->push_back(this);
    // The shared version counts up from 0, so -1 matches none and forces a search.
    groupVersion_ = -1;
}

void Renderer::OnDisable() {
    // It is not listed if an override of OnEnable threw first.
    if (place_ >= renderers->size() || (*renderers)[place_].Get() != this) return;
    // The last renderer moves into the gap, so removal costs the same however long the list is.
    // Taking A out of A, B, C leaves C, B, and C must learn its new place 0.
    renderers->back()->place_ = place_;
    std::swap((*renderers)[place_], renderers->back());
    renderers->pop_back();
}

void Renderer::OnParentChanged() {
    groupVersion_ = -1;
}
