/*
 * Works out the pixels per UI unit for a screen, and refits the canvas when the options change.
 */
#include "platform/ui/canvas_scaler.h"

#include <algorithm>
#include <utility>

#include "platform/ui/canvas.h"

void CanvasScaler::SetOptions(const Options& options) {
    options_ = options;
    FitCanvas();
}

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
    Vec2 reference = glm::max(options_.referenceResolution, 1.f);
    const bool crossed = (screenSize.x < screenSize.y) != (reference.x < reference.y);
    if (options_.turnsWithScreen && crossed) std::swap(reference.x, reference.y);
    const Vec2 scale = screenSize / reference;
    switch (options_.match) {
        case Match::Width: return scale.x;
        case Match::Height: return scale.y;
        case Match::Expand: break;
    }
    // The smaller ratio keeps the whole reference in view: 1920 by 1440 against 1280 by 720 gives
    // 1.5, not 2.
    return std::min(scale.x, scale.y);
}

void CanvasScaler::FitCanvas() {
    if (const Ref<Canvas> canvas = Get<Canvas>()) canvas->Fit();
}
