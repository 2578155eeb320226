/*
 * Keeps one state for a source, its copies and its tokens: a flag and the callbacks to run when it
 * is set. A linked source leaves a callback with each given token that cancels its own state. A
 * timed cancel is a delayed call that holds a copy of the source.
 */
#include "platform/async/cancellation.h"

#include <map>

#include "platform/async/delayed_call.h"
#include "platform/core/log.h"

struct detail::CancellationState {
    // Dropping a Disposable ends nothing, so the callbacks left with other tokens have to be
    // withdrawn here.
    ~CancellationState() { links.Dispose(); }

    void Cancel() {
        // Set first, so that a callback registered from here on runs at once instead of joining
        // the map. Each is taken out before it runs, so a second cancel does not repeat it.
        cancelled = true;
        while (!callbacks.empty()) Guarded(callbacks.extract(callbacks.begin()).mapped());
    }

    bool cancelled = false;
    std::map<int, std::function<void()>> callbacks;
    int lastCallback = 0;
    Disposable links;
    DelayedCall timer;
};

bool CancellationToken::isCancelled() const {
    return state_ && state_->cancelled;
}

void CancellationToken::ThrowIfCancelled() const {
    if (isCancelled()) throw OperationCancelled();
}

Disposable CancellationToken::OnCancelled(std::function<void()> callback) const {
    if (!state_) return {};
    if (state_->cancelled) {
        callback();
        return {};
    }
    const int id = ++state_->lastCallback;
    state_->callbacks.emplace(id, std::move(callback));
    return Disposable([id, weak = std::weak_ptr(state_)] {
        if (const auto state = weak.lock()) state->callbacks.extract(id);
    });
}

CancellationSource::CancellationSource() {
    token_.state_ = std::make_shared<detail::CancellationState>();
}

CancellationSource CancellationSource::Linked(std::initializer_list<CancellationToken> tokens) {
    CancellationSource source;
    const auto& linked = source.token_.state_;
    for (const CancellationToken& token : tokens) {
        linked->links.Add(token.OnCancelled([weak = std::weak_ptr(linked)] {
            if (const auto state = weak.lock()) state->Cancel();
        }));
        // Holding on to the token keeps a chain of links whole when its middle source is dropped.
        linked->links.Add(Disposable([token] {}));
    }
    return source;
}

void CancellationSource::Cancel() const {
    const auto state = token_.state_;  // A callback may destroy this source.
    state->Cancel();
}

void CancellationSource::CancelAfter(float seconds) const {
    token_.state_->timer.Cancel();
    token_.state_->timer = CallAfter(AppLifetime(), seconds, [self = *this] { self.Cancel(); });
}
