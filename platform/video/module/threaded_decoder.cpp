#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/video/module/tracks.h"
#include "platform/video/module/video_input.h"

using detail::VideoDecoder;
using namespace Ffmpeg;

namespace {

// Packets are small, and bridge a slow network; pictures are large. One picture is decoded
// ahead: the next is begun as soon as that one is taken to be shown, and so has a picture's time
// to be ready, which a decoder that keeps up needs. The splash clip's are 5.8 MB each, and the
// splash is where the game's memory would have its peak.
constexpr std::size_t mostPackets = 250;
constexpr std::size_t mostPictures = 1;

/// One video's decoding. One thread reads packets and decodes the sound, and a second decodes the
/// pictures, so that they keep coming while the first waits for the network.
class Decoding {
public:
    std::mutex mutex;
    std::condition_variable changed;
    std::atomic<bool> stopping = false;

    std::deque<VideoDecoder::Picture> pictures;
    std::vector<float> sound;
    double length = 0;
    bool finished = false;
    std::string error;

    template <class Function>
    void Change(Function change) {
        const std::lock_guard lock(mutex);
        change();
        changed.notify_all();
    }

    void Run(const VideoDecoder::Settings& settings) {
        std::optional<PictureTrack> pictureTrack;
        std::jthread pictureThread;
        NotingFailure([&] {
            VideoInput input(settings, stopping);
            const AVStream* stream = input.Select(AVMEDIA_TYPE_VIDEO);
            if (!stream) throw std::runtime_error("The video has no pictures");
            pictureTrack.emplace(*stream, settings.width, settings.height);
            Change([&] { length = input.length(); });
            pictureThread = std::jthread([&] {
                NotingFailure([&] { DecodePictures(*pictureTrack); });
                Change([&] { stopping = true; });
            });
            ReadPackets(input, stream->index, settings.wantsSound);
        });
        Change([&] { packets_.push_back(nullptr); });
        if (pictureThread.joinable()) pictureThread.join();
        Change([&] { finished = true; });
    }

private:
    template <class Function>
    void NotingFailure(Function work) {
        try {
            work();
        } catch (const std::exception& failure) {
            Change([&] {
                if (error.empty()) error = failure.what();
            });
        }
    }

    /// Waits until it may make the change; false if it is to stop instead.
    template <class Condition, class Function>
    bool ChangeWhen(Condition condition, Function change) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return stopping || condition(); });
        if (stopping) return false;
        change();
        changed.notify_all();
        return true;
    }

    void ReadPackets(VideoInput& input, int pictureIndex, bool wantsSound) {
        std::optional<SoundTrack> soundTrack;
        const AVStream* stream = input.Select(AVMEDIA_TYPE_AUDIO);
        if (stream && wantsSound) soundTrack.emplace(*stream);

        Owned<AVPacket> packet;
        while (!stopping && (packet = input.Read())) {
            if (packet->stream_index == pictureIndex) {
                ChangeWhen([&] { return packets_.size() < mostPackets; },
                           [&] { packets_.push_back(std::move(packet)); });
            } else if (soundTrack && packet->stream_index == soundTrack->index()) {
                const std::vector<float> more = soundTrack->Decode(*packet);
                Change([&] { sound.insert(sound.end(), more.begin(), more.end()); });
            }
        }
    }

    void DecodePictures(PictureTrack& track) {
        Owned<AVPacket> packet;
        const auto takePacket = [&] {
            packet = std::move(packets_.front());
            packets_.pop_front();
        };
        do {
            if (!ChangeWhen([&] { return !packets_.empty(); }, takePacket)) return;
            track.Send(packet.get());
            // There is room before a picture is converted, so that no third one waits for it.
            while (ChangeWhen([&] { return pictures.size() < mostPictures; }, [] {})) {
                auto picture = track.Next();
                if (!picture) break;
                Change([&] { pictures.push_back(std::move(*picture)); });
            }
            if (stopping) return;
        } while (packet);
        if (track.end() == 0) throw std::runtime_error("The video has no pictures");
    }

    /// Null marks the end.
    std::deque<Owned<AVPacket>> packets_;
};

/// The decodings' runs, which are waited for when the process ends or the module is unloaded.
std::vector<std::future<void>>& Runs() {
    static std::vector<std::future<void>> runs;
    return runs;
}

void ForgetEndedRuns(std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    std::erase_if(Runs(), [&](const std::future<void>& run) {
        return run.wait_until(until) == std::future_status::ready;
    });
}

/// The player's end of a Decoding. Dropping it does not wait for the threads, which may be stuck in
/// the network for a moment more.
class ThreadedDecoder final : public VideoDecoder {
public:
    explicit ThreadedDecoder(const Settings& settings) {
        ForgetEndedRuns(std::chrono::milliseconds(0));
        Runs().push_back(std::async(std::launch::async, &Decoding::Run, decoding_, settings));
    }

    ~ThreadedDecoder() override {
        decoding_->Change([this] {
            decoding_->stopping = true;
            decoding_->pictures.clear();
        });
    }

    Status status() override {
        const std::lock_guard lock(decoding_->mutex);
        Status status{.length = decoding_->length, .error = decoding_->error};
        const auto& pictures = decoding_->pictures;
        if (!pictures.empty()) status.nextPicture = pictures.front().start;
        if (pictures.size() > 1) status.pictureAfter = pictures[1].start;
        status.isOver = decoding_->finished && !status.nextPicture;
        return status;
    }

    void TakePicture(const std::function<void(const Picture&)>& use) override {
        const std::lock_guard lock(decoding_->mutex);
        const auto letGo = [&] {
            decoding_->pictures.pop_front();
            decoding_->changed.notify_all();
        };
        try {
            if (use) use(decoding_->pictures.front());
        } catch (...) {
            letGo();
            throw;
        }
        letGo();
    }

    std::vector<float> TakeSound() override {
        const std::lock_guard lock(decoding_->mutex);
        return std::exchange(decoding_->sound, {});
    }

    void AwaitNews(std::chrono::milliseconds limit) override {
        std::unique_lock lock(decoding_->mutex);
        decoding_->changed.wait_for(
            lock, limit, [this] { return decoding_->finished || !decoding_->pictures.empty(); });
    }

private:
    std::shared_ptr<Decoding> decoding_ = std::make_shared<Decoding>();
};

}  // namespace

VideoDecoder* TumoOpenVideo(const VideoDecoder::Settings& settings) {
    av_log_set_level(AV_LOG_QUIET);
    return new ThreadedDecoder(settings);
}

bool TumoAwaitVideoThreads(int milliseconds) {
    ForgetEndedRuns(std::chrono::milliseconds(milliseconds));
    return Runs().empty();
}
