#pragma once

#include <utility>

namespace detail {
void ResetAtAppEnd(void* state, void (*reset)(void*));
/// Resets every Static in use, the latest first.
void ResetStatics();
}  // namespace detail

/// State that lasts for one run of the app. It is made on first use and dropped when the app ends,
/// so a test can quit the app and start it afresh. All mutable static state is declared this way,
/// except a Ref or an Event, which end by themselves.
///
///     Static<std::vector<Entry>> entries;             // entries->push_back(...)
///     static inline Static<int> lives{[] { return 3; }};  // *lives -= 1
template <class T>
class Static {
public:
    constexpr Static() = default;
    constexpr explicit Static(T (*initial)()) : initial_(initial) {}
    Static(const Static&) = delete;
    Static& operator=(const Static&) = delete;

    T& operator*() {
        if (!value_) Make();
        return *value_;
    }
    T* operator->() { return &**this; }

    /// Whether it has been used in this run.
    bool exists() const { return value_ != nullptr; }

private:
    void Make() {
        value_ = initial_ ? new T(initial_()) : new T();
        detail::ResetAtAppEnd(this, [](void* state) {
            delete std::exchange(static_cast<Static*>(state)->value_, nullptr);
        });
    }

    T* value_ = nullptr;
    T (*initial_)() = nullptr;
};
