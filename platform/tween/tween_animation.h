#pragma once

#include <functional>

#include "platform/scene/component.h"
#include "platform/tween/tween.h"

/// A tween that is part of a template, for others to pause, play and restart.
///
///     sign->Add<TweenAnimation>([](Ref<SceneObject> self) {
///         return Tween::LocalRotate(self, 5, 1).SetLoops(Tween::forever, Tween::Loop::Yoyo);
///     });
class TweenAnimation final : public Component {
public:
    static constexpr bool copyable = true;

    /// Called once, when the object first becomes active. It should capture no object, so that a
    /// copy animates itself.
    using Make = std::function<Tween(Ref<SceneObject> self)>;
    enum class Start { Playing, Paused };

    explicit TweenAnimation(Make make, Start start = Start::Playing)
        : make_(std::move(make)), paused_(start == Start::Paused) {}

    /// Goes on from where it was paused.
    void Play();
    void Pause();
    void Restart();

    /// Empty before the object has been active.
    const Tween& tween() const { return tween_; }

    TweenAnimation(const TweenAnimation& other)
        : Component(other), make_(other.make_), paused_(other.paused_) {}

private:
    void OnCreate() override;

    Make make_;
    bool paused_;
    Tween tween_;
};
