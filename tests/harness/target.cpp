/*
 * Turns a name, an object or a point into a place on the screen, and tells what a finger there
 * would meet. Names are looked up afresh at each use, so a target may be made before its object
 * exists. ScreenPoint finds the place, and ReachablePoint adds the checks on the screen's edge and
 * on what lies on top.
 */
#include "tests/harness/target.h"

#include <cstdio>

#include <fmt/format.h>

#include "platform/input/touches.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer/pointer_listeners.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_rect.h"

namespace {

// Depth first, a parent before its children. An inactive object hides everything below it.
Ref<SceneObject> FindBelow(const std::vector<Ref<SceneObject>>& objects, std::string_view name) {
    for (const Ref<SceneObject>& object : objects) {
        if (!object->activeSelf()) continue;
        // The short test spares building most paths. The added slashes make whole names match:
        // "Dialog/Close" fits "Root/Dialog/Close" but not "Root/MyDialog/Close".
        if (name.ends_with(object->name) &&
            ('/' + object->path()).ends_with(fmt::format("/{}", name))) {
            return object;
        }
        if (auto found = FindBelow(object->children(), name)) return found;
    }
    return {};
}

Vec2 ScreenPointOf(const Ref<SceneObject>& object) {
    if (const std::optional<Vec2> point = Ui::ScreenPointOf(object)) return *point;
    return Vec2(Camera::main()->WorldToScreen(object->position()));
}

// What a finger at this point would touch.
Ref<SceneObject> TouchedAt(Vec2 point) {
    const Ref<SceneObject> element = Ui::Pick(point);
    return element ? element : Touches::Pick(point);
}

}  // namespace

Target Target::Parse(const std::string& text) {
    float x = 0, y = 0;
    char extra = 0;
    // The last %c catches anything left over: "0.5,0.25" reads two values and is a point, while
    // "0.5,0.25x" reads three and is a name.
    return std::sscanf(text.c_str(), "%f,%f%c", &x, &y, &extra) == 2 ? Target(x, y) : Target(text);
}

Target Target::AtScreenPoint(Vec2 point) {
    // Screen points count from the bottom and targets from the top: 600 on a screen 800 high
    // becomes 1 - 0.75 = 0.25.
    return {point.x / Screen::width(), 1 - point.y / Screen::height()};
}

Target Target::AtWorldPoint(Vec2 point) {
    return AtScreenPoint(Vec2(Camera::main()->WorldToScreen(Vec3(point, 0))));
}

Ref<SceneObject> Target::Find(std::string_view name) {
    auto scenes = Scenes::loaded();
    // Coming last, the persistent scene gives way to a loaded one with the same name in it.
    scenes.push_back(Scenes::persistent());
    for (const Ref<LoadedScene>& scene : scenes) {
        if (auto found = FindBelow(scene->roots(), name)) return found;
    }
    return {};
}

Ref<SceneObject> Target::object() const {
    const auto* name = std::get_if<std::string>(&place_);
    if (!name) return std::get<Ref<SceneObject>>(place_);
    const Ref<SceneObject> found = Find(*name);
    if (!found) throw Error(fmt::format("There is no active object \"{}\"", *name));
    return found;
}

Vec2 Target::ScreenPoint() const {
    const auto* share = std::get_if<Vec2>(&place_);
    return share ? Vec2(share->x, 1 - share->y) * Screen::size() : ScreenPointOf(object());
}

Vec2 Target::ReachablePoint() const {
    const Vec2 point = ScreenPoint();
    const bool isPoint = std::holds_alternative<Vec2>(place_);
    const std::string name = isPoint ? "The point" : fmt::format("\"{}\"", object()->path());
    if (!Rect{{}, Screen::size()}.Contains(point)) throw Error(name + " is off the screen");
    // A bare point has nothing that could be covered, so being on the screen is enough.
    if (isPoint) return point;

    const Ref<SceneObject> touched = TouchedAt(point);
    if (!touched) throw Error(name + " takes no touch");
    // A panel behind a control holds it too, but does not pass a touch on to it.
    const bool holdsIt = object()->IsWithin(touched) && !object()->Get<IPressListener>();
    // Touching a part of the object will do, as will touching something that holds it, such as the
    // button round a label, unless the object listens for presses itself.
    if (!touched->IsWithin(object()) && !holdsIt) {
        throw Error(fmt::format("{} is covered by \"{}\"", name, touched->path()));
    }
    return point;
}

// A name that fits no active object counts as unreachable too, but exceptions other than Error
// pass through.
bool Target::IsReachable() const {
    try {
        ReachablePoint();
        return true;
    } catch (const Error&) {
        return false;
    }
}

Rect Target::ScreenRect() const {
    const Ref<SceneObject> found = object();
    const Ref<UiRect> rect = found->Get<UiRect>();
    if (!rect || !Canvas::Of(found))
        throw Error(fmt::format("\"{}\" is on no canvas", found->path()));
    const Rect local = rect->rect();
    // All four corners are taken, since a turned or tilted rectangle may have its extremes at any
    // of them.
    Rect seen = Rect::FromCenter(rect->LocalToScreen(local.min), {});
    for (const Vec2 corner :
         {local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)})
        seen = seen.Including(rect->LocalToScreen(corner));
    return seen;
}

Ref<SceneObject> Target::Touched() const {
    return TouchedAt(ScreenPoint());
}
