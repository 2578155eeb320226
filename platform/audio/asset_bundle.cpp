#include "platform/audio/asset_bundle.h"

#include <cmath>

#include "platform/core/error.h"
#include "platform/core/static.h"
#include "platform/storage/files.h"
#include "platform/text/unicode.h"

namespace {

constexpr std::string_view signature = "TUMOPAK1";
constexpr double microsecondsPerSecond = 1e6;

Static<std::vector<std::shared_ptr<AssetBundle>>> bundles;

/// Walks through a bundle's bytes, and throws FormatError rather than step outside them.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    bool isAtEnd() const { return rest_.empty(); }

    std::string_view Bytes(std::size_t count) {
        if (count > rest_.size()) throw FormatError("The bundle is cut short");
        const std::string_view bytes = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return bytes;
    }

    std::uint32_t Number() {
        std::uint32_t number = 0;
        for (const unsigned char byte : Bytes(4)) number = number >> 8 | std::uint32_t{byte} << 24;
        return number;
    }

    std::string_view Text() { return Bytes(Number()); }

private:
    std::string_view rest_;
};

void AppendNumber(std::string& bytes, std::size_t number) {
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(number >> shift);
}

void AppendText(std::string& bytes, std::string_view text) {
    AppendNumber(bytes, text.size());
    bytes += text;
}

std::string ClipNameOf(std::string_view assetName) {
    assetName.remove_prefix(assetName.rfind('/') + 1);
    return std::string(assetName.substr(0, assetName.rfind('.')));
}

}  // namespace

AssetBundle::AssetBundle(std::string bytes) : bytes_(std::move(bytes)) {
    Reader reader(bytes_);
    if (reader.Bytes(signature.size()) != signature) throw FormatError("Not a bundle");
    name_ = reader.Text();

    std::vector<std::pair<Entry*, std::uint32_t>> sizes;
    for (std::uint32_t count = reader.Number(); count > 0; --count) {
        const std::string_view assetName = reader.Text();
        Entry& entry = entries_[Unicode::ToLower(assetName)];
        entry.clipName = ClipNameOf(assetName);
        entry.length = static_cast<float>(reader.Number() / microsecondsPerSecond);
        sizes.emplace_back(&entry, reader.Number());
    }
    for (const auto& [entry, size] : sizes) entry->file = reader.Bytes(size);
    if (!reader.isAtEnd()) throw FormatError("The bundle is too long");
}

Ref<AssetBundle> AssetBundle::OpenFromMemory(std::string bytes) {
    try {
        return bundles->emplace_back(
            std::shared_ptr<AssetBundle>(new AssetBundle(std::move(bytes))));
    } catch (const FormatError&) {
        return {};
    }
}

Ref<AssetBundle> AssetBundle::OpenFromFile(const std::filesystem::path& file) {
    try {
        return OpenFromMemory(Files::ReadBytes(file));
    } catch (const FileError&) {
        return {};
    }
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
    return entries_.contains(Unicode::ToLower(assetName));
}

Ref<AudioClip> AssetBundle::LoadClip(std::string_view assetName) {
    const auto found = entries_.find(Unicode::ToLower(assetName));
    if (found == entries_.end()) return {};
    Entry& entry = found->second;
    if (!entry.clip) {
        entry.clip = std::make_shared<AudioClip>(
            entry.clipName, entry.length, [file = entry.file] { return Samples::Decode(file); });
    }
    return entry.clip;
}

void AssetBundle::Close() {
    const auto self = Shared(this);
    std::erase(*bundles, self);
}

void AssetBundleWriter::AddClip(std::string assetName, std::string soundFile) {
    const std::optional<float> length = Samples::SecondsOf(soundFile);
    if (!length) throw ArgumentError("Not a sound file: " + assetName);
    const auto [entry, isNew] = entries_.try_emplace(Unicode::ToLower(assetName));
    if (!isNew) throw ArgumentError("The bundle has this clip already: " + assetName);
    entry->second = {std::move(assetName), *length, std::move(soundFile)};
}

std::string AssetBundleWriter::Bytes() const {
    std::string bytes(signature);
    AppendText(bytes, name_);
    AppendNumber(bytes, entries_.size());
    for (const auto& [key, entry] : entries_) {
        AppendText(bytes, entry.assetName);
        AppendNumber(bytes, std::lround(entry.length * microsecondsPerSecond));
        AppendNumber(bytes, entry.file.size());
    }
    for (const auto& [key, entry] : entries_) bytes += entry.file;
    return bytes;
}
