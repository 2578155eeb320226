#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Decoded sound, mono or stereo, and its way into and out of sound files.
struct Samples {
    enum class Encoding {
        Wav,
        Flac,    ///< Exact; for effects and loops.
        Vorbis,  ///< Small; for speech.
    };

    int rate = 44100;
    int channels = 1;
    /// From -1 to 1, the channels taking turns.
    std::vector<float> values;

    std::size_t frameCount() const { return values.size() / channels; }
    float seconds() const { return static_cast<float>(frameCount()) / rate; }

    /// From the bytes of a WAV, FLAC or Ogg file; nothing if they are damaged or absurdly long.
    static std::optional<Samples> Decode(std::string_view file);
    /// The length of such a file, without decoding it.
    static std::optional<float> SecondsOf(std::string_view file);

    std::string Encode(Encoding encoding) const;
};
