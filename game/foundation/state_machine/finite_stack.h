#pragma once

#include <deque>

#include "platform/core/error.h"

namespace Tamrion::FiniteStateMachine {

/// A stack that forgets its oldest item when it is over its capacity.
template <class T>
class FiniteStack {
public:
    explicit FiniteStack(int capacity) : capacity_(capacity) {}

    void Push(T item) {
        items_.push_front(std::move(item));
        if (count() > capacity_) items_.pop_back();
    }
    /// These two throw InvalidOperationError when it is empty.
    const T& Peek() const {
        if (items_.empty()) throw InvalidOperationError("The stack is empty");
        return items_.front();
    }
    T Pop() {
        T item = Peek();
        items_.pop_front();
        return item;
    }
    void Clear() { items_.clear(); }

    int count() const { return static_cast<int>(items_.size()); }
    bool isAtCapacity() const { return count() >= capacity_; }

private:
    int capacity_;
    std::deque<T> items_;
};

}  // namespace Tamrion::FiniteStateMachine
