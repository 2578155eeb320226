/*
 * Finds and plays narration, and stretches a mouth to match. Lipsync starts a timer for the clip's
 * length and tweens the mouth to the vowel's shape; when the time is up, the mouth returns to rest
 * and onFinishedSpeaking is raised. Sound and mouth are separate calls, so the caller passes the
 * length along.
 */
#include "game/locks/parts/lock_speech.h"

#include <string_view>

#include "game/content/audio/audio_manager.h"
#include "game/content/narration/asset_bundle_sounds.h"
#include "platform/core/log.h"
#include "platform/text/unicode.h"
#include "platform/tween/tween.h"

namespace {

constexpr float shapingSeconds = 0.3f;
constexpr Vec2 closedLips{2.5f, 0.6f};

constexpr std::pair<std::u32string_view, Vec2> shapes[] = {
    {U"a", {1, 2}},    {U"eä", {3, 0.75f}},  {U"i", {3, 0.5f}}, {U"o", {1, 1}},
    {U"u", {0.8f, 1}}, {U"y", {0.8f, 1.2f}}, {U"æ", {3, 0.8f}}, {U"öøåœ", {1, 1.2f}},
};

}  // namespace

Ref<AudioClip> LockSpeech::FindClip(const std::string& text) {
    namespace Narrator = Audio::AssetBundleSounds::Narrator;
    return Unicode::Length(text) > 1 ? Narrator::Words::TryFind(text)
                                     : Narrator::Letters::TryFind(text);
}

Ref<AudioClip> LockSpeech::Say(const std::string& text) {
    const auto clip = FindClip(text);
    if (clip) Audio::AudioManager::Play(clip, Audio::AudioChannels::Narrator);
    return clip;
}

std::optional<Vec2> LockSpeech::MouthShape(const std::string& vowel) {
    if (vowel == "NA") return closedLips;
    // The letter as written goes first, so "ä" gets its own shape; "á" is not in the table and
    // falls back to that of "a".
    for (const std::string& form : {vowel, Unicode::Decomposed(vowel)}) {
        const char32_t letter = Unicode::ToLower(Unicode::First(form));
        for (const auto& [letters, shape] : shapes) {
            if (letters.find(letter) != letters.npos) return shape;
        }
    }
    return std::nullopt;
}

void TalkingMouth::OnCreate() {
    sceneObject()->SetLocalScale(Vec3(LockSpeech::restingMouth, 1));
}

void TalkingMouth::Lipsync(const std::string& vowel, float clipLength) {
    // Otherwise the end of the previous sound would close the mouth in the middle of this one.
    ending_.Cancel();
    // Set before the lookup, so that even a vowel without a shape ends with onFinishedSpeaking.
    ending_ = CallAfter(this, clipLength, [this] { ResetLipsync(); });
    if (const auto shape = LockSpeech::MouthShape(vowel)) return TakeShape(*shape);
    Log::Error("Not yet localized!");
}

void TalkingMouth::ResetLipsync() {
    TakeShape(LockSpeech::restingMouth);
    onFinishedSpeaking.Raise();
}

void TalkingMouth::TakeShape(Vec2 shape) {
    Tween::KillAll(sceneObject());
    Tween::Scale(sceneObject(), Vec3(shape, 1), shapingSeconds);
}
