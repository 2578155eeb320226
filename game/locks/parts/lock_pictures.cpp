/*
 * Turns sprites into placed and nested UI objects. The helpers return the part that a caller goes
 * on to adjust or move, such as the bolt that carries a shackle.
 */
#include "game/locks/parts/lock_pictures.h"

#include "platform/tween/tween_animation.h"
#include "platform/ui/widgets/widgets.h"

Ref<Image> AddLockPicture(const UiParent& parent, std::string name, const Sprite& sprite,
                          Vec2 position, float scale) {
    // The scale changes the size of the rectangle, not the object's own scale, so children do not
    // inherit it.
    const Place place{
        .pivot = sprite.pivot(), .anchoredPosition = position, .sizeDelta = sprite.size() * scale};
    return AddImage(parent, std::move(name), place, {.sprite = sprite, .pickable = false});
}

Ref<SceneObject> AddLockPoint(const UiParent& parent, std::string name, Vec2 position) {
    return AddRect(parent, std::move(name), Place::Center({}, position))->sceneObject();
}

Ref<SceneObject> AddLockBolt(const UiParent& parent, float height, float top) {
    const auto bolt = AddLockPoint(parent, "Bolt", {0, height});
    // The offset is relative to the bolt: a height of 155 and a top of 278 give 123, and moving
    // the bolt takes the shackle along.
    AddLockPicture(bolt, "Shackle", "locks/bodies/shackle", {0, top - height})->pickable = true;
    return bolt;
}

Ref<SceneObject> AddLockEye(const UiParent& parent, Vec2 position, float scale) {
    const auto white = AddLockPicture(parent, "Eye", "verozeros/face/eye", position, scale);
    return AddLockPicture(white, "Pupil", "verozeros/face/pupil", {}, scale)->sceneObject();
}

Ref<Image> AddLockBackdrop(const UiParent& parent) {
    const auto backdrop = AddDimmer(parent, "Backdrop");
    backdrop->sceneObject()->Add<TweenAnimation>([](Ref<SceneObject> self) {
        return Tween::Fade(self->Get<Image>(), Theme::dimmer.a, 0.25f).From(0.f);
    });
    return backdrop;
}
