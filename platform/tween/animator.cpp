/*
 * Runs a state machine whose states are tween sequences, built afresh on each entry. The late
 * update looks for the first open transition, spends the trigger that opened it and hands over to
 * Play, which replaces the running clip. Parameters come into being when a transition names them,
 * so setting an unknown one does nothing and reading it gives off.
 */
#include "platform/tween/animator.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/error.h"

void Animator::AddState(std::string name, Clip clip) {
    if (name.empty() || !clips_.emplace(name, std::move(clip)).second) {
        throw ArgumentError(fmt::format("An animator's state cannot be named \"{}\"", name));
    }
    if (!firstState_.empty()) return;
    firstState_ = std::move(name);
    if (isActiveAndEnabled()) Play(firstState_);
}

void Animator::AddTransition(Transition transition) {
    if (!transition.from.empty()) RequireState(transition.from);
    RequireState(transition.to);
    for (const std::string& name : {transition.when, transition.unless}) {
        if (!name.empty()) parameters_.emplace(name, Value::Off);
    }
    transitions_.push_back(std::move(transition));
}

void Animator::Play(std::string_view state) {
    RequireState(state);
    if (!isActiveAndEnabled()) return;
    // The copy outlasts the view, which may point into a transition: filling the clip or raising
    // the event can add transitions and so move their strings.
    const std::string name(state);
    state_ = name;

    const TweenSequence clip = Tween::Sequence(this);
    // Reusable keeps a clip active after its end, so its length and elapsed time can still be
    // read.
    std::exchange(clip_, clip.SetReusable().SetTimeScale(speed_)).Kill();
    if (const Clip& fill = clips_.at(name)) fill(clip);
    onStateEntered.Raise(name);
}

void Animator::SetBool(std::string_view name, bool value) {
    Set(name, value ? Value::On : Value::Off);
}

bool Animator::GetBool(std::string_view name) const {
    return ValueOf(name) != Value::Off;
}

void Animator::SetTrigger(std::string_view name) {
    // A bool that is on stays on, or the next transition would use it up.
    if (ValueOf(name) == Value::Off) Set(name, Value::Triggered);
}

void Animator::SetSpeed(float speed) {
    speed_ = speed;
    clip_.SetTimeScale(speed);
}

void Animator::OnEnable() {
    if (!firstState_.empty()) Play(firstState_);
}

void Animator::OnDisable() {
    state_.clear();
    clip_.Kill();
}

void Animator::OnLateUpdate() {
    const auto open =
        std::ranges::find_if(transitions_, [this](const Transition& it) { return IsOpen(it); });
    if (open == transitions_.end()) return;
    // Spent before entering, so a trigger that is set again during the entry survives.
    if (ValueOf(open->when) == Value::Triggered) Set(open->when, Value::Off);
    Play(open->to);
}

void Animator::RequireState(std::string_view name) const {
    if (!clips_.contains(name)) {
        throw ArgumentError(fmt::format("The animator has no state \"{}\"", name));
    }
}

Animator::Value Animator::ValueOf(std::string_view name) const {
    const auto found = parameters_.find(name);
    return found == parameters_.end() ? Value::Off : found->second;
}

void Animator::Set(std::string_view name, Value value) {
    if (const auto found = parameters_.find(name); found != parameters_.end()) {
        found->second = value;
    }
}

bool Animator::IsOpen(const Transition& transition) const {
    const Value when = ValueOf(transition.when);
    const bool leadsFromHere = transition.from.empty()
                                   ? transition.to != state_ || when == Value::Triggered
                                   : transition.from == state_;
    // The elapsed time runs on over all loops, but the duration is one pass: a 0.4 s clip with
    // three loops opens at 0.4, not 1.2. An empty clip opens at once.
    return leadsFromHere && (transition.when.empty() || when != Value::Off) &&
           !GetBool(transition.unless) &&
           (!transition.atEnd || clip_.elapsed() >= clip_.duration());
}
