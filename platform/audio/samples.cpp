/*
 * Turns WAV, FLAC or Ogg bytes in memory into float samples and back, using libsndfile. Reading
 * looks at the leading bytes, opens a MemoryFile and checks its header, and only then makes room
 * for samples or works out a length. Writing opens the same class on a string, which libsndfile
 * fills through the callbacks and which is complete only once the handle is closed.
 */
#include "platform/audio/samples.h"

#include <algorithm>
#include <memory>

#include <sndfile.h>

#include "platform/core/error.h"

namespace {

// A damaged header must not make us allocate gigabytes.
constexpr sf_count_t maximumFrames = 48000 * 60 * 10;
constexpr int lowestRate = 4000;
constexpr int highestRate = 192000;
/// The Vorbis encoder puts what it is given on the stack.
constexpr std::size_t framesPerWrite = 4096;

/// A sound file in memory, opened with libsndfile.
class MemoryFile {
public:
    SF_INFO info{};

    // The bytes are viewed and not copied, so they must outlive this object.
    explicit MemoryFile(std::string_view bytes) : bytes_(bytes) { Open(SFM_READ); }
    MemoryFile(std::string& output, SF_INFO format) : info(format), output_(&output) {
        Open(SFM_WRITE);
    }
    // libsndfile keeps `this` for its callbacks and the destructor closes the handle, so a copy
    // would close it a second time.
    MemoryFile(const MemoryFile&) = delete;
    ~MemoryFile() {
        if (handle_) sf_close(handle_);
    }

    SNDFILE* handle() const { return handle_; }

    // The limit counts frames, not seconds: 28,800,000 frames are ten minutes at 48 kHz, but
    // twenty at 24 kHz.
    bool isPlayable() const {
        return handle_ && info.channels >= 1 && info.channels <= 2 && info.frames >= 0 &&
               info.frames <= maximumFrames && info.samplerate >= lowestRate &&
               info.samplerate <= highestRate;
    }

private:
    static MemoryFile& Self(void* self) { return *static_cast<MemoryFile*>(self); }

    void Open(int mode) {
        SF_VIRTUAL_IO io{
            .get_filelen = [](void* self) -> sf_count_t { return Self(self).bytes_.size(); },
            .seek = [](sf_count_t by, int from, void* self) { return Self(self).Seek(by, from); },
            .read = [](void* to, sf_count_t size, void* self) { return Self(self).Read(to, size); },
            .write = [](const void* from, sf_count_t size,
                        void* self) { return Self(self).Write(from, size); },
            .tell = [](void* self) { return Self(self).position_; }};
        handle_ = sf_open_virtual(&io, mode, &info, this);
    }

    // Keeps the position within the file, which Read and Write rely on. In 100 bytes, 20 forward
    // from 90 is cut to 10 and ends at 100.
    sf_count_t Seek(sf_count_t by, int from) {
        const sf_count_t size = bytes_.size();
        const sf_count_t origin = from == SEEK_SET ? 0 : from == SEEK_CUR ? position_ : size;
        return position_ = origin + std::clamp(by, -origin, size - origin);
    }

    sf_count_t Read(void* to, sf_count_t size) {
        const sf_count_t count = bytes_.copy(static_cast<char*>(to), size, position_);
        position_ += count;
        return count;
    }

    // Overwrites what is at the position and grows the string past its end, as when a header is
    // filled in afterwards. The view is renewed because growing may move the string's memory.
    sf_count_t Write(const void* from, sf_count_t size) {
        output_->replace(position_, size, static_cast<const char*>(from), size);
        bytes_ = *output_;
        position_ += size;
        return size;
    }

    std::string_view bytes_;
    std::string* output_ = nullptr;
    sf_count_t position_ = 0;
    SNDFILE* handle_ = nullptr;
};

/// Keeps downloaded bytes away from the parsers of libsndfile's many other formats.
bool IsKnownFormat(std::string_view file) {
    return file.starts_with("RIFF") || file.starts_with("fLaC") || file.starts_with("OggS");
}

int FormatOf(Samples::Encoding encoding) {
    switch (encoding) {
        case Samples::Encoding::Wav: return SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        case Samples::Encoding::Flac: return SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
        case Samples::Encoding::Vorbis: return SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    }
    return 0;
}

}  // namespace

std::optional<Samples> Samples::Decode(std::string_view file) {
    if (!IsKnownFormat(file)) return std::nullopt;
    const MemoryFile sound(file);
    if (!sound.isPlayable()) return std::nullopt;

    Samples samples{.rate = sound.info.samplerate, .channels = sound.info.channels};
    samples.values.resize(sound.info.frames * sound.info.channels);
    const sf_count_t read =
        sf_readf_float(sound.handle(), samples.values.data(), sound.info.frames);
    // Fewer frames than the header promised means that the data is cut short or damaged.
    if (read != sound.info.frames) return std::nullopt;
    return samples;
}

std::optional<float> Samples::SecondsOf(std::string_view file) {
    if (!IsKnownFormat(file)) return std::nullopt;
    const MemoryFile sound(file);
    if (!sound.isPlayable()) return std::nullopt;
    // Frames already count all channels together: 66150 of them at 44100 Hz are 1.5 seconds, mono
    // or stereo.
    return static_cast<float>(sound.info.frames) / sound.info.samplerate;
}

std::string Samples::Encode(Encoding encoding) const {
    std::string bytes;
    {
        // The inner block closes the file before `bytes` is returned, since libsndfile may finish
        // its output only on closing.
        const MemoryFile sound(
            bytes, {.samplerate = rate, .channels = channels, .format = FormatOf(encoding)});
        if (!sound.handle()) throw ArgumentError("These samples cannot be encoded");
        // Without clipping, values beyond full scale could wrap around to the opposite sign as
        // they become integers.
        sf_command(sound.handle(), SFC_SET_CLIPPING, nullptr, SF_TRUE);
        // 10000 frames are written as 4096, 4096 and 1808.
        for (std::size_t frame = 0; frame < frameCount(); frame += framesPerWrite) {
            sf_writef_float(sound.handle(), &values[frame * channels],
                            std::min(framesPerWrite, frameCount() - frame));
        }
    }
    return bytes;
}
