/*
 * Reads a word puzzle aloud in routines that wait out one sound before starting the next. A
 * slotted letter can start a short reading of the given letters that follow, while completion
 * starts the closing run of fanfare, letters, word and the notice to the parent. Both go through
 * Read, which plays one letter or one whole group. They share prefillRoutine_: a newer slotting
 * replaces the run it holds, and the closing run waits until it is over.
 */
#include "game/books/jigsaw/text_reader.h"

#include <algorithm>

#include "game/books/book_feedback.h"
#include "game/books/jigsaw/jigsaw_slot.h"
#include "game/books/jigsaw/jigsaw_v2.h"
#include "game/content/audio/audio_clip_manager.h"
#include "game/content/audio/sounds.h"
#include "game/content/narration/asset_bundle_sounds.h"
#include "platform/async/wait.h"
#include "platform/text/unicode.h"

namespace Tumo::Jigsaw::V2 {
namespace {

namespace Narrator = Audio::AssetBundleSounds::Narrator;

constexpr float shortestLetter = 0.35f;
/// The next letter begins this long before the clip has ended.
constexpr float letterOverlap = 0.05f;
constexpr float secondsBetweenBounces = 0.1f;
constexpr float pauseBeforePrefills = 0.5f, pauseAfterFanfare = 0.3f;
constexpr float pauseAfterWord = 0.5f, pauseBeforeClosing = 0.3f;

}  // namespace

float PlayPhonic(const std::string& phonetic) {
    return Narrate(Narrator::phonetics["phonic_" + phonetic]);
}

// A silent read counts as 0 seconds and still waits 0.35, while a clip of 0.8 seconds waits 0.75.
float ReadableLetter::Read(bool sound, float punchDelay) {
    const float seconds = sound ? Narrate(Narrator::Letters::TryFind(Unicode::Encode(letter_))) : 0;
    Bounce(sceneObject(), 0.2f).SetDelay(punchDelay);
    return std::max(shortestLetter, seconds - letterOverlap);
}

void TextReader::Register() {
    state->onLetterSlotted.Subscribe(this, &TextReader::OnLetterSlotted);
    state->onComplete.Subscribe(this, [this] { StartRoutine(ReadWord()); });
}

void TextReader::OnLetterSlotted() {
    const int from = state->nextAvailableSlot() + 1;
    // The range test has to come before given[from] is read.
    if (state->connections.connections.empty() || from >= state->length() || !state->given[from])
        return;
    prefillRoutine_.Stop();
    prefillRoutine_ = StartRoutine(ReadNextPrefills(from));
}

Routine TextReader::Read(int index) {
    const auto letter = [this](int i) { return state->slots[i]->Get<ReadableLetter>(); };
    const auto* group = state->connections.GetConnectionContainingIndex(index);
    float seconds = 0;
    if (!group) {
        seconds = letter(index)->Read(true, 0);
    } else if (group->GetEarliestIndex() == index) {
        // Only the bounces are staggered, at 0, 0.1 and 0.2 seconds for three letters. Without a
        // phonetic the letters' clips start together and the longest sets the wait. A later member
        // of a group gets neither branch, so its wait is 0.
        float delay = 0;
        for (const int member : group->indicies) {
            seconds = std::max(seconds, letter(member)->Read(!group->hasPhonetic(), delay));
            delay += secondsBetweenBounces;
        }
        if (group->hasPhonetic()) seconds = std::max(PlayPhonic(group->phonetic), shortestLetter);
    }
    co_await Seconds(seconds);
}

Routine TextReader::ReadNextPrefills(int from) {
    co_await Seconds(pauseBeforePrefills);
    for (int i = from; i < state->length() && state->given[i]; i++) {
        // Given letters outside a group are passed over here and first heard in ReadWord.
        if (state->connections.GetConnectionContainingIndex(i)) co_await Read(i);
    }
}

Routine TextReader::ReadWord() {
    while (prefillRoutine_.isRunning()) co_await NextFrame();
    AudioClipManager::Play(Sounds::UI_Jigsaw_WordComplete);
    co_await Seconds(pauseAfterFanfare);
    for (int i = 0; i < state->length(); i++) co_await Read(i);
    if (const auto clip = Narrator::Words::TryFind(Unicode::Encode(state->puzzle)))
        co_await Seconds(Narrate(clip) + pauseAfterWord);
    co_await Seconds(pauseBeforeClosing);
    parent->Notify(JigsawEvent::OnComplete);
}

}  // namespace Tumo::Jigsaw::V2
