#pragma once

#include <memory>
#include <vector>

#include "platform/core/event.h"

namespace Tamrion::FiniteStateMachine {

/// What a StateMachine can be in. States are told apart by identity.
class IState {
public:
    virtual ~IState() = default;

    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
    virtual void OnUpdate() = 0;
};

using StatePtr = std::shared_ptr<IState>;

/// The base of states. Animation and sound follow a state through its events, so an override calls
/// the base as well.
class State : public Object, public IState {
public:
    Event<> onEnterEvent;
    Event<> onExitEvent;
    Event<> onUpdateEvent;

    void OnEnter() override { onEnterEvent.Raise(); }
    void OnExit() override { onExitEvent.Raise(); }
    void OnUpdate() override { onUpdateEvent.Raise(); }
};

/// A state that is several at once. They are entered, left and updated in order, before it is.
class ConcurrentState : public State {
public:
    explicit ConcurrentState(std::vector<StatePtr> states) : states_(std::move(states)) {}

    void OnEnter() override {
        for (const StatePtr& state : states_) state->OnEnter();
        State::OnEnter();
    }
    void OnExit() override {
        for (const StatePtr& state : states_) state->OnExit();
        State::OnExit();
    }
    void OnUpdate() override {
        for (const StatePtr& state : states_) state->OnUpdate();
        State::OnUpdate();
    }

private:
    std::vector<StatePtr> states_;
};

/// A State, or a ConcurrentState, that knows whose it is.
///
///     class Sleeping final : public StateOf<Plant> { using StateOf::StateOf; ... };
template <class Owner, class Base = State>
class StateOf : public Base {
public:
    template <class... Args>
    explicit StateOf(Ref<Owner> owner, Args&&... args)
        : Base(std::forward<Args>(args)...), parent(std::move(owner)) {}

    const Ref<Owner> parent;
};

}  // namespace Tamrion::FiniteStateMachine
