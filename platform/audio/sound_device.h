#pragma once

#include <map>
#include <unordered_map>

#include "platform/audio/samples.h"
#include "platform/audio/voice.h"
#include "platform/core/object.h"

class AudioClip;

namespace detail {

/// The mixer: OpenAL, the voices that it is playing and the clips that it has decoded. A clip stays
/// decoded after it was heard, until the decoded clips that are not being heard pass a budget: the
/// least lately started of them are then let go, and decoded again when they are next played.
class SoundDevice final : public Object {
public:
    /// Opens it on the first call. Null where there is nothing to be heard.
    static SoundDevice* Open();
    static SoundDevice* IfOpen();
    static void OpenLoopback();

    ~SoundDevice() override;

    /// Gives no voice if the clip is damaged, or all voices are taken by more important sounds.
    VoiceId Start(const AudioClip& clip, const VoiceSettings& settings);
    void Change(VoiceId voice, const VoiceSettings& settings);
    void Stop(VoiceId voice);
    void StopAll(const AudioClip& clip);
    void Unload(const AudioClip& clip);

    /// A voice that plays what is queued, and lasts until it is stopped.
    VoiceId StartStream();
    void Queue(VoiceId stream, const Samples& samples);
    void SetPaused(VoiceId stream, bool paused);

    Samples Render(float seconds);

private:
    struct Context;
    struct Voice {
        unsigned source = 0;
        unsigned buffer = 0;  // None for a stream.
        int priority = 0;
    };

    explicit SoundDevice(std::unique_ptr<Context> context);
    static std::unique_ptr<SoundDevice> Create(bool loopback);

    struct Decoded {
        unsigned buffer = 0;  // None for a damaged clip.
        std::size_t bytes = 0;
        std::uint64_t lastStart = 0;
    };

    unsigned BufferOf(const AudioClip& clip);
    void ForgetUnheard(std::uint64_t keptClip);
    void Forget(std::unordered_map<std::uint64_t, Decoded>::iterator decoded);
    VoiceId AddVoice(unsigned buffer);
    void DropFinishedVoices();
    bool MakeRoom(int priority);
    void SetMuted(bool muted);

    std::unique_ptr<Context> context_;
    std::map<VoiceId, Voice> voices_;
    std::unordered_map<std::uint64_t, Decoded> decoded_;
    std::size_t decodedBytes_ = 0;
    std::uint64_t starts_ = 0;
    std::uint64_t lastVoice_ = 0;
};

}  // namespace detail
