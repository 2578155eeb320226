#pragma once

#include <cstdint>

namespace detail {

/// Names one sound on the device. It stays harmless to use after that has ended.
enum class VoiceId : std::uint64_t { None };

struct VoiceSettings {
    float volume = 1;
    float pitch = 1;
    int priority = 128;
    bool loop = false;
    bool lowPass = false;
    bool reverb = false;
};

}  // namespace detail
