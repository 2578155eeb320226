/*
 * Runs the padlock's face and records how its puzzle went. Loading a task deals the words onto
 * keyholes and leaves the face asleep. The key then drives it from outside: it wakes the face, has
 * the answer spoken and reports either a wrong keyhole or the right one. Tries go into the result
 * held jointly with the task, which the screen reads when it closes. The task and padlockScreen
 * must both be set before an answer comes in.
 */
#include "game/locks/padlock/plate_lock.h"

#include "game/content/audio/audio_clip_manager.h"
#include "game/content/narration/asset_bundle_sound_loader.h"
#include "game/foundation/words/vowels.h"
#include "game/locks/padlock/plate_lock_keyhole.h"
#include "game/locks/padlock/plate_lock_screen.h"
#include "game/locks/parts/lock_speech.h"
#include "game/locks/progression/progression.h"
#include "game/save/curriculum/curriculum_data.h"
#include "game/save/report/report_manager.h"
#include "game/save/save_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/tween/tween.h"
#include "platform/ui/graphics/label.h"

namespace {

constexpr float firstBlinkAfter = 0.5f;
constexpr float blinkSeconds = 0.12f;
constexpr float openBoltHeight = 210;
constexpr float boltSeconds = 0.5f;
/// The answer is heard once more before the cheers.
constexpr float cheerDelay = 1;
/// Keyholes sit in rows of up to three, centred on the face whatever their number.
constexpr int keyholesInRow = 3;
constexpr Vec2 keyholeSpacing{150, 125};
constexpr float faceMiddle = 32;

// Rounds the number of rows up and shares the holes out among them. Four make two rows of two, at
// x -75 and 75 and y 94.5 and -30.5; five make a row of three above a row of two.
std::vector<Vec2> KeyholePlaces(int count) {
    const int rows = (count + keyholesInRow - 1) / keyholesInRow;
    // With no keyholes there are no rows, and the test avoids a division by zero.
    const int perRow = rows > 0 ? (count + rows - 1) / rows : 0;
    std::vector<Vec2> places;
    for (int row = 0; row < rows; row++) {
        const int inRow = std::min(perRow, count - row * perRow);
        const float y = faceMiddle + (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) *
                                         keyholeSpacing.y;
        for (int i = 0; i < inRow; i++) {
            const float x =
                (static_cast<float>(i) - static_cast<float>(inRow - 1) / 2) * keyholeSpacing.x;
            places.emplace_back(x, y);
        }
    }
    return places;
}

}  // namespace

void PlateLock::LoadPlateLockTask(const PlateLockTask& task) {
    result_ = task.result;
    SetQuiz(task.puzzle);
    SetMouth(Mouth::Sleep);
    SetEyesClosed(true);
    // Speech sets the open mouth and this takes it away again, so the face needs no timer of its
    // own.
    talkMouth->onFinishedSpeaking.Subscribe(this, &PlateLock::GoBackToNoExpression);
    Audio::AssetBundleSoundLoader::LoadWords(task.puzzle);
}

void PlateLock::SetQuiz(const std::vector<std::string>& alternatives) {
    // Taken before the shuffle, because being first is the one thing that marks the answer.
    correctAnswer = alternatives.front();
    std::vector<Vec2> places = KeyholePlaces(static_cast<int>(alternatives.size()));
    auto words = alternatives;
    Random::Shuffle(places);
    Random::Shuffle(words);
    for (const std::string& word : words) {
        const auto object = keyholeTemplate.Instantiate(keyholeParent);
        const auto keyhole = object->Get<PlateLockKeyhole>();
        keyhole->isCorrectAnswer = word == correctAnswer;
        keyhole->text->SetText(word);
        object->name = "Keyhole " + word + (keyhole->isCorrectAnswer ? " - correct" : "");
        // The number of keyholes made so far is the index of the next place. That holds while the
        // list starts out empty, so a second quiz on the same padlock would run past the places.
        object->SetLocalPosition(places.at(keyholes_.size()));
        keyholes_.push_back(keyhole);
    }
}

void PlateLock::SetMouth(Mouth shape) {
    for (const auto& child : mouth->children())
        child->SetActive(child->siblingIndex() == static_cast<int>(shape));
}

void PlateLock::SetEyesClosed(bool closed) {
    eyesAwake->SetActive(!closed);
    eyesSleep->SetActive(closed);
}

void PlateLock::Awaken() {
    // The key calls this at every touch; after the first one the blinking must go on undisturbed.
    if (std::exchange(isAwake_, true)) return;
    SetEyesClosed(false);
    blinkCountdown_ = firstBlinkAfter;
}

void PlateLock::OnUpdate() {
    duration_ += Time::unscaledDeltaTime();
    // While the face sleeps the test stops at isAwake_, so the countdown stands still.
    if (!isAwake_ || (blinkCountdown_ -= Time::deltaTime()) > 0) return;
    const bool closing = eyesAwake->activeSelf();
    SetEyesClosed(closing);
    // Shut eyes stay shut for 0.12 seconds, and open ones stay open for a random whole number of
    // seconds.
    blinkCountdown_ = closing ? blinkSeconds : static_cast<float>(Random::Range(1, 6));
}

void PlateLock::SpeakCorrectWord() {
    const auto clip = LockSpeech::Say(correctAnswer);
    // Without a clip the mouth is left alone, since no lipsync would run to close it again.
    if (!clip) return Log::Warning("Couldn't find sound for: {}", correctAnswer);
    SetMouth(Mouth::Speak);
    talkMouth->Lipsync(StringExtensionMethods::GetFirstVowel(
                           correctAnswer, SaveManager::currentProfile()->language),
                       clip->length());
}

void PlateLock::GoBackToNoExpression() {
    SetMouth(isUnlocked_ ? Mouth::Smile : Mouth::Neutral);
}

void PlateLock::AnsweredWrong(const std::string& keyholeWord) {
    result_->IncrementNumberOfAttempts();
    failed_ = true;
    SpeakCorrectWord();
    ReportManager::UpdateWordsPlayedWith(keyholeWord);
}

void PlateLock::Unlock(const std::string& correctWord) {
    // A padlock counts as solved once, however often this is called.
    if (std::exchange(isUnlocked_, true)) return;
    padlockScreen->GetTaskCreator().NotifyTaskCompleted(correctWord, !failed_);
    Log::Info("Tring to update platelock with id: " + result_->id);
    // Must come before the routine starts: the screen's Exit reads solved to choose between
    // closing at once and staying for the celebration.
    result_->Solve();
    // The successful try counts too, and has to be added before attempts is passed on below.
    result_->IncrementNumberOfAttempts();
    Tumo::Progression::Progression::CompletePuzzle(correctAnswer, result_->numberOfAlternatives,
                                                   result_->attempts, TestType::PlateLock);
    StartRoutine(UnlockRoutine());
}

Routine PlateLock::UnlockRoutine() {
    Tween::LocalMoveY(bolt, openBoltHeight, boltSeconds).SetEase(Ease::OutBounce);
    // Exit returns at once and closes the padlock after its 3 seconds of celebration, which leaves
    // time for the cheer after 1.
    padlockScreen->Exit();
    co_await RealSeconds(cheerDelay);
    // An expired countdown makes the eyes blink in the next update, together with the cheer.
    blinkCountdown_ = 0;
    AudioClipManager::Play(Sounds::UI_HUD_Cheers);
    AudioClipManager::Play(Sounds::UI_Locks_Unlock);
}
