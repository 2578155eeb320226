#pragma once

#include "platform/ui/ui_rect.h"

/// Makes the canvas on its object measure in units of a reference screen instead of in pixels.
///
/// By default the canvas is at least 1280 by 720 and grows along one axis to the screen's shape:
/// 1280 by 960 at 4:3, 1680 by 720 at 21:9. Whatever fits the reference thus fits every screen.
class CanvasScaler final : public detail::WithUiRect<Component> {
public:
    static constexpr bool copyable = true;

    enum class Match { Expand, Width, Height };

    struct Options {
        Vec2 referenceResolution{1280, 720};
        Match match = Match::Expand;
        /// On an upright screen the reference stands upright too.
        bool turnsWithScreen = false;
    };

    CanvasScaler() = default;
    explicit CanvasScaler(const Options& options) : options_(options) {}

    Vec2 referenceResolution() const { return options_.referenceResolution; }
    const Options& options() const { return options_; }
    void SetOptions(const Options& options);

    /// Pixels to a UI unit on a screen of this size.
    float ScaleFor(Vec2 screenSize) const;

private:
    void OnCreate() override { FitCanvas(); }
    void FitCanvas();

    Options options_;
};
