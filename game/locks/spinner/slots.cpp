/*
 * Fills the row with one wheel for each character of the puzzle's first word, and rolls them until
 * the word stands there. Wheels turn from their creation, each frame moving the strip through
 * SetActiveTime, but can't stop until Begin hands them a letter. The row does that when the lock's
 * drop has finished, so the wheels must have been made by then, and the puzzle chosen before the
 * row starts. The end of the last wheel's settling is announced as the end of the whole
 * combination.
 */
#include "game/locks/spinner/slots.h"

#include <cmath>

#include "game/content/localization/localization_manager.h"
#include "game/content/narration/asset_bundle_sounds.h"
#include "game/foundation/words/alphabet.h"
#include "game/locks/spinner/data.h"
#include "game/save/save_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/text/unicode.h"
#include "platform/tween/tween.h"
#include "platform/ui/graphics/label.h"

namespace Tamrion::SpinnerLock {
namespace {

// How long the leftmost wheel rolls after its cue, before it may stop.
constexpr float firstRollSeconds = 5;
/// How much longer each wheel rolls than the one before.
constexpr float interval = 0.5f;
/// So that the wheels drift apart.
constexpr float cycleSpread = 0.1f;
constexpr float settleSeconds = 1.5f;
constexpr float tickVolume = 0.2f;

}  // namespace

void SlotWheel::OnCreate() {
    const Alphabet& letters =
        LocalizationManager::RequireAlphabet(SaveManager::currentProfile()->language);
    alphabet_ = letters.vowels;
    alphabet_.insert(alphabet_.end(), letters.consonants.begin(), letters.consonants.end());
    for (const auto& text : {incoming, outgoing}) text->SetText(Random::Pick(alphabet_));
    sineSoundOffset_ = Random::Range(0.f, Math::pi);
    audioSource->SetVolume(tickVolume);
    audioSource->SetPriority(0);
    SetActiveTime(0);
}

// A roll needs a result that isn't empty, as OnUpdate takes an empty one for a wheel that hasn't
// been told yet. The step time of 0.25 s grows by up to 0.1 s.
void SlotWheel::Begin(std::string result, float rollDuration) {
    result_ = std::move(result);
    rollTimeLeft_ = rollDuration;
    cycleTime_ += Random::Range(0.f, cycleSpread);
}

// The time left also runs down before Begin, which is harmless because Begin overwrites it.
// Stopping is considered only when a step is complete, so the settling starts near the beginning
// of a fresh step.
void SlotWheel::OnUpdate() {
    rollTimeLeft_ -= Time::deltaTime();
    SetActiveTime(activeTime_ + Time::deltaTime() / cycleTime_);
    if (activeTime_ < 1) return;
    Loop();
    if (!result_.empty() && rollTimeLeft_ <= 0) Stop();
}

// A tick sounds only on the way up through a mark: 0.4 to 0.55 ticks, while the drop from 1.05 to
// 0.05 in Loop doesn't. The strip goes from 66 at 0, with the outgoing letter in the middle, to
// -66 at 1, with the incoming one there.
void SlotWheel::SetActiveTime(float activeTime) {
    // Twice a step.
    for (const float tick : {0.5f, 1.f}) {
        if (activeTime_ < tick && activeTime >= tick) PlayCombinationTickSound();
    }
    activeTime_ = activeTime;
    holder->SetAnchoredPosition({0, Math::LerpUnclamped(pixelHeight, -pixelHeight, activeTime)});
}

// The letter that has arrived becomes the outgoing one just as the strip jumps back by a step, so
// the eye sees no jump. Time beyond 1 is carried over to keep the speed even.
void SlotWheel::Loop() {
    outgoing->SetText(incoming->text());
    incoming->SetText(Random::Pick(alphabet_));
    SetActiveTime(activeTime_ - 1);
}

// Disabling ends OnUpdate, which would otherwise fight the tween over the strip. The random
// incoming letter can be swapped here because it is still high above the middle. OutBack runs past
// 1 before it returns, which is why the strip's position is interpolated unclamped.
void SlotWheel::Stop() {
    SetEnabled(false);
    incoming->SetText(result_);
    Tween::Between(this, activeTime_, 1, settleSeconds, [this](float time) { SetActiveTime(time); })
        .SetEase(Ease::OutBack)
        .OnComplete([this] { Finish(); });
}

void SlotWheel::Finish() {
    PlayCombinationTickSound();
    Data::onLetterInPlace.Raise(result_);
    onFinished.Raise();
}

// The pitch swings between 1 and 2.5 and repeats every second. The random offset of each wheel
// keeps them from sounding alike.
void SlotWheel::PlayCombinationTickSound() {
    const float phase = static_cast<float>(Time::time()) * Math::pi + sineSoundOffset_;
    audioSource->SetPitch(1 + 1.5f * std::abs(std::sin(phase)));
    audioSource->Play();
}

void Slots::OnStart() {
    Resize(Unicode::Length(Data::current().puzzle.front()));
    Data::onLockAnimationFinished.Subscribe(this, &Slots::Spin);
}

// Centres the row: three wheels stand at -1, 0 and 1 widths. A row too wide for its area is
// shrunk, never enlarged: six wheels of 118 in an area of 600 get a scale of 600 / 708, about
// 0.85.
void Slots::Resize(int count) {
    float total = 0;
    for (int i = 0; i < count; i++) {
        const auto wheel = wheelTemplate.Instantiate(sceneObject());
        const float width = wheel->Get<UiRect>()->width();
        wheel->SetLocalPosition((i - (count - 1) / 2.f) * width, 0);
        wheels_.push_back(wheel->Get<SlotWheel>());
        total += width;
    }
    sceneObject()->SetLocalScale(std::min(1.f, Get<UiRect>()->width() / total));
}

// Needs a word of at least one character, and as many wheels as it has characters. Each wheel gets
// at least half a second more than its neighbour on the left; a step takes at most about 0.35 s,
// so waiting for its end doesn't upset the order.
void Slots::Spin() {
    const std::u32string word = Unicode::Decode(Data::current().puzzle.front());
    float rollDuration = firstRollSeconds;
    float spokenBefore = 0;
    for (std::size_t i = 0; i < word.size(); i++) {
        const std::string letter = Unicode::Encode(word[i]);
        wheels_[i]->Begin(letter, rollDuration);
        rollDuration += interval + spokenBefore;
        const auto clip = Audio::AssetBundleSounds::Narrator::Words::TryFind(letter);
        spokenBefore = clip ? clip->length() : 0;
    }
    wheels_.back()->onFinished.Subscribe(this, [] { Data::onCombinationFinished.Raise(); });
}

}  // namespace Tamrion::SpinnerLock
