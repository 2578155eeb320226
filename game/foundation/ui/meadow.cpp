/*
 * Builds scenery from images at fixed places, and a troll whose rocking is an endless tween.
 */
#include "game/foundation/ui/meadow.h"

#include "platform/tween/tween_animation.h"

void AddMeadow(const UiParent& parent) {
    const auto add = [&](const char* name, const Place& place, Sprite sprite) {
        AddImage(parent, name, place, {.sprite = std::move(sprite)});
    };
    add("Sky", Place::Fill(), "forest/backdrop/sky");
    add("Sun", Place::TopRight({260, 260}, {60, 20}), "forest/backdrop/sun");
    add("Cloud", Place::TopLeft({300, 118}, {50, 150}), "forest/backdrop/cloud");
    add("Cloud", Place::TopRight({230, 91}, {250, 130}), "forest/backdrop/cloud");
    add("Hills", Place::BottomStrip(430), "download/hills");
    add("Fir", Place::At(Anchors::bottom, {170, 282}, {-540, 350}), "forest/plants/fir");
    add("Bush", Place::At(Anchors::bottom, {170, 101}, {560, 262}), "forest/plants/bush");
}

Ref<Image> AddWavingTroll(const UiParent& parent, const Place& place, Sprite face) {
    // The pivot is moved close to the lower edge, so the turn in Sway rocks him on his feet. Arms
    // and face are his children and turn with him.
    const auto troll =
        AddImage(parent, "Troll", place.Pivoted({0.5f, 0.05f}), {.sprite = "troll/parts/body"});
    AddImage(troll, "Arms", Place::Fill(), {.sprite = "troll/parts/arms-up"});
    AddImage(troll, "Face", Place::Fill(), {.sprite = std::move(face)});
    Sway(troll, 1.5f, 1.4f);
    return troll;
}

void Sway(const Ref<Image>& image, float degrees, float seconds) {
    // Starting at one extreme makes the swing even: with 1.5 degrees and 1.4 seconds it goes from
    // -1.5 to 1.5 in 1.4 seconds, and takes as long to return. Any angle set before is lost.
    image->sceneObject()->SetLocalAngle(-degrees);
    image->sceneObject()->Add<TweenAnimation>([=](Ref<SceneObject> self) {
        return Tween::LocalRotate(self, degrees, seconds)
            .SetEase(Ease::InOutSine)
            .SetLoops(Tween::forever, Tween::Loop::Yoyo);
    });
}
