#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/async/wait.h"
#include "platform/core/ref.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_options.h"

class Curve;
class SceneObject;
class TweenSequence;

namespace detail {
class Playback;
}

/// A change that plays out over time.
///
///     Tween::Scale(card, 1.2f, 0.3f).SetEase(Ease::OutBack).OnComplete([this] { Flip(); });
///     co_await Tween::Fade(glow, 0, fadeSeconds);
///
/// A Tween is a handle: dropping it stops nothing, and one that is empty or whose tween has ended
/// ignores every call. A tween plays from the moment it is made, after each frame's updates, and
/// reads its start value when it starts, after any delay. Of two on one property both run, and the
/// later wins.
///
/// Every tween has a target: the scene object that it moves, the component that it fades, or the
/// owner that it is given. It ends silently with its target, and goes on while that is inactive.
/// Callbacks may kill, start or destroy anything; what they throw is logged. One that captures
/// `this` is safe if `this` lasts as long as the target, and otherwise needs SetTarget(this).
class Tween {
public:
    using Callback = std::function<void()>;

    enum class Loop { Restart, Yoyo };
    static constexpr int forever = -1;

    /// Whether a tween that is completed early calls back as it would have done.
    enum class Callbacks { Run, Skip };

    /// The shortest way takes the angles as directions; the other goes through every degree
    /// between the two numbers. A relative turn is always made in full.
    enum class Turn { Shortest, Beyond360 };

    Tween() = default;

    // Any float, vector or colour

    template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
    static Tween To(Ref<Object> owner, Get get, Set set, std::type_identity_t<T> end,
                    float seconds) {
        return OfProperty(
            std::move(owner), [get] { return TweenValue(get()); },
            [set](TweenValue value) { set(value.As<T>()); }, end, seconds);
    }
    template <class T, class Set>
    static Tween Between(Ref<Object> owner, T start, std::type_identity_t<T> end, float seconds,
                         Set set) {
        static_assert(!std::is_integral_v<T>, "Write the start as a float");
        return To(std::move(owner), [start] { return start; }, std::move(set), end, seconds);
    }

    // Whatever has the property

    template <class T>
    static Tween Fade(const Ref<T>& target, float alpha, float seconds) {
        return To(
            target, [target] { return target->alpha(); },
            [target](float value) { target->SetAlpha(value); }, alpha, seconds);
    }
    template <class T>
    static Tween Tint(const Ref<T>& target, Color color, float seconds) {
        return To(
            target, [target] { return target->color(); },
            [target](Color value) { target->SetColor(value); }, color, seconds);
    }
    template <class T>
    static Tween Volume(const Ref<T>& target, float volume, float seconds) {
        return To(
            target, [target] { return target->volume(); },
            [target](float value) { target->SetVolume(value); }, volume, seconds);
    }
    template <class T>
    static Tween Value(const Ref<T>& target, float end, float seconds) {
        return To(
            target, [target] { return target->value(); },
            [target](float value) { target->SetValue(value); }, end, seconds);
    }
    /// Like the other moves it also counts among the tweens of the scene object.
    template <class T>
    static Tween AnchoredMove(const Ref<T>& target, Vec2 position, float seconds) {
        if (!target) return {};
        return To(
                   target, [target] { return target->anchoredPosition(); },
                   [target](Vec2 value) { target->SetAnchoredPosition(value); }, position, seconds)
            .SetTarget(target->sceneObject());
    }

    // Scene objects. What is not named (z, or the other axes) is left alone.

    using Subject = const Ref<SceneObject>&;

    static Tween Move(Subject object, Vec3 position, float seconds);
    static Tween Move(Subject object, Vec2 position, float seconds);
    static Tween MoveX(Subject object, float x, float seconds);
    static Tween MoveY(Subject object, float y, float seconds);
    static Tween LocalMove(Subject object, Vec3 position, float seconds);
    static Tween LocalMove(Subject object, Vec2 position, float seconds);
    static Tween LocalMoveX(Subject object, float x, float seconds);
    static Tween LocalMoveY(Subject object, float y, float seconds);

    /// To Euler angles, or to an angle about z.
    static Tween Rotate(Subject object, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
    static Tween Rotate(Subject object, float degrees, float seconds, Turn turn = Turn::Shortest);
    static Tween LocalRotate(Subject object, Vec3 degrees, float seconds,
                             Turn turn = Turn::Shortest);
    static Tween LocalRotate(Subject object, float degrees, float seconds,
                             Turn turn = Turn::Shortest);

    static Tween Scale(Subject object, Vec3 scale, float seconds);
    static Tween Scale(Subject object, float scale, float seconds);
    static Tween ScaleX(Subject object, float x, float seconds);
    static Tween ScaleY(Subject object, float y, float seconds);

    /// Punches and shakes change the local pose and end where they began. Their ease shapes each
    /// swing. Complete a running one before starting another, or the object creeps.
    static Tween PunchPosition(Subject object, Vec3 punch, float seconds, PunchOptions = {});
    static Tween PunchRotation(Subject object, Vec3 punch, float seconds, PunchOptions = {});
    static Tween PunchScale(Subject object, Vec3 punch, float seconds, PunchOptions = {});
    static Tween ShakePosition(Subject object, Vec3 strength, float seconds, ShakeOptions = {});
    static Tween ShakeRotation(Subject object, Vec3 strength, float seconds, ShakeOptions = {});
    static Tween ShakeScale(Subject object, Vec3 strength, float seconds, ShakeOptions = {});

    /// Circles outwards from its local position, clockwise for negative turns, and back in.
    static Tween Spiral(Subject object, float radius, float turns, float seconds);

    /// From where it is through the points, at an even speed but for the ease.
    static Tween Path(Subject object, std::vector<Vec3> points, float seconds, PathOptions = {});

    static Tween Jump(Subject object, Vec3 position, float height, int jumps, float seconds);
    static Tween LocalJump(Subject object, Vec3 position, float height, int jumps, float seconds);
    template <class T>
    static Tween AnchoredJump(const Ref<T>& target, Vec2 position, float height, int jumps,
                              float seconds) {
        return AnchoredMove(target, position, seconds).Hopping(height, jumps);
    }

    static TweenSequence Sequence(Ref<Object> owner);

    // Settings, to be made before it starts

    /// OutQuad by default; Linear for shakes and sequences. See Eased for the two numbers.
    Tween SetEase(Ease ease, float overshoot = defaultOvershoot, float period = 0) const;
    /// A curve over the times 0 to 1.
    Tween SetEase(const Curve& curve) const;
    /// Once, before the first loop.
    Tween SetDelay(float seconds) const;
    /// How often it plays, or `forever`. There and back are two loops.
    Tween SetLoops(int count, Loop loop = Loop::Restart) const;
    /// Starts from this value, which is set at once, even with a delay.
    Tween From(TweenValue start) const;
    /// The end value is added to the start value.
    Tween SetRelative() const;
    Tween SetId(std::string id) const;
    /// Adds a target: it is found by any of them, and ends with the first to go.
    Tween SetTarget(Ref<Object> target) const;
    /// Ignores the game's time scale.
    Tween SetRealTime() const;
    /// Keeps it after its end, to be restarted, until it is killed or its target goes.
    Tween SetReusable() const;

    /// Each of these replaces the earlier callback of its kind.
    Tween OnStart(Callback callback) const;
    Tween OnUpdate(Callback callback) const;
    Tween OnLoop(Callback callback) const;
    Tween OnComplete(Callback callback) const;
    /// When it is killed, which follows its completion; not when its target goes.
    Tween OnKill(Callback callback) const;

    // Control. A part of a sequence follows that, and can only be killed.

    Tween Play() const;
    Tween Pause() const;
    Tween SetTimeScale(float scale) const;
    /// Goes to a time, counted over all loops and without the delay, calling nothing on the way.
    Tween Seek(float seconds) const;
    /// Back to before its delay, with the start value that it had; paused, or playing.
    void Rewind() const;
    void Restart() const;
    /// Jumps to the end. An endless tween has none, and just goes on.
    void Complete(Callbacks callbacks = Callbacks::Run) const;
    /// Stops it where it is, for good.
    void Kill() const;

    /// Until it is killed.
    bool isActive() const;
    /// Active, and neither paused nor at its end.
    bool isPlaying() const;
    bool isPaused() const;
    /// Of one loop.
    float duration() const;
    /// Over all loops, without the delay.
    float elapsed() const;
    /// The share of its time that has passed; of the current loop if it is endless.
    float progress() const;

    /// Ends when the tween is complete or killed. Awaiting the tween itself does the same.
    Wait Ended(CancellationToken token = {}) const;
    operator Wait() const { return Ended(); }

    // All tweens of a target or with an id, except those within sequences

    static void KillAll(const TweenFilter& which);
    static void CompleteAll(const TweenFilter& which, Callbacks callbacks = Callbacks::Run);
    static void PauseAll(const TweenFilter& which);
    static void PlayAll(const TweenFilter& which);
    static bool IsAnyPlaying(const TweenFilter& which);

    /// For the frame loop.
    static void UpdateAll();

private:
    friend class TweenSequence;

    /// Sets the playback going.
    explicit Tween(const std::shared_ptr<detail::Playback>& playback);

    static Tween OfProperty(Ref<Object> owner, std::function<TweenValue()> get,
                            std::function<void(TweenValue)> set, TweenValue end, float seconds);
    /// Null once it is over.
    std::shared_ptr<detail::Playback> playback() const;
    /// Changes the playback, if there still is one and it is a Kind.
    template <class Kind = detail::Playback, class Change>
    Tween With(Change change) const;

    Tween Turning(Turn turn) const;
    Tween Hopping(float height, int jumps) const;
    /// Swings from the start value to each of the offsets in turn, and back.
    Tween Swinging(std::vector<Vec3> offsets, bool slowing) const;

    std::weak_ptr<detail::Playback> playback_;
};

/// Tweens, pauses and calls on one time line, which plays and is controlled as one tween.
///
///     Tween::Sequence(this).Append(Tween::MoveY(lid, 2, 0.3f)).Join(Tween::Fade(glow, 1, 0.3f))
///         .AppendInterval(1).AppendCallback([this] { Close(); }).SetLoops(3);
///
/// Give a part its delay and loops before adding it. A part whose target is gone is passed over.
/// Calls are made in every loop, but not on the way back of a yoyo.
class TweenSequence final : public Tween {
public:
    TweenSequence() = default;

    /// After everything so far.
    TweenSequence Append(const Tween& part) const;
    TweenSequence AppendInterval(float seconds) const;
    TweenSequence AppendCallback(Callback callback) const;
    /// Together with what was appended last.
    TweenSequence Join(const Tween& part) const;
    TweenSequence Insert(float atSeconds, const Tween& part) const;
    TweenSequence InsertCallback(float atSeconds, Callback callback) const;

private:
    friend class Tween;
    explicit TweenSequence(const Tween& sequence) : Tween(sequence) {}
};
