#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "game/foundation/state_machine/finite_stack.h"
#include "game/foundation/state_machine/state.h"

namespace Tamrion::FiniteStateMachine {

class StateMachine;

/// Something that has happened. Its exact type chooses the table of transitions.
struct ITrigger {
    virtual ~ITrigger() = default;
};

using Condition = std::function<bool()>;

struct Always {
    static bool always() { return true; }
};

/// From one state to another, when its condition holds.
struct Transition {
    StatePtr from;
    StatePtr to;
    Condition condition = Always::always;
    /// Done once the new state has been entered. May be empty.
    std::function<void()> action;
};

/// The transitions for one type of trigger. Of several that could fire, the first added does.
class TransitionManager {
public:
    TransitionManager& AddTransition(StatePtr from, StatePtr to,
                                     Condition condition = Always::always,
                                     std::function<void()> action = {});
    TransitionManager& AddTransition(Transition transition);

    /// Asks the conditions, but changes no state.
    std::optional<Transition> GetActiveTransition(const StatePtr& current) const;
    /// Fires at most one transition, and says whether it did.
    bool ApplyTransitions(StateMachine& machine) const;
    void Clear() { transitions_.clear(); }

private:
    std::vector<Transition> transitions_;
};

/// Moves between states on triggers. States and listeners may call back into it: the inner change
/// is then carried out at once, within the outer one.
///
///     machine = std::make_shared<StateMachine>(idle);
///     machine->AddTransition<Triggers::OnTouchUp>(dragged, flung, [this] { return CanFling(); })
///         .AddTransition(dragged, idle);
class StateMachine {
public:
    static constexpr int HISTORY_LENGTH = 10;

    StateMachine() = default;
    /// Enters the state at once.
    explicit StateMachine(StatePtr defaultState);

    /// With the new state, after it has been entered.
    Event<const StatePtr&> onStateChanged;

    const StatePtr& current() const { return current_; }
    const StatePtr& defaultState() const { return defaultState_; }
    /// The states before, the latest on top.
    const FiniteStack<StatePtr>& history() const { return history_; }
    /// The latest trigger that had a table, for conditions and actions to read. Null if it is no T,
    /// or was sent as a type alone.
    template <class T = ITrigger>
    std::shared_ptr<const T> previousTrigger() const {
        return std::dynamic_pointer_cast<const T>(previousTrigger_);
    }

    /// The current state, too, is left and entered again. May be null.
    void SetState(StatePtr state);
    /// Updates the current state. The owner calls it, as often as it likes.
    void Update();

    /// Takes what TransitionManager::AddTransition takes.
    template <std::derived_from<ITrigger> T, class... Args>
    TransitionManager& AddTransition(Args&&... args) {
        return GetOrCreateTransitionManager<T>().AddTransition(std::forward<Args>(args)...);
    }
    template <std::derived_from<ITrigger> T>
    TransitionManager& GetOrCreateTransitionManager() {
        auto& table = tables_[typeid(T)];
        if (!table) table = std::make_shared<TransitionManager>();
        return *table;
    }
    template <std::derived_from<ITrigger> T>
    std::shared_ptr<TransitionManager> GetTransitionManager() const {
        return FindTable(typeid(T));
    }

    template <std::derived_from<ITrigger> T>
    void Trigger(T trigger) {
        Offer(typeid(T), std::make_shared<T>(std::move(trigger)));
    }
    template <std::derived_from<ITrigger> T>
    void Trigger() {
        Offer(typeid(T), nullptr);
    }

    /// Back to the default state, with no history.
    void Reset();
    /// Back to the default state, with no transitions and no listeners.
    void Clear();
    void GoToPreviousState() { SetState(history_.Pop()); }

private:
    std::shared_ptr<TransitionManager> FindTable(std::type_index type) const;
    void Offer(std::type_index type, std::shared_ptr<const ITrigger> trigger);

    StatePtr current_;
    StatePtr defaultState_;
    std::shared_ptr<const ITrigger> previousTrigger_;
    FiniteStack<StatePtr> history_{HISTORY_LENGTH};
    std::unordered_map<std::type_index, std::shared_ptr<TransitionManager>> tables_;
};

}  // namespace Tamrion::FiniteStateMachine
