#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/audio/samples.h"
#include "platform/core/ref.h"

/// A sound that an AudioSource can play. Its length is known at once; it is decoded when it is
/// first heard, so a clip that is only held costs next to nothing.
///
/// A built-in clip lasts until the app ends, and one from a bundle until that is closed: hold it by
/// Ref. A clip that ends while it plays falls silent.
class AudioClip final : public Object {
public:
    /// A built-in clip by resource path, such as "Sounds/Pop". Always the same clip for one path.
    /// Throws an Error that names the path if there is none.
    static Ref<AudioClip> Load(std::string_view path);
    /// The same, but empty if there is none.
    static Ref<AudioClip> Find(std::string_view path);

    /// A clip that belongs to the caller.
    static std::shared_ptr<AudioClip> Create(std::string name, Samples samples);

    using Decoder = std::function<std::optional<Samples>()>;
    AudioClip(std::string name, float length, Decoder decoder);
    AudioClip(const AudioClip&) = delete;
    ~AudioClip() override;

    /// Without folder and extension.
    const std::string& name() const { return name_; }
    /// In seconds, at pitch 1.
    float length() const { return length_; }

    /// Nothing if its file is damaged.
    std::optional<Samples> Decode() const { return decoder_(); }

    /// Frees the decoded sound, unless it is being heard. Playing decodes it again.
    void Unload();

private:
    std::string name_;
    float length_;
    Decoder decoder_;
};
