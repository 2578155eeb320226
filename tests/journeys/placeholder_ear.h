#pragma once

#include "game/content/audio/audio_clip_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_output.h"

/// Counts the starts of the sound that stands in for a missing clip, from its making on. In a
/// development build that sound is used for nothing else.
class PlaceholderEar final : public Object {
public:
    PlaceholderEar() {
        AudioOutput::onPlayed.Subscribe(this, [this](const PlayedSound& sound) {
            if (sound.clip == AudioClipManager::GetMissingSoundPlaceholder()->name()) heard++;
        });
    }

    int heard = 0;
};
