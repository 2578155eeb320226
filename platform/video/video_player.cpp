#include "platform/video/video_player.h"

#include <filesystem>

#include <dlfcn.h>

#include "platform/audio/sound_device.h"
#include "platform/core/error.h"
#include "platform/net/web_address.h"
#include "platform/render/texture.h"
#include "platform/runtime/application.h"
#include "platform/video/video_decoder.h"

using detail::SoundDevice;
using detail::VideoDecoder;
using namespace std::chrono_literals;

namespace {

// Simulated frames would outrun the decoder, so they wait for it: for a file as long as it takes,
// and for a server, which may be stalling on purpose, only a little.
constexpr std::chrono::milliseconds simulatedFileWait = 30s;
constexpr std::chrono::milliseconds simulatedStreamWait = 5ms;

/// How long dropping the last decoder waits for its threads, which stop at once unless the network
/// holds them, before the module is unloaded. Otherwise it stays until a later one is dropped.
constexpr int threadsAwaitedMilliseconds = 50;

/// The video module, with its libraries, is loaded while there are decoders: the splash clip's
/// would otherwise stay in memory for all the rest of the game.
struct Module {
    void* handle = nullptr;
    decltype(&TumoOpenVideo) open = nullptr;
    decltype(&TumoAwaitVideoThreads) awaitThreads = nullptr;
    int decoders = 0;

    static Module& instance() {
        static Module module;
        return module;
    }

    void Load() {
        if (handle) return;
        const auto program = std::filesystem::read_symlink("/proc/self/exe");
        const auto file = program.parent_path().parent_path() / "lib/libtumo-video.so";
        handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle) {
            open = reinterpret_cast<decltype(open)>(dlsym(handle, "TumoOpenVideo"));
            awaitThreads =
                reinterpret_cast<decltype(awaitThreads)>(dlsym(handle, "TumoAwaitVideoThreads"));
        }
        if (!open || !awaitThreads) {
            const char* why = dlerror();
            Unload();
            throw Error(std::string("The video module cannot be loaded: ") + (why ? why : "?"));
        }
    }

    void UnloadIfIdle() {
        if (!VideoPlayer::unloadsItsLibraries || !handle || decoders > 0) return;
        if (!awaitThreads(threadsAwaitedMilliseconds)) return;
        Unload();
    }

    void Unload() {
        if (handle) dlclose(handle);
        *this = {};
    }
};

struct DropDecoder {
    void operator()(VideoDecoder* decoder) const {
        delete decoder;
        Module& module = Module::instance();
        --module.decoders;
        module.UnloadIfIdle();
    }
};

using DecoderHandle = std::unique_ptr<VideoDecoder, DropDecoder>;

DecoderHandle OpenDecoder(const VideoDecoder::Settings& settings) {
    Module& module = Module::instance();
    module.Load();
    VideoDecoder* decoder = module.open(settings);
    ++module.decoders;
    return DecoderHandle(decoder);
}

}  // namespace

struct VideoPlayer::Playback {
    DecoderHandle decoder;
    /// Why there is no decoder.
    std::string refusal;
    std::chrono::milliseconds simulatedWait{};
    std::shared_ptr<Texture> texture;
    detail::VoiceId voice{};
    bool started = false;
    /// When the picture that is showing has had its time.
    double shownUntil = 0;

    ~Playback() {
        if (SoundDevice* device = SoundDevice::IfOpen()) device->Stop(voice);
    }

    VideoDecoder::Status status() const {
        if (Time::isSimulated()) decoder->AwaitNews(simulatedWait);
        return decoder->status();
    }

    void FeedSound(bool paused) const {
        SoundDevice* device = SoundDevice::IfOpen();
        if (!device) return;
        const Samples sound{VideoDecoder::soundRate, VideoDecoder::soundChannels,
                            decoder->TakeSound()};
        if (!sound.values.empty()) device->Queue(voice, sound);
        device->SetPaused(voice, paused);
    }
};

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Play() {
    playback_ = std::make_unique<Playback>();
    time_ = length_ = 0;

    SoundDevice* device = SoundDevice::Open();
    playback_->texture = targetTexture;
    if (device) playback_->voice = device->StartStream();
    try {
        const std::optional<WebAddress> remote = WebAddress::Parse(url);
        playback_->simulatedWait = remote ? simulatedStreamWait : simulatedFileWait;
        playback_->decoder = OpenDecoder({.address = url,
                                          .isRemote = remote.has_value(),
                                          .bypassProxy = remote && remote->isLoopback(),
                                          .wantsSound = device != nullptr,
                                          .width = targetTexture ? targetTexture->width() : 0,
                                          .height = targetTexture ? targetTexture->height() : 0});
    } catch (const Error& error) {
        playback_->refusal = error.message();
    }
}

void VideoPlayer::Stop() {
    playback_.reset();
}

bool VideoPlayer::isPlaying() const {
    return playback_ && playback_->started;
}

void VideoPlayer::SetSpeed(float speed) {
    held_ = speed == 0;
}

void VideoPlayer::StepForward() {
    if (!isPlaying()) return;
    if (const std::optional<double> next = playback_->status().nextPicture) {
        time_ = std::max(time_, *next);
        ShowPicturesUpTo(time_);
    }
}

void VideoPlayer::OnUpdate() {
    if (!playback_) return;
    if (!playback_->decoder) return Fail(playback_->refusal);

    const VideoDecoder::Status status = playback_->status();
    length_ = status.length;
    if (status.isOver && time_ >= playback_->shownUntil) {
        if (!status.error.empty()) return Fail(status.error);
        Stop();
        onEnded.Raise();
    } else if (playback_->started) {
        Advance();
    } else if (status.nextPicture) {
        ShowPicturesUpTo(*status.nextPicture);
        playback_->started = true;
        onStarted.Raise();
    }
}

void VideoPlayer::Advance() {
    bool waiting = held_ || Application::isPaused();
    if (!waiting) {
        time_ += Time::unscaledDeltaTime();
        if (!ShowPicturesUpTo(time_) && time_ > playback_->shownUntil) {
            time_ = playback_->shownUntil;
            waiting = true;
        }
    }
    playback_->FeedSound(waiting);
}

// Tells whether a later picture is ready.
bool VideoPlayer::ShowPicturesUpTo(double time) {
    VideoDecoder::Status status;
    while ((status = playback_->status()).nextPicture && *status.nextPicture <= time) {
        // Only the last that is due is shown, and from where the decoder keeps it.
        if (status.pictureAfter && *status.pictureAfter <= time) {
            playback_->decoder->TakePicture({});
            continue;
        }
        playback_->decoder->TakePicture([&](const VideoDecoder::Picture& picture) {
            auto& texture = playback_->texture;
            if (!texture) targetTexture = texture = Texture::Create(picture.width, picture.height);
            texture->Write(0, 0, picture.width, picture.height, picture.rgba);
            playback_->shownUntil = picture.end;
        });
    }
    return status.nextPicture.has_value();
}

void VideoPlayer::Fail(std::string message) {
    Stop();
    onError.Raise(message);
}
