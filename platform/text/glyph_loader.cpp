/*
 * Shares a list of glyph requests between the callers and one worker thread, under one mutex.
 * IsReady appends a request and starts the thread with the first; RenderAll renders the earliest
 * one not begun, with the lock released, and stores its field or its exception; Take removes the
 * result. One condition variable serves both sides, so each waiter tests its own condition.
 */
#include "platform/text/glyph_loader.h"

#include <algorithm>
#include <memory>

GlyphLoader::~GlyphLoader() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the lock, so that the worker cannot miss it between testing its condition and
        // falling asleep.
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

bool GlyphLoader::IsReady(const Key& key) {
    {
        const std::lock_guard lock(mutex_);
        const auto asked = std::ranges::find(requests_, key, &Request::key);
        // A failed rendering counts as ready too; its exception reaches whoever takes it.
        if (asked != requests_.end()) return asked->state == Request::State::Rendered;
        requests_.push_back({.key = key});
        if (!thread_.joinable()) {
            // Opened here, where the game's files are known; only the thread reads them after.
            thread_ = std::thread(
                [this, fonts = std::make_shared<Typeface::Fonts>()] { RenderAll(*fonts); });
        }
    }
    changed_.notify_all();
    return false;
}

std::optional<Typeface::Field> GlyphLoader::Take(const Key& key) {
    std::unique_lock lock(mutex_);
    const auto asked = std::ranges::find(requests_, key, &Request::key);
    if (asked == requests_.end()) return std::nullopt;
    if (asked->state == Request::State::Asked) {
        requests_.erase(asked);
        return std::nullopt;
    }
    // The iterator outlasts the wait, since appending to a list or erasing other requests leaves
    // it valid.
    changed_.wait(lock, [&] { return asked->state == Request::State::Rendered; });
    Typeface::Field field = std::move(asked->field);
    const std::exception_ptr failure = asked->failure;
    requests_.erase(asked);
    lock.unlock();
    if (failure) std::rethrow_exception(failure);
    return field;
}

void GlyphLoader::RenderAll(Typeface::Fonts& fonts) {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [&] {
            return stopping_ || std::ranges::find(requests_, Request::State::Asked,
                                                  &Request::state) != requests_.end();
        });
        if (stopping_) return;
        Request& request = *std::ranges::find(requests_, Request::State::Asked, &Request::state);
        // Marked before the lock is released, so that Take waits for this request instead of
        // erasing it.
        request.state = Request::State::Rendering;
        const auto [weight, character, rim] = request.key;
        lock.unlock();
        Typeface::Field field;
        std::exception_ptr failure;
        // An exception that left the thread's function would end the program, so it is carried
        // over to Take.
        try {
            field = fonts.Render(Font(weight), character, rim);
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        // Nothing else erases a request that is being rendered.
        request.field = std::move(field);
        request.failure = failure;
        request.state = Request::State::Rendered;
        changed_.notify_all();
    }
}
