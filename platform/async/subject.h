#pragma once

#include <map>
#include <memory>

#include "platform/async/observable.h"

/// A stream that is fed by hand. Subscribers get what is fed while they are subscribed, and may
/// come and go during a notification. One who comes after the end is told of it at once.
template <class T>
class Subject {
public:
    Observable<T> AsObservable() const {
        return Observable<T>::Create([state = state_](Observer<T> observer) {
            if (state->ended) Finish(observer, state->error);
            const int id = ++state->lastId;
            state->observers.emplace(id, observer);
            return Disposable([state, id] { state->observers.extract(id); });
        });
    }

    void OnNext(const T& value) const {
        for (const auto& [id, observer] : Observers(state_->observers)) observer.OnNext(value);
    }
    void OnError(std::exception_ptr error) const { End(std::move(error)); }
    void OnCompleted() const { End(nullptr); }

private:
    using Observers = std::map<int, Observer<T>>;

    struct State {
        Observers observers;
        int lastId = 0;
        bool ended = false;
        std::exception_ptr error;
    };

    static void Finish(const Observer<T>& observer, const std::exception_ptr& error) {
        error ? observer.OnError(error) : observer.OnCompleted();
    }

    void End(std::exception_ptr error) const {
        if (std::exchange(state_->ended, true)) return;
        state_->error = error;
        for (const auto& [id, observer] : Observers(state_->observers)) Finish(observer, error);
    }

    std::shared_ptr<State> state_ = std::make_shared<State>();
};
