/*
 * Answers a press on the sea or a ground with that surface's sound and a single burst of
 * particles, drawn on the map's flight layer so that nothing covers it.
 */
#include "game/flow/map/scenery/map_taps.h"

#include <array>

#include "game/content/audio/audio_clip_manager.h"
#include "game/flow/map/map_manager.h"
#include "game/flow/map/map_pictures.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/ui_particles.h"

namespace {

struct TapEffect {
    Sounds sound;
    const char* sprite;
    Color color, otherColor;
};

/// By TapLocation.
constexpr std::array<TapEffect, 4> effects{{
    {Sounds::Map_Taps_Grass, "map/things/leaf", Color::Rgb(0x3D8A5F), Color::Rgb(0xD5EE9A)},
    {Sounds::Map_Taps_Sand, "map/things/puff", Color::Rgb(0xD98A5C), Color::Rgb(0xFFF3DC)},
    {Sounds::Map_Taps_Snow, "basic/shapes/sparkle", Color::Rgb(0x8FB0DC), Color::white},
    {Sounds::Map_Taps_Water, "basic/shapes/circle", Color::Rgb(0xD9F3F2), Color::white},
}};

}  // namespace

void MapFX::OnCreate() {
    // Clear parts of a drawing don't count as hit, so a press beside the island's shape reaches
    // the sea below.
    Get<Image>()->alphaHitThreshold = 0.1f;
}

void MapFX::OnPointerDown(const PointerEvent& event) {
    const Ref<SceneObject>& layer = MapManager::instance->flightLayer;
    const auto point = layer->Get<UiRect>()->ScreenToLocal(event.position);
    if (!point) return;
    // The rows must keep the enum's order, with one for each value, since the index isn't checked.
    const TapEffect& effect = effects[static_cast<int>(location_)];
    AudioClipManager::Play(effect.sound);
    // All twelve start at once and fan out upwards. One going straight up at 240 stops after 0.4
    // seconds, so it is already falling when the shortest life ends. The object then removes
    // itself, and taps don't pile up.
    AddParticles(layer, "Tap Effect",
                 {.sprite = effect.sprite,
                  .loop = false,
                  .duration = 0.1f,
                  .rate = 0,
                  .burst = 12,
                  .lifetime = {0.45f, 0.7f},
                  .speed = {110, 240},
                  .direction = {40, 140},
                  .size = {9, 20},
                  .angle = {0, 360},
                  .spin = {-200, 200},
                  .colors = {effect.color, effect.otherColor},
                  .gravity = {0, -600},
                  .destroyWhenDone = true},
                 *point);
}
