/*
 * Carries a trigger to a change of state. Offer() picks the table for the trigger's type, the
 * table finds the first transition that leaves the current state and whose condition holds, and
 * SetState() makes the change before the transition's action runs. States, conditions and
 * listeners may call back into the machine, so what is still in use is held by copy.
 */
#include "game/foundation/state_machine/state_machine.h"

namespace Tamrion::FiniteStateMachine {

TransitionManager& TransitionManager::AddTransition(StatePtr from, StatePtr to, Condition condition,
                                                    std::function<void()> action) {
    return AddTransition({std::move(from), std::move(to), std::move(condition), std::move(action)});
}

TransitionManager& TransitionManager::AddTransition(Transition transition) {
    transitions_.push_back(std::move(transition));
    return *this;
}

std::optional<Transition> TransitionManager::GetActiveTransition(const StatePtr& current) const {
    // By index and by copy, because a condition may add transitions or clear them.
    for (std::size_t i = 0; i < transitions_.size(); i++) {
        if (transitions_[i].from != current) continue;
        Transition transition = transitions_[i];
        if (transition.condition()) return transition;
    }
    return std::nullopt;
}

bool TransitionManager::ApplyTransitions(StateMachine& machine) const {
    const auto transition = GetActiveTransition(StatePtr(machine.current()));
    if (!transition) return false;
    machine.SetState(transition->to);
    if (transition->action) transition->action();
    return true;
}

StateMachine::StateMachine(StatePtr defaultState) : defaultState_(std::move(defaultState)) {
    SetState(defaultState_);
}

void StateMachine::SetState(StatePtr state) {
    // The copy keeps the state alive through its own OnExit(), even if that call replaces
    // current_.
    if (const StatePtr leaving = current_) leaving->OnExit();
    history_.Push(current_);
    current_ = state;
    if (state) state->OnEnter();
    // If B's OnEnter() moves on to C, listeners hear C first and B last, while current() is C. A
    // listener that needs the present state should read current().
    onStateChanged.Raise(state);
}

void StateMachine::Update() {
    if (const StatePtr state = current_) state->OnUpdate();
}

void StateMachine::Reset() {
    SetState(defaultState_);
    // Comes after SetState(), which pushes the state that was left.
    history_.Clear();
}

void StateMachine::Clear() {
    history_.Clear();
    tables_.clear();
    // The tables are already gone, so triggers sent while entering find no old transitions.
    // Listeners go last and still hear this change.
    SetState(defaultState_);
    onStateChanged.Clear();
}

std::shared_ptr<TransitionManager> StateMachine::FindTable(std::type_index type) const {
    const auto found = tables_.find(type);
    return found == tables_.end() ? nullptr : found->second;
}

void StateMachine::Offer(std::type_index type, std::shared_ptr<const ITrigger> trigger) {
    const auto table = FindTable(type);
    if (!table) return;
    // Stored before the conditions run, so that they can read it. It stays stored even if no
    // transition fires.
    previousTrigger_ = std::move(trigger);
    table->ApplyTransitions(*this);
}

}  // namespace Tamrion::FiniteStateMachine
