/*
 * Hands out a randomly picked clip from the list kept on its object, and leaves playing it to the
 * caller.
 */
#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/random.h"
#include "platform/scene/component.h"

/// Clips that an object chooses among.
class AudioClipHolder final : public Component {
public:
    static constexpr bool copyable = true;

    std::vector<Ref<AudioClip>> clips;

    Ref<AudioClip> GetRandomClip() const { return Random::Pick(clips); }
};
