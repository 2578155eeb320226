/*
 * Pixels are loaded on one background thread that works through a list guarded by a mutex. A
 * request goes from Asked to Loading to Loaded: `IsReady` enters it, `LoadAll` moves it on, and
 * `Take` hands over its pixels and erases it. The condition variable wakes both the thread, when
 * there may be work, and a `Take` that waits for a result.
 */
#include "platform/render/gl/page_loader.h"

#include <algorithm>

namespace gl {

PageLoader::~PageLoader() {
    {
        // Set under the lock, so that the thread cannot miss it between testing its condition and
        // going to sleep.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    // There is no thread to join if nothing was ever asked for.
    if (thread_.joinable()) thread_.join();
}

bool PageLoader::IsReady(const std::shared_ptr<Texture>& texture, int halvings, int mipLevels,
                         std::int64_t frame) {
    const Texture::Data* data = &texture->data();
    {
        const std::lock_guard lock(mutex_);
        const auto asked = std::ranges::find_if(requests_, [&](const Request& request) {
            return request.data == data && request.halvings == halvings &&
                   request.mipLevels == mipLevels;
        });
        if (asked != requests_.end()) {
            // Asking again renews the request, which keeps `ForgetAskedBefore` from dropping it.
            asked->askedIn = frame;
            return asked->state == Request::State::Loaded;
        }
        // Drawn larger or smaller since it was asked for. What is being loaded is let go once it
        // has been.
        std::erase_if(requests_, [&](const Request& request) {
            return request.data == data && request.state != Request::State::Loading;
        });
        // The size that `LoadAll` expects of the pixels: 1000 by 3 halved twice becomes 500 by 1,
        // then 250 by 1.
        int width = data->width, height = data->height;
        for (int i = 0; i < halvings; ++i) {
            width = std::max(1, width / 2);
            height = std::max(1, height / 2);
        }
        // The size and `load` are copied, for the weak pointer does not keep the texture alive;
        // `data` only serves to tell textures apart.
        requests_.push_back({.texture = texture,
                             .data = data,
                             .halvings = halvings,
                             .mipLevels = mipLevels,
                             .width = width,
                             .height = height,
                             .load = data->load,
                             .askedIn = frame});
        if (!thread_.joinable()) thread_ = std::thread([this] { LoadAll(); });
    }
    changed_.notify_all();
    return false;
}

std::vector<std::vector<std::uint8_t>> PageLoader::Take(const Texture::Data& data, int halvings,
                                                        int mipLevels) {
    std::unique_lock lock(mutex_);
    const auto asked = std::ranges::find_if(requests_, [&](const Request& request) {
        return request.data == &data && request.halvings == halvings &&
               request.mipLevels == mipLevels;
    });
    if (asked == requests_.end() || asked->state != Request::State::Loaded) ++takenUnready_;
    if (asked == requests_.end() || asked->state == Request::State::Asked) {
        // Erased before the lock is let go, or the thread would load the same pixels a second
        // time.
        std::erase_if(requests_, [&](const Request& request) {
            return request.data == &data && request.state != Request::State::Loading;
        });
        lock.unlock();
        std::vector<std::vector<std::uint8_t>> levels;
        levels.push_back(data.load(halvings));
        return levels;
    }
    changed_.wait(lock, [&] { return asked->state == Request::State::Loaded; });
    std::vector<std::vector<std::uint8_t>> levels = std::move(asked->levels);
    const std::exception_ptr failure = asked->failure;
    // Erased even if it failed: a request left as Loaded would keep the thread from starting the
    // next.
    requests_.erase(asked);
    lock.unlock();
    changed_.notify_all();
    if (failure) std::rethrow_exception(failure);
    return levels;
}

void PageLoader::ForgetAskedBefore(std::int64_t frame) {
    {
        const std::lock_guard lock(mutex_);
        std::erase_if(requests_, [&](const Request& request) {
            // With `frame` 8, a request last asked for in frame 7 goes and one from frame 8 stays.
            return request.state != Request::State::Loading &&
                   (request.texture.expired() || request.askedIn < frame);
        });
    }
    // Dropping a loaded request may be what the thread waits for.
    changed_.notify_all();
}

void PageLoader::LoadAll() {
    std::unique_lock lock(mutex_);
    while (true) {
        // One after another: what was loaded is taken before the next is, so that the pixels of
        // no more than two pages are held beside what the card has.
        changed_.wait(lock, [&] {
            const auto count = [&](Request::State state) {
                return std::ranges::count(requests_, state, &Request::state);
            };
            return stopping_ ||
                   (count(Request::State::Asked) > 0 && count(Request::State::Loaded) == 0);
        });
        if (stopping_) return;
        Request& request = *std::ranges::find(requests_, Request::State::Asked, &Request::state);
        request.state = Request::State::Loading;
        // The thread works from a copy while the lock is open, so that loading holds up no frame
        // that calls `IsReady`.
        const Request asked = request;
        lock.unlock();
        std::vector<std::vector<std::uint8_t>> levels;
        std::exception_ptr failure;
        try {
            levels.push_back(asked.load(asked.halvings));
            // Halvings are made only from four bytes a pixel at the expected size; otherwise the
            // first level goes alone.
            if (levels.front().size() == std::size_t{4} * asked.width * asked.height) {
                int width = asked.width, height = asked.height;
                for (int level = 1; level <= asked.mipLevels; ++level)
                    levels.push_back(Halve(levels.back(), width, height));
            }
        } catch (...) {
            // An exception that left the thread would end the program, so it is kept for `Take` to
            // throw to its caller.
            failure = std::current_exception();
        }
        lock.lock();
        // Nothing else erases a request that is being loaded.
        request.levels = std::move(levels);
        request.failure = failure;
        request.state = Request::State::Loaded;
        changed_.notify_all();
    }
}

}  // namespace gl
