#pragma once

#include <filesystem>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"

/// Many compressed clips in one file, such as a language's narration. It stays open until it is
/// closed or the app ends. Asset names are paths with an extension, and match whatever their case.
///
/// The file, in which numbers are 32 bits, low byte first, and a text is its size and its bytes:
/// the 8 bytes "TUMOPAK1"; the bundle's name; the number of clips; for each its asset name, its
/// length in microseconds and its size; then the clips' sound files in that order, up to the end.
class AssetBundle final : public Object {
public:
    /// Empty if the bytes are not a whole bundle.
    static Ref<AssetBundle> OpenFromMemory(std::string bytes);
    /// Empty as well if the file cannot be read. Only its index is read now, and a clip
    /// when it is heard. The file may be deleted, or another moved into its place, meanwhile.
    static Ref<AssetBundle> OpenFromFile(const std::filesystem::path& file);
    /// In the order they were opened.
    static std::vector<Ref<AssetBundle>> openBundles();

    const std::string& name() const { return name_; }
    /// In lower case, sorted.
    std::vector<std::string> assetNames() const;
    bool Contains(std::string_view assetName) const;

    /// Always the same clip for one asset; empty if there is none.
    Ref<AudioClip> LoadClip(std::string_view assetName);

    /// Ends the bundle and its clips: Refs to them turn false, and what plays them stops.
    void Close();

private:
    struct Entry {
        std::string clipName;
        float length = 0;
        std::int64_t offset = 0;
        std::uint32_t size = 0;
        std::shared_ptr<AudioClip> clip;
    };

    static Ref<AssetBundle> Open(std::shared_ptr<std::istream> source);
    explicit AssetBundle(std::shared_ptr<std::istream> source);

    std::shared_ptr<std::istream> source_;
    std::int64_t soundsBegin_ = 0;
    std::string name_;
    std::map<std::string, Entry> entries_;
};

/// Puts a bundle together. The same clips give the same bytes, in whatever order they are added.
class AssetBundleWriter {
public:
    explicit AssetBundleWriter(std::string bundleName) : name_(std::move(bundleName)) {}

    /// Takes the bytes of a sound file (see Samples::Encode), whatever the name's extension says.
    /// Throws ArgumentError if they are none, or if the name is taken.
    void AddClip(std::string assetName, std::string soundFile);

    std::string Bytes() const;

private:
    struct Entry {
        std::string assetName;
        float length = 0;
        std::string file;
    };

    std::string name_;
    std::map<std::string, Entry> entries_;
};
