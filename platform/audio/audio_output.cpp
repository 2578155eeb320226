/*
 * Keeps a bounded list of the clips that sources have started, and hands loopback mixing to the
 * sound device. Announce records a start before it raises onPlayed, so listeners already find it
 * in the history.
 */
#include "platform/audio/audio_output.h"

#include "platform/audio/sound_device.h"
#include "platform/core/error.h"
#include "platform/core/static.h"

namespace {

constexpr std::size_t historyLength = 500;

Static<std::vector<PlayedSound>> played;

}  // namespace

const std::vector<PlayedSound>& AudioOutput::history() {
    return *played;
}

std::vector<std::string> AudioOutput::playedClips() {
    std::vector<std::string> names;
    for (const PlayedSound& sound : *played) names.push_back(sound.clip);
    return names;
}

void AudioOutput::ClearHistory() {
    played->clear();
}

void AudioOutput::Announce(PlayedSound sound) {
    // The 501st start pushes out the first, so the list never outgrows historyLength.
    if (played->size() == historyLength) played->erase(played->begin());
    played->push_back(sound);
    onPlayed.Raise(sound);
}

void AudioOutput::UseLoopback() {
    detail::SoundDevice::OpenLoopback();
}

Samples AudioOutput::Render(float seconds) {
    detail::SoundDevice* device = detail::SoundDevice::IfOpen();
    if (!device) throw InvalidOperationError("Call AudioOutput::UseLoopback first");
    return device->Render(seconds);
}
