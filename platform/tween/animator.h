#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/tween/tween.h"

/// Plays one of several clips, and changes between them as its parameters say.
///
///     animator->AddState("Idle");
///     animator->AddState("Chew", [mouth](TweenSequence clip) {
///         clip.Append(Tween::PunchScale(mouth, {0, 0.3f, 0}, 0.4f)).InsertCallback(0.2f, Crunch);
///     });
///     animator->AddTransition({.to = "Chew", .when = "Eat"});
///     animator->AddTransition({.from = "Chew", .to = "Idle", .atEnd = true});
///
/// It enters its first state whenever it is enabled, and takes at most one transition a frame,
/// after the updates: the first that was added among those that are open.
class Animator final : public Behaviour {
public:
    /// Fills a state's clip each time that it is entered: tweens for movement, callbacks for the
    /// clip's events, an interval for its length, SetLoops to repeat it. Leaving the state stops
    /// the clip where it is, so the next one sets out from there.
    using Clip = std::function<void(TweenSequence clip)>;

    struct Transition {
        /// Empty for any state. A bool then does not lead from `to` to itself, but a trigger does.
        std::string from;
        std::string to;
        /// A parameter that must be set, and one that must not. Naming one here declares it.
        std::string when;
        std::string unless;
        /// Waits until the clip has played through once.
        bool atEnd = false;
    };

    /// With the name of the state that has been entered.
    Event<const std::string&> onStateEntered;

    /// A name that is taken, or one that is no state, throws ArgumentError.
    void AddState(std::string name, Clip clip = {});
    void AddTransition(Transition transition);
    /// Enters a state now.
    void Play(std::string_view state);

    /// A parameter that no transition names is ignored, so one call suits a body's many animators.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    /// Sets a parameter until a transition has used it.
    void SetTrigger(std::string_view name);

    float speed() const { return speed_; }
    /// 0 freezes the clip.
    void SetSpeed(float speed);

    /// Empty while it is not running.
    const std::string& state() const { return state_; }
    /// The seconds of one pass through the current clip, at speed 1.
    float stateLength() const { return clip_.duration(); }

private:
    enum class Value { Off, On, Triggered };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    void RequireState(std::string_view name) const;
    Value ValueOf(std::string_view name) const;
    void Set(std::string_view name, Value value);
    bool IsOpen(const Transition& transition) const;

    std::map<std::string, Clip, std::less<>> clips_;
    std::map<std::string, Value, std::less<>> parameters_;
    std::vector<Transition> transitions_;
    std::string firstState_;
    std::string state_;
    Tween clip_;
    float speed_ = 1;
};
