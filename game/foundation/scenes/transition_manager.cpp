#include "game/foundation/scenes/transition_manager.h"

#include "game/foundation/layers.h"
#include "platform/render/graphics.h"
#include "platform/text/glyph_atlas.h"
#include "platform/ui/graphics/graphic.h"

namespace {

constexpr float sharpness = 200;
/// Lets a new scene settle before it is seen.
constexpr float coveredSeconds = 0.5f;
constexpr float openingDuration = 1.5f;
/// The longest that an opening curtain waits, shut, for what it hides to load.
constexpr double longestWaitForArt = 3;

/// A frame that showed the scene now would load what is still being loaded, and hold it up.
bool IsLoadingBehind() {
    return Graphics::leftArtOut() || GlyphAtlas::leftGlyphsOut();
}

}  // namespace

void TransitionManager::OnCreate() {
    instance = this;
    sheet_ = Get<Graphic>();
    sheet_->material.floats["_Sharpness"] = sharpness;
    if (!skipSmoothStart) {
        alpha_ = covered;
        active_ = true;
    }
    Show();
}

void TransitionManager::OnStart() {
    if (!skipSmoothStart && !callback_) opening_ = StartRoutine(OpenOnNewScene());
}

Routine TransitionManager::OpenOnNewScene() {
    co_await RealSeconds(coveredSeconds);
    Open(openingDuration, [] { onOpenedOnNewScene.Raise(); });
}

float TransitionManager::Close(float duration, std::function<void()> callback) {
    // Opening now would replace the callback, and the load that waits for it would be lost.
    if (callback) opening_.Stop();
    Move(false, duration, std::move(callback));
    onClosing.Raise();
    return duration;
}

float TransitionManager::Open(float duration, std::function<void()> callback) {
    Move(true, duration, std::move(callback));
    return duration;
}

void TransitionManager::Move(bool open, float duration, std::function<void()> callback) {
    active_ = true;
    isOpen_ = open;
    duration_ = duration;
    if (callback) callback_ = std::move(callback);
    if (duration <= 0) alpha_ = open ? clear : covered;
    waitingSince_.reset();
}

void TransitionManager::OnUpdate() {
    if (!active_) return;
    const bool arrived = isOpen_ ? alpha_ >= clear : alpha_ <= 0;
    if (arrived) {
        alpha_ = isOpen_ ? clear : covered;
        active_ = !isOpen_;
    } else {
        const float next = alpha_ + (isOpen_ ? clear : -clear) * Time::deltaTime() / duration_;
        // It stays shut while the art and glyphs that it hides are loaded beside the frames.
        if (isOpen_ && alpha_ <= 0 && next > 0 && IsLoadingBehind() &&
            Time::realTime() - waitingSince_.value_or(Time::realTime()) < longestWaitForArt) {
            if (!waitingSince_) waitingSince_ = Time::realTime();
            alpha_ = 0;
        } else {
            alpha_ = next;
        }
    }
    Show();
    if (arrived && callback_) std::exchange(callback_, nullptr)();
}

void TransitionManager::Show() {
    sheet_->SetEnabled(active_);
    SetAlpha(alpha_);
    // Shut, it hides the scene, whose art can load meanwhile without holding a frame up.
    if (Covers()) Graphics::HideBehind(CanvasOrder::curtain);
}

void TransitionManager::SetAlpha(float cutoff) {
    sheet_->material.floats["_Cutoff"] = cutoff;
}
