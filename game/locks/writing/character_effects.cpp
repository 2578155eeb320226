/*
 * Dresses the writing lock with what reacts to the tracing but doesn't judge it: the writer's
 * picture, the pulse and blink that invite a touch, the spoken word and the mouth. The parts are
 * driven by the controller's broadcasts. One touch starts the word's sound, and the broadcast that
 * follows carries the clip whose length times the mouth.
 */
#include "game/locks/writing/character_effects.h"

#include <cmath>

#include "game/foundation/effects/indication_helper.h"
#include "game/foundation/words/vowels.h"
#include "game/locks/parts/beginners_help.h"
#include "game/locks/parts/lock_speech.h"
#include "game/locks/writing/line.h"
#include "game/save/curriculum/curriculum_data.h"
#include "game/save/save_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/tween/tween.h"
#include "platform/ui/graphics/image.h"

namespace Tamrion::WritingLock {
namespace {

// The scale swings between 0.86 and 1.14.
constexpr float pulseAmplitude = 0.14f;
/// Swells and shrinks a second.
constexpr float pulseFrequency = 2;
constexpr float blinkInterval = 0.5f;
/// Never quite gone: the child must see where to put the finger.
constexpr float blinkAlpha = 0.45f;

constexpr Vec2 vowelScale{0.5f, 0.75f};
/// Of the clip, for all of its vowels.
constexpr float vowelShare = 0.25f;
constexpr float closingSeconds = 0.3f;

}  // namespace

void CharacterSpriteSetter::OnCreate() {
    startSprite_ = Get<Image>()->sprite();
}

// Keeps one entry for each letter in the bundle's order, so that the letter index of a path point
// finds its writer. There must be at least one letter, as `at` throws on a missing index.
void CharacterSpriteSetter::OnBundleReceived(const Bundle& bundle) {
    for (const auto& letter : bundle.letters) charInfo_.push_back(letter.character);
    Show(0);
}

void CharacterSpriteSetter::Show(int letterIndex) {
    const auto& [color, sprite] = charInfo_.at(letterIndex);
    Get<Image>()->SetSprite(sprite ? sprite : startSprite_);
    line->SetLineColor(color);
}

void CharacterPulse::OnUpdate() {
    activeTime_ += Time::deltaTime();
    sceneObject()->SetLocalScale(1 + std::sin(activeTime_ * Math::pi * pulseFrequency) *
                                         pulseAmplitude);
}

// A full round takes a second: half of it opaque, half faded. It begins opaque, because enabling
// resets the time.
void CharacterBlink::OnUpdate() {
    activeTime_ += Time::deltaTime();
    const bool shown = Math::Repeat(activeTime_, 2 * blinkInterval) < blinkInterval;
    Get<Image>()->SetAlpha(shown ? 1 : blinkAlpha);
}

// Otherwise a touch during the faded half would leave the image faded.
void CharacterBlink::OnDisable() {
    Get<Image>()->SetAlpha(1);
}

void CharacterTouchEffect::OnStart() {
    // Made any sooner, the hint would be suspended along with the level.
    if (NeedsBeginnersHelp(SaveManager::currentProfile()->curriculum.writingLockResults))
        AddUiTapHint(sceneObject());
}

// Without a clip nothing is broadcast, and the mouth stays as it is.
void WordSoundPlayer::OnTouchStart(const Touch&) {
    if (const auto clip = LockSpeech::Say(letters_))
        controller()->SafeBroadcast(&IMessageReceiver::OnWordSpoken, letters_, *clip);
}

// The running sequence must go first, or it would keep stretching the mouth and finally bring the
// default one back, even over the laugh at the end.
void LipSync::Show(const Ref<SceneObject>& mouth) {
    Tween::KillAll(this);
    speakingMouth->SetLocalScale(1);
    for (const auto& each : {defaultMouth, speakingMouth, completeMouth})
        each->SetActive(each == mouth);
}

void LipSync::OnWordSpoken(const std::string& word, const AudioClip& clip) {
    Show(speakingMouth);
    const auto sequence = Tween::Sequence(this);
    const auto stretch = [&](Vec2 size, float seconds) {
        sequence.Append(Tween::Scale(speakingMouth, Vec3(size, 1), seconds));
    };
    // With two vowels and a clip of 2 s, each shape takes 2 * 0.25 / 2 = 0.25 s, and the closing
    // 0.3 s more. A vowel without a shape of its own gets the resting one. A word with no vowels
    // skips the loop, and with it the division by zero, and takes the whole clip for a single
    // stretch.
    const auto vowels =
        StringExtensionMethods::GetAllVowels(word, SaveManager::currentProfile()->language);
    for (const std::string& vowel : vowels) {
        stretch(LockSpeech::MouthShape(vowel).value_or(LockSpeech::restingMouth) * vowelScale,
                clip.length() * vowelShare / vowels.size());
    }
    if (vowels.empty()) stretch(LockSpeech::restingMouth, clip.length());
    stretch(Vec2(1), closingSeconds);
    sequence.OnComplete([this] { Show(defaultMouth); });
}

}  // namespace Tamrion::WritingLock
