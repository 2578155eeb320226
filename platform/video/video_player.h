#pragma once

#include <memory>
#include <string>

#include "platform/scene/behaviour.h"

class Texture;

/// Plays a video file or an HTTP live stream into a texture, with its sound.
///
/// Reading and decoding happen beside the frames: while a stream stalls the picture holds and the
/// game goes on. It runs in real time, whatever the time scale. Disabling it stops it.
class VideoPlayer final : public Behaviour {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    /// A file's path, or an http or https address. It is read by Play.
    std::string url;
    /// Takes the pictures, scaled to its size. Play reads it too; if there is none, then one
    /// of the video's own size is there by onStarted.
    std::shared_ptr<Texture> targetTexture;

    /// The first picture is in the texture.
    Event<> onStarted;
    Event<> onEnded;
    /// It could not be opened, or broke off. Like the others it is never raised from within Play.
    Event<const std::string&> onError;

    /// Starts from the beginning.
    void Play();
    /// Raises nothing, and leaves the last picture in the texture.
    void Stop();
    /// Goes on to the next picture, if that has arrived.
    void StepForward();

    /// From onStarted until it ends, fails or is stopped; also while it is held.
    bool isPlaying() const;
    /// In seconds. Both keep their last value when it stops. The length is 0 until it is known.
    double time() const { return time_; }
    double length() const { return length_; }

    float speed() const { return held_ ? 0 : 1; }

    /// Whether the video module and its libraries are unloaded once the last clip's decoding is
    /// over. Not under the address or leak sanitizer: what the libraries keep for good is reachable
    /// only while they are mapped, and would be reported as leaked.
    static constexpr bool unloadsItsLibraries =
#if defined(__SANITIZE_ADDRESS__) || __has_feature(address_sanitizer) || \
    __has_feature(leak_sanitizer)
        false;
#else
        true;
#endif
    /// 0 holds it, and anything else plays at the normal speed. The first picture comes even so.
    void SetSpeed(float speed);

private:
    struct Playback;

    void OnUpdate() override;
    void OnDisable() override { Stop(); }

    void Advance();
    bool ShowPicturesUpTo(double time);
    void Fail(std::string message);

    std::unique_ptr<Playback> playback_;
    double time_ = 0;
    double length_ = 0;
    bool held_ = false;
};
