/*
 * Makes clips that know their length from the start and get their samples from a decoder function
 * when asked. Built-in clips are read through Resources and kept by path, so later lookups find
 * the same one. The sound device is only told to stop or unload a clip if it is open.
 */
#include "platform/audio/audio_clip.h"

#include <map>

#include "platform/audio/sound_device.h"
#include "platform/core/error.h"
#include "platform/core/static.h"
#include "platform/scene/resources.h"

namespace {

Static<std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>> builtInClips;

}  // namespace

Ref<AudioClip> AudioClip::Load(std::string_view path) {
    Ref<AudioClip> clip = Find(path);
    if (!clip) throw Error("There is no sound \"" + std::string(path) + '"');
    return clip;
}

Ref<AudioClip> AudioClip::Find(std::string_view path) {
    if (const auto known = builtInClips->find(path); known != builtInClips->end()) {
        return known->second;
    }
    const std::optional<float> length = Samples::SecondsOf(Resources::LoadText(path).value_or(""));
    // A miss is not remembered, so the next call looks for the resource again.
    if (!length) return {};

    // The decoder keeps its own copy of the path, as the view may not outlast this call, and reads
    // the resource anew each time.
    auto clip = std::make_shared<AudioClip>(
        std::string(path.substr(path.rfind('/') + 1)), *length, [path = std::string(path)] {
            return Samples::Decode(Resources::LoadText(path).value_or(""));
        });
    builtInClips->emplace(path, clip);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, Samples samples) {
    // Taken first, because the samples are moved into the decoder below.
    const float length = samples.seconds();
    return std::make_shared<AudioClip>(std::move(name), length,
                                       [samples = std::move(samples)] { return samples; });
}

AudioClip::AudioClip(std::string name, float length, Decoder decoder)
    : name_(std::move(name)), length_(length), decoder_(std::move(decoder)) {}

AudioClip::~AudioClip() {
    if (auto* device = detail::SoundDevice::IfOpen()) {
        // Unloading spares a sound that is being heard, so whatever plays the clip is stopped
        // first.
        device->StopAll(*this);
        device->Unload(*this);
    }
}

void AudioClip::Unload() {
    if (auto* device = detail::SoundDevice::IfOpen()) device->Unload(*this);
}
