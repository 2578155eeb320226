/*
 * Shifts each enabled layer along with the main camera, remembering the shift so that the next
 * call can take it off again.
 */
#include "platform/render/parallax.h"

#include <vector>

#include "platform/core/static.h"
#include "platform/render/camera.h"

namespace {
Static<std::vector<Ref<Parallax>>> layers;
}

void Parallax::OnEnable() {
    layers->push_back(this);
}
void Parallax::OnDisable() {
    std::erase(*layers, Ref<Parallax>(this));
}

void Parallax::PlaceAll() {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    const Vec2 eye = camera->sceneObject()->position2D();
    for (const Ref<Parallax>& layer : *layers) {
        // Taking off the last shift gives the layer's own place, so other code may move the object
        // between calls.
        const Vec2 home = layer->sceneObject()->position2D() - layer->shift_;
        Vec2 shift = (eye - layer->origin) * layer->follow;
        if (const float width = layer->repeatWidth; width > 0) {
            // With a width of 10 and the camera 12 to the right of the shifted layer, 1.2 rounds
            // to 1: it skips 10 and lies 2 away.
            shift.x += width * std::round((eye.x - home.x - shift.x) / width);
        }
        if (shift == layer->shift_) continue;
        layer->sceneObject()->SetPosition(home + shift);
        layer->shift_ = shift;
    }
}
