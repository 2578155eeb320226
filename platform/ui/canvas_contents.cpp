/*
 * Flattens the hierarchy below a canvas into scopes, the objects that alter what lies below them,
 * and steps, the draws and mask changes in order. Draw, Pick and IsEmpty all go through Gather,
 * which rebuilds both lists once the shared version has moved on. Draw turns the scopes into
 * effects and then runs the steps; Pick takes the steps backwards and climbs the scopes from each
 * hit. Alpha, tint, squash and clip are worked out at each draw, so changing them needs no
 * Invalidate().
 */
#include "platform/ui/canvas_contents.h"

#include <algorithm>
#include <optional>
#include <ranges>

#include "platform/core/static.h"
#include "platform/render/draw_list.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/controls/control.h"
#include "platform/ui/graphics/graphic.h"
#include "platform/ui/graphics/mask.h"

namespace detail {
namespace {

// Starts at 1 while a list starts at version 0, so a new canvas gathers on its first use.
Static<std::uint64_t> structureVersion{[] { return std::uint64_t{1}; }};

// A component that is switched off counts as absent. The answer is baked into the gathered lists,
// so switching one has to be followed by Invalidate().
template <class T>
Ref<T> Running(const SceneObject& object) {
    Ref<T> component = object.Get<T>();
    return component && component->isActiveAndEnabled() ? component : Ref<T>();
}

/// Whether it is drawn in its own right: not as a part of another canvas, nor hidden with one.
bool DrawsItself(const Canvas& canvas) {
    // The chain includes the canvas itself, so a size of 1 means that it is outermost. One
    // disabled canvas above hides even a canvas that overrides the sorting.
    const auto chain = canvas.sceneObject()->GetAllInParents<Canvas>();
    return (chain.size() == 1 || canvas.overridesSorting()) &&
           std::ranges::all_of(chain, [](const auto& link) { return link->isActiveAndEnabled(); });
}

/// What the scopes round a graphic do to it in this frame.
struct Effect {
    float alpha = 1;
    Color tint;
    /// The squash of pressed controls, in world space.
    std::optional<Mat4> squash;
    /// Nothing outside these world bounds shows.
    std::optional<Rect> clip;

    // A group at 0.5 within another at 0.5 gives 0.25, or 0.5 if it ignores its parents. Only
    // alpha is cut loose that way; tint, squash and clip from further out still hold.
    void Add(const CanvasGroup& group) {
        alpha = group.alpha() * (group.ignoresParentGroups ? 1 : alpha);
    }

    void Add(const Control& control) {
        tint = tint * control.drawnTint();
        const float scale = control.drawnScale();
        if (scale == 1) return;
        const Vec3 middle =
            control.sceneObject()->TransformPoint(Vec3(control.uiRect()->rect().center(), 0));
        // Scales about the control's middle: a point p goes to p * scale + middle * (1 - scale).
        // At 0.93 with the middle at x = 100, 100 stays and 200 goes to 193. Replacing the last
        // column also puts its w back to 1, which Mat4(scale) had set to the scale.
        Mat4 aboutMiddle(scale);
        aboutMiddle[3] = Vec4(middle * (1 - scale), 1);
        // The outer squash stands on the left, so the inner one applies first, while each middle
        // is still where the unsquashed objects have it.
        squash = squash.value_or(Mat4(1)) * aboutMiddle;
    }

    Mat4 ToWorld(const Component& component) const {
        const Mat4& toWorld = component.sceneObject()->localToWorld();
        return squash ? *squash * toWorld : toWorld;
    }

    void Draw(Graphic& graphic, DrawList& list) const {
        // What is clear for now is drawn all the same where nobody sees it, so that its art is
        // there once it shows.
        if (alpha * graphic.alpha() <= 0 && !list.isHidden()) return;
        if (clip && !graphic.MayShowWithin(*clip)) return;
        graphic.Draw(list, ToWorld(graphic), tint.WithAlpha(tint.a * alpha));
    }

    // The graphic's mesh and texture give the mask its shape. Without a graphic, or with an empty
    // mesh, the mask's whole rectangle is used.
    void BeginMask(const Mask& mask, const Ref<Graphic>& shape, DrawList& list) const {
        if (shape && !shape->mesh().indices.empty()) {
            list.PushMask(shape->mesh(), ToWorld(mask), shape->texture());
            return;
        }
        Mesh rectangle;
        rectangle.AddQuad(mask.uiRect()->rect(), {});
        list.PushMask(rectangle, ToWorld(mask), nullptr);
    }
};

}  // namespace

void CanvasContents::Invalidate() {
    ++*structureVersion;
}

// An object with neither a group nor a control adds nothing and passes the outer index on. A scope
// is always appended after its outer one, which Draw relies on.
int CanvasContents::Gathered::AddScope(const SceneObject& object, int outer) {
    Scope scope{outer, Running<CanvasGroup>(object), Running<Control>(object), {}};
    if (!scope.group && !scope.control) return outer;
    scopes.push_back(std::move(scope));
    return static_cast<int>(scopes.size()) - 1;
}

// Groups and controls above a canvas still affect it, but masks above it are left out. The
// recursion runs before AddScope, so the topmost ancestor comes first.
int CanvasContents::Gathered::AddScopesOfAncestors(const SceneObject& object) {
    if (!object.parent()) return none;
    return AddScope(*object.parent(), AddScopesOfAncestors(*object.parent()));
}

// The object's own group and control cover its graphic, but its mask opens a further scope only
// after that graphic, so the shape is not cut by itself. A masked graphic with one plain child
// graphic gives DrawShape, BeginMask, Draw, EndMask.
void CanvasContents::Gathered::Add(const SceneObject& object, int scope) {
    scope = AddScope(object, scope);
    const Ref<Mask> mask = Running<Mask>(object);
    const Ref<Graphic> graphic = Running<Graphic>(object);
    if (graphic) steps.push_back({mask ? Step::Kind::DrawShape : Step::Kind::Draw, scope, graphic});
    if (mask) {
        scopes.push_back({.outer = scope, .mask = mask});
        scope = static_cast<int>(scopes.size()) - 1;
        steps.push_back({Step::Kind::BeginMask, scope, graphic});
    }
    for (const Ref<SceneObject>& child : object.children()) {
        if (!child->activeSelf()) continue;
        const Ref<Canvas> nested = child->Get<Canvas>();
        // A disabled nested canvas hides its whole branch, and one that overrides the sorting
        // gathers that branch for itself.
        if (!nested || (nested->isEnabled() && !nested->overridesSorting())) Add(*child, scope);
    }
    if (mask) steps.push_back({Step::Kind::EndMask, scope, {}});
}

const CanvasContents::Gathered& CanvasContents::Gather(const Canvas& canvas) const {
    if (gathered_.version == *structureVersion) return gathered_;
    gathered_.version = *structureVersion;
    gathered_.scopes.clear();
    gathered_.steps.clear();
    const SceneObject& object = *canvas.sceneObject();
    // A canvas that is not drawn in its own right keeps empty lists, which makes IsEmpty true for
    // it.
    if (DrawsItself(canvas)) gathered_.Add(object, gathered_.AddScopesOfAncestors(object));
    return gathered_;
}

bool CanvasContents::IsEmpty(const Canvas& canvas) const {
    return Gather(canvas).steps.empty();
}

void CanvasContents::Draw(const Canvas& canvas, DrawList& list) const {
    const Gathered& gathered = Gather(canvas);

    // A scope's effect is at its index plus one, after that of no scope.
    std::vector<Effect> effects(1);
    for (const Scope& scope : gathered.scopes) {
        // An outer index of none is -1 and lands on entry 0, the effect of no scope. Scope 0 is
        // then stored at entry 1, and so on.
        Effect effect = effects[scope.outer + 1];
        if (scope.group) effect.Add(*scope.group);
        if (scope.control) effect.Add(*scope.control);
        // Replaces the bounds of an outer mask instead of narrowing them. They only spare draws;
        // the cutting is left to the pushed masks.
        if (scope.mask) effect.clip = scope.mask->uiRect()->worldBounds();
        effects.push_back(effect);
    }

    for (const Step& step : gathered.steps) {
        const Effect& effect = effects[step.scope + 1];
        switch (step.kind) {
            case Step::Kind::Draw: effect.Draw(*step.graphic, list); break;
            case Step::Kind::DrawShape:
                if (step.graphic->Get<Mask>()->showsGraphic) effect.Draw(*step.graphic, list);
                break;
            case Step::Kind::BeginMask:
                effect.BeginMask(*gathered.scopes[step.scope].mask, step.graphic, list);
                break;
            case Step::Kind::EndMask: list.PopMask(); break;
        }
    }
}

Ref<SceneObject> CanvasContents::Pick(const Canvas& canvas, Vec2 screenPoint) const {
    const Ref<Camera> camera = canvas.camera();
    // What is drawn last lies on top, so the first hit from the end wins. A mask's shape can be
    // picked even while showsGraphic is false.
    for (const Step& step : std::views::reverse(Gather(canvas).steps)) {
        if (step.kind != Step::Kind::Draw && step.kind != Step::Kind::DrawShape) continue;
        const Graphic& graphic = *step.graphic;
        if (!graphic.pickable) continue;
        const std::optional<Vec2> point = graphic.uiRect()->ScreenToLocal(screenPoint, camera);
        if (point && graphic.IsHitAt(*point) && Reaches(step.scope, screenPoint, camera)) {
            return graphic.sceneObject();
        }
    }
    return {};
}

// Reads gathered_ directly, so Gather must have run first, as it has in Pick. Past a group that
// ignores its parents, further groups are skipped but masks still count. A mask is tested by its
// rectangle, whatever its shape.
bool CanvasContents::Reaches(int index, Vec2 screenPoint, const Ref<Camera>& camera) const {
    bool heedsGroups = true;
    for (; index != none; index = gathered_.scopes[index].outer) {
        const Scope& scope = gathered_.scopes[index];
        if (scope.group && heedsGroups) {
            if (!scope.group->blocksTouches) return false;
            heedsGroups = !scope.group->ignoresParentGroups;
        }
        if (scope.mask) {
            const UiRect& window = *scope.mask->uiRect();
            const std::optional<Vec2> point = window.ScreenToLocal(screenPoint, camera);
            if (!point || !window.rect().Contains(*point)) return false;
        }
    }
    return true;
}

}  // namespace detail
