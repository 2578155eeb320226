#pragma once

#include <string>
#include <vector>

#include "platform/audio/samples.h"
#include "platform/core/event.h"

class AudioSource;

/// One start of a clip.
struct PlayedSound {
    std::string clip;  ///< The clip's name.
    Ref<AudioSource> source;
    double realTime = 0;
};

/// Where the sound goes: to the sound device, which is opened when the first clip plays. Without
/// one, and on a simulated clock, it goes nowhere and nothing is decoded. While the app is paused
/// it is muted.
class AudioOutput {
public:
    /// Whenever a source starts a clip or a one-shot, whether or not anything can be heard.
    static inline Event<const PlayedSound&> onPlayed;

    /// The latest few hundred starts of this run, the oldest first.
    static const std::vector<PlayedSound>& history();
    /// Their clips' names, for a test to match.
    static std::vector<std::string> playedClips();
    static void ClearHistory();

    /// For tests: what is started from now on is mixed in memory, to be taken with Render.
    static void UseLoopback();
    /// The next stretch of the loopback's mix, in mono. It does not move the frames' clock.
    static Samples Render(float seconds);

private:
    friend class AudioSource;
    static void Announce(PlayedSound sound);
};
