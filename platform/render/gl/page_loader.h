#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/render/texture_data.h"

namespace gl {

/// Loads the pixels of art that can be loaded again on a thread of its own, so that a frame that
/// nobody sees, drawn behind a shut curtain, need not wait for them. It loads one texture after
/// another, in the order asked, for a page's loading is where the memory that the game takes has
/// its peak, and several at once would heap their pixels up.
class PageLoader final {
public:
    PageLoader() = default;
    /// Waits for the texture that is being loaded, if any.
    ~PageLoader();
    PageLoader(const PageLoader&) = delete;
    PageLoader& operator=(const PageLoader&) = delete;

    /// Whether the pixels of the texture, halved so many times, and so many of their halvings for
    /// drawing small, are there to be taken. If they are not, they are asked for, after what was
    /// asked for before.
    bool IsReady(const std::shared_ptr<Texture>& texture, int halvings, int mipLevels,
                 std::int64_t frame);
    /// Its pixels, as `data.load` gives them, and their halvings if they were asked for: waited
    /// for if they are being loaded, or else loaded here without halvings. What was asked for at
    /// other halvings is let go.
    std::vector<std::vector<std::uint8_t>> Take(const Texture::Data& data, int halvings,
                                                int mipLevels);
    /// How many times `Take` found the pixels not yet loaded beside the frames, and so loaded or
    /// waited for them.
    int takenUnready() const { return takenUnready_; }
    /// Lets go of what textures that are gone asked for, and of what was last asked for before
    /// that frame and never taken.
    void ForgetAskedBefore(std::int64_t frame);

private:
    struct Request {
        std::weak_ptr<Texture> texture;
        const Texture::Data* data = nullptr;
        int halvings = 0;
        int mipLevels = 0;
        /// Of the pixels loaded.
        int width = 0, height = 0;
        std::function<std::vector<std::uint8_t>(int)> load;
        enum class State { Asked, Loading, Loaded } state = State::Asked;
        std::vector<std::vector<std::uint8_t>> levels;
        std::exception_ptr failure;
        /// The latest frame that asked for it.
        std::int64_t askedIn = 0;
    };

    void LoadAll();

    int takenUnready_ = 0;
    std::mutex mutex_;
    std::condition_variable changed_;
    /// In the order asked.
    std::list<Request> requests_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace gl
