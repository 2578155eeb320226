#pragma once

#include <functional>
#include <optional>

#include "platform/core/event.h"
#include "platform/scene/behaviour.h"

class Graphic;

/// The curtain between scenes. It drives the cut-off of the material of the graphic on its object:
/// 2 is clear, and 0 or less covers the screen. A scene begins covered, and opens by itself.
class TransitionManager final : public Behaviour {
public:
    static inline Ref<TransitionManager> instance;
    /// It begins to close.
    static inline Event<> onClosing;
    /// It has opened by itself on a new scene.
    static inline Event<> onOpenedOnNewScene;

    /// The scene begins with the curtain open, and introduces no Verozeros.
    bool skipSmoothStart = false;

    /// `duration` is the game time from clear to covered. The callback runs once, at the end;
    /// without one, an earlier one that has yet to run stays. Both return the duration.
    float Close(float duration, std::function<void()> callback = {});
    float Open(float duration, std::function<void()> callback = {});

    void SetAlpha(float cutoff);

    /// Whether its latest movement was to open.
    bool IsOpen() const { return isOpen_; }
    /// Whether it is moving or closed.
    bool IsActive() const { return active_; }
    /// Whether it has closed, and covers the screen.
    bool IsShut() const { return active_ && !isOpen_ && alpha_ <= 0; }
    /// Whether it covers the screen: shut, or waiting to open.
    bool Covers() const { return active_ && alpha_ <= 0; }

private:
    static constexpr float clear = 2;
    static constexpr float covered = -1;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    Routine OpenOnNewScene();
    void Move(bool open, float duration, std::function<void()> callback);
    void Show();

    Ref<Graphic> sheet_;
    RoutineHandle opening_;
    bool active_ = false;
    bool isOpen_ = false;
    float alpha_ = clear;
    float duration_ = 1;
    std::function<void()> callback_;
    /// Since when it has waited, shut, for what it hides to load.
    std::optional<double> waitingSince_;
};
