#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace detail {

/// Reads and decodes one video on threads of its own. This is all that the player knows of the
/// video module, and the module uses nothing else of the platform. Only AwaitNews ever blocks.
class VideoDecoder {
public:
    static constexpr int soundRate = 44100;
    static constexpr int soundChannels = 2;

    struct Settings {
        std::string address;
        bool isRemote = false;
        bool bypassProxy = false;
        bool wantsSound = false;
        /// 0 for the video's own.
        int width = 0;
        int height = 0;
    };

    struct Picture {
        /// In seconds from the first picture.
        double start = 0;
        double end = 0;
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba;
    };

    struct Status {
        double length = 0;
        /// When the next picture is due, if it is ready.
        std::optional<double> nextPicture;
        /// When the one after it is due, if that is ready too.
        std::optional<double> pictureAfter;
        /// Every picture has been taken.
        bool isOver = false;
        /// Why it is over too early.
        std::string error;
    };

    virtual ~VideoDecoder() = default;

    virtual Status status() = 0;
    /// Hands the one that the status has announced to `use`, if there is a `use`, and lets go of
    /// it: until then it holds the place of a picture decoded ahead, so that no more are held.
    virtual void TakePicture(const std::function<void(const Picture&)>& use) = 0;
    /// All that has been decoded since the last call.
    virtual std::vector<float> TakeSound() = 0;
    /// Until a picture is ready or it is over.
    virtual void AwaitNews(std::chrono::milliseconds limit) = 0;
};

}  // namespace detail

/// The module's exports. The caller owns the decoder.
extern "C" detail::VideoDecoder* TumoOpenVideo(const detail::VideoDecoder::Settings& settings);
/// Waits up to so many milliseconds for the threads of the decoders that are gone to end, and
/// tells whether none is left, so that the module may be unloaded.
extern "C" bool TumoAwaitVideoThreads(int milliseconds);
