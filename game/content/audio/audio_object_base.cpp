/*
 * Tells whether a sound started too recently: with a start at 10 and a cool-down of 2, until 12.
 */
#include "game/content/audio/audio_object_base.h"

#include "platform/core/time.h"

bool Audio::AudioObjectBase::isOnCooldown() const {
    return Time::time() < lastPlayTime + GetCooldown();
}
