/*
 * Reads and writes bundles of sound files. Opening a bundle parses its index through Reader and
 * keeps the stream, which the bundle's clips later share to fetch their bytes. The list of open
 * bundles owns them, and Close takes a bundle off it. The writer lays out the index that the
 * constructor parses, so the two must change together.
 */
#include "platform/audio/asset_bundle.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/core/error.h"
#include "platform/core/static.h"
#include "platform/storage/files.h"
#include "platform/text/unicode.h"

namespace {

constexpr std::string_view signature = "TUMOPAK1";
constexpr double microsecondsPerSecond = 1e6;

Static<std::vector<std::shared_ptr<AssetBundle>>> bundles;

/// Walks through a bundle's index, and throws FormatError rather than step outside the bundle.
class Reader {
public:
    explicit Reader(std::istream& source) : source_(source) {
        // A stream that failed to open reports -1 here. Taken as 0 bytes, it makes the first read
        // throw FormatError.
        left_ = std::max<std::streamoff>(0, source.seekg(0, std::ios::end).tellg());
        source.seekg(0);
    }

    std::int64_t bytesLeft() const { return left_; }

    std::string Bytes(std::uint32_t count) {
        // Checked before the string is allocated, so a damaged size cannot ask for more memory
        // than the bundle has bytes left.
        if (count > left_) throw FormatError("The bundle is cut short");
        left_ -= count;
        std::string bytes(count, 0);
        if (!source_.read(bytes.data(), count)) throw FormatError("The bundle cannot be read");
        return bytes;
    }

    std::uint32_t Number() {
        std::uint32_t number = 0;
        // Each byte enters at the top and is pushed down by those after it, so the first ends up
        // lowest: 2C 01 00 00 gives 300.
        for (const unsigned char byte : Bytes(4)) number = number >> 8 | std::uint32_t{byte} << 24;
        return number;
    }

    std::string Text() { return Bytes(Number()); }

private:
    std::istream& source_;
    std::int64_t left_;
};

/// Names are nearly always plain ASCII, and a bundle has thousands.
std::string KeyOf(std::string_view assetName) {
    std::string key(assetName);
    for (char& c : key) {
        // One byte beyond ASCII hands the whole original name over, and the part lowered so far is
        // dropped.
        if (c & 0x80) return Unicode::ToLower(assetName);
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return key;
}

void AppendNumber(std::string& bytes, std::size_t number) {
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(number >> shift);
}

void AppendText(std::string& bytes, std::string_view text) {
    AppendNumber(bytes, text.size());
    bytes += text;
}

std::string ClipNameOf(std::string_view assetName) {
    // Without a slash, rfind gives npos, and adding 1 wraps it to 0, so nothing is removed.
    // "Voices/Intro.ogg" becomes "Intro", and a name without a dot is kept whole.
    assetName.remove_prefix(assetName.rfind('/') + 1);
    return std::string(assetName.substr(0, assetName.rfind('.')));
}

}  // namespace

AssetBundle::AssetBundle(std::shared_ptr<std::istream> source) : source_(std::move(source)) {
    Reader reader(*source_);
    if (reader.Bytes(signature.size()) != signature) throw FormatError("Not a bundle");
    name_ = reader.Text();

    // Offsets are not in the file but summed up from the sizes: sounds of 100 and 250 bytes start
    // at 0 and 100, and exactly 350 bytes must follow the index.
    std::int64_t soundBytes = 0;
    for (std::uint32_t count = reader.Number(); count > 0; --count) {
        const std::string assetName = reader.Text();
        Entry& entry = entries_[KeyOf(assetName)];
        entry.clipName = ClipNameOf(assetName);
        entry.length = static_cast<float>(reader.Number() / microsecondsPerSecond);
        entry.offset = soundBytes;
        entry.size = reader.Number();
        soundBytes += entry.size;
    }
    if (soundBytes != reader.bytesLeft()) throw FormatError("The bundle is not of its size");
    // The index has been read to its last byte, so the stream now stands at the first sound.
    soundsBegin_ = source_->tellg();
}

Ref<AssetBundle> AssetBundle::Open(std::shared_ptr<std::istream> source) {
    try {
        // The constructor is private and out of reach of make_shared, hence the plain new. It runs
        // before the list grows, so a FormatError leaves the list as it was.
        return bundles->emplace_back(
            std::shared_ptr<AssetBundle>(new AssetBundle(std::move(source))));
    } catch (const FormatError&) {
        return {};
    }
}

Ref<AssetBundle> AssetBundle::OpenFromMemory(std::string bytes) {
    return Open(std::make_shared<std::istringstream>(std::move(bytes)));
}

Ref<AssetBundle> AssetBundle::OpenFromFile(const std::filesystem::path& file) {
    if (!Files::Exists(file)) return {};
    return Open(std::make_shared<std::ifstream>(file, std::ios::binary));
}

std::vector<Ref<AssetBundle>> AssetBundle::openBundles() {
    return {bundles->begin(), bundles->end()};
}

std::vector<std::string> AssetBundle::assetNames() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : entries_) names.push_back(name);
    return names;
}

bool AssetBundle::Contains(std::string_view assetName) const {
    return entries_.contains(KeyOf(assetName));
}

Ref<AudioClip> AssetBundle::LoadClip(std::string_view assetName) {
    const auto found = entries_.find(KeyOf(assetName));
    if (found == entries_.end()) return {};
    Entry& entry = found->second;
    if (!entry.clip) {
        // Captures the stream and the place of the sound rather than the bundle, so the clip does
        // not keep its own owner in memory.
        const auto decode = [source = source_, at = soundsBegin_ + entry.offset,
                             size = entry.size]() -> std::optional<Samples> {
            std::string file(size, 0);
            // Clips share this stream, and one failed read would leave its fail bit set and make
            // every later seek fail too.
            source->clear();
            if (!source->seekg(at).read(file.data(), size)) return {};
            return Samples::Decode(file);
        };
        entry.clip = std::make_shared<AudioClip>(entry.clipName, entry.length, decode);
    }
    return entry.clip;
}

void AssetBundle::Close() {
    // Besides being what the list is searched for, this keeps the bundle in memory until the
    // erasing is over.
    const auto self = Shared(this);
    std::erase(*bundles, self);
}

void AssetBundleWriter::AddClip(std::string assetName, std::string soundFile) {
    const std::optional<float> length = Samples::SecondsOf(soundFile);
    if (!length) throw ArgumentError("Not a sound file: " + assetName);
    // A taken key is refused before anything is moved, so the first clip stays as it was and the
    // message can still use the name.
    const auto [entry, isNew] = entries_.try_emplace(KeyOf(assetName));
    if (!isNew) throw ArgumentError("The bundle has this clip already: " + assetName);
    entry->second = {std::move(assetName), *length, std::move(soundFile)};
}

std::string AssetBundleWriter::Bytes() const {
    std::string bytes(signature);
    AppendText(bytes, name_);
    AppendNumber(bytes, entries_.size());
    for (const auto& [key, entry] : entries_) {
        AppendText(bytes, entry.assetName);
        // The reader divides by the same factor: 1.5 seconds are stored as 1500000.
        AppendNumber(bytes, std::lround(entry.length * microsecondsPerSecond));
        AppendNumber(bytes, entry.file.size());
    }
    // The sounds must follow in the order of the index above, since the reader derives their
    // offsets from it.
    for (const auto& [key, entry] : entries_) bytes += entry.file;
    return bytes;
}
