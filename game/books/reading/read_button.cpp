/*
 * Reads a paragraph aloud and keeps the bubble's colour in step. StartReading announces itself
 * through BookReadingManager, which makes the other buttons stop, then runs Read as a routine;
 * both its end and an interruption go through StopReading.
 */
#include "game/books/reading/read_button.h"

#include <utility>

#include "game/books/book_feedback.h"
#include "game/books/reading/book_reading_manager.h"
#include "game/content/audio/audio_manager.h"
#include "platform/async/wait.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/color.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphics/image.h"

namespace {
constexpr float fadeSeconds = 0.3f;
/// Before the clip, and after it.
constexpr float pauseSeconds = 0.3f;
}  // namespace

void ReadButton::OnCreate() {
    BookReadingManager::OnStartedReading.Subscribe(this, [this](const Ref<ReadButton>& reader) {
        if (reader.Get() != this) StopReading();
    });
}

void ReadButton::OnClick() {
    Bounce(buttonRect, 0.2f);
    ReadButtonClicked.Raise();
}

void ReadButton::SetActive(bool active) {
    canvasGroup->interactable = canvasGroup->blocksTouches = active;
    Tween::Fade(canvasGroup, active ? 1 : 0, fadeSeconds);
}

void ReadButton::StartReading(Ref<AudioClip> clip) {
    // Ignores a second start until StopReading clears the flag.
    if (std::exchange(isReading_, true)) return;
    BookReadingManager::StartReading(this);
    readRoutine_ = StartRoutine(Read(std::move(clip)));
}

Routine ReadButton::Read(Ref<AudioClip> clip) {
    bubble->SetColor(Color::black);
    co_await RealSeconds(pauseSeconds);
    player_ = Audio::AudioManager::Play(clip, Audio::AudioChannels::Narrator);
    playId_ = player_->playId();
    // A clip of 2 seconds keeps the bubble black for 2.6 seconds: 0.3 before, 2 of speech and 0.3
    // after.
    co_await RealSeconds(player_->length() + pauseSeconds);
    StopReading();
}

void ReadButton::StopReading() {
    // Clearing the flag first makes a repeated call return at once, even one from a listener of
    // ReadButtonFinished.
    if (!std::exchange(isReading_, false)) return;
    // The narrator has one player, which may be saying a word or a bubble by now.
    if (player_ && player_->playId() == playId_) player_->Stop();
    player_ = nullptr;
    bubble->SetColor(Color::white);
    ReadButtonFinished.Raise();
    // At the natural end this is called from within the routine itself, so stopping it comes last.
    readRoutine_.Stop();
}
