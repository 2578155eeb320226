/*
 * Makes the map's small UI pieces: plain spots, pictures, particles, buttons and the tutorial's
 * hand. A spot has no size of its own; the hand and the particles each hang on one, so they can be
 * placed or hidden as a whole.
 */
#include "game/flow/map/map_pictures.h"

#include "game/foundation/effects/indication_helper.h"
#include "platform/tween/tween.h"
#include "platform/ui/graphics/ui_particles.h"
#include "platform/ui/widgets/widgets.h"

Ref<SceneObject> AddSpot(const Ref<SceneObject>& parent, std::string name, Vec2 position) {
    return AddRect(parent, std::move(name), Place::Center({}, position))->sceneObject();
}

Ref<Image> AddPicture(const Ref<SceneObject>& parent, std::string name, const Sprite& sprite,
                      Vec2 position) {
    // Pivot and size both come from the sprite, so drawings cut from one layout line up when they
    // share a position.
    return AddImage(
        parent, std::move(name),
        {.pivot = sprite.pivot(), .anchoredPosition = position, .sizeDelta = sprite.size()},
        {.sprite = sprite, .pickable = false});
}

Ref<SceneObject> AddPointingHand(const Ref<SceneObject>& parent, float height) {
    constexpr float bobHeight = 22, bobSeconds = 0.45f;
    const auto indicator = AddSpot(parent, "Touch Indicator");
    AddUiTapHint(indicator)->touchObject = parent;
    const auto hand = AddPicture(indicator, "Pointing Hand", "map/things/hand", {0, height});
    // It moves between height and 22 units above it: with a height of 50, from 50 to 72 and back
    // in 0.9 seconds.
    Tween::LocalMoveY(hand->sceneObject(), height + bobHeight, bobSeconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::forever, Tween::Loop::Yoyo);
    indicator->SetActive(false);
    return indicator;
}

Ref<UiParticles> AddParticles(const Ref<SceneObject>& parent, std::string name,
                              const ParticleSettings& settings, Vec2 position) {
    const auto particles = AddSpot(parent, std::move(name), position)->Add<UiParticles>(settings);
    particles->pickable = false;
    return particles;
}

Ref<Button> MakeMapButton(const Ref<SceneObject>& object, Vec2 size) {
    UiRect::Of(object)->SetSize(size);
    object->Add<HitArea>();
    const auto button = object->Add<Button>();
    button->silent = true;
    button->feedback = ControlFeedback::None();
    return button;
}

// The caller has to start them, since they don't play on enable. A sparkle of size 26 that lives
// one second grows from nothing to 26 in 0.3 seconds, then shrinks to about 5 before it goes.
ParticleSettings MapSparkles(Vec2 area) {
    return {
        .sprite = "basic/shapes/sparkle",
        .playOnEnable = false,
        .rate = 12,
        .shape = ParticleSettings::Shape::Ring,
        .shapeSize = area,
        .lifetime = {0.7f, 1.2f},
        .speed = {10, 36},
        .direction = 0,
        .size = 26,
        .colors = {Color::white, Color::Rgb(0xFFE08A), Theme::sunny},
        .sizeOverLife = {{0, 0}, {0.3f, 1}, {1, 0.2f}},
    };
}
