/*
 * Lets the book's titles and speech bubbles speak when tapped, writes the owner's name and decides
 * when to hint at the way back. Speaking buttons check the spread at the start and again after
 * each completed sentence, and their clips are looked up by audioKey at the tap.
 */
#include "game/books/reading/book_buttons.h"

#include <algorithm>

#include "game/books/book_feedback.h"
#include "game/books/reader/book_manager.h"
#include "game/books/reader/book_page.h"
#include "game/content/audio/audio_manager.h"
#include "game/content/narration/asset_bundle_sounds.h"
#include "game/save/profile.h"
#include "game/save/records/book_data.h"
#include "game/save/records/map_data.h"
#include "game/save/save_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/text/unicode.h"
#include "platform/tween/ease.h"
#include "platform/ui/graphics/label.h"

namespace Book = Audio::AssetBundleSounds::Narrator::Book;

namespace {

bool IsBeingSaid(const Ref<AudioClip>& clip) {
    return static_cast<bool>(
        Audio::AudioManager::GetSourcePlaying(clip, Audio::AudioChannels::Narrator));
}

}  // namespace

void SpeakingButton::OnStart() {
    BookManager_2::OnSentenceComplete.Subscribe(this, &SpeakingButton::CheckIfVisible);
    CheckIfVisible();
}

void SpeakingButton::CheckIfVisible() {
    // The whole spread counts, not just this page, and only the face is switched, so this
    // behaviour's own object stays as it is.
    face->SetActive(sceneObject()->GetInParents<BookPage>()->IsSpreadSolved());
}

void DialogButton::OnClick() {
    Bounce(face, 0.15f).SetEase(Ease::InOutQuad);
    // The bubble bounces even when its clip is already playing; only the narration is held back.
    if (const auto clip = Book::dialogue[audioKey]; !IsBeingSaid(clip)) Narrate(clip);
}

void BookButton::OnClick() {
    const auto clip = Book::paragraphs[audioKey];
    if (IsBeingSaid(clip)) return;
    Narrate(clip);
    Bounce(face, 0.3f).SetEase(Ease::InOutQuad);
}

void BookTitleButton::OnClick() {
    Narrate(Book::paragraphs[audioKey]);
    Bounce(face, 0.3f);
}

void BookOwnerTag::OnStart() {
    const std::string& name = SaveManager::currentProfile()->name;
    Get<Label>()->SetText(Unicode::ToUpper(name));
    sceneObject()->parent()->SetActive(!name.empty());
}

bool BookBackButton::TouchHelperConditionMet() {
    const auto profile = SaveManager::currentProfile();
    if (profile->help.bookBackButtonTimesUsed > 0) return false;
    // Only unsolved words that wait on the map hold the hint back: with two unsolved and neither
    // in wordsOnMap, this returns true.
    return std::ranges::none_of(profile->book.bookProgress, [&](const auto& progress) {
        return !progress->isSolved() &&
               std::ranges::any_of(profile->map.wordsOnMap, [&](const auto& word) {
                   return word->bookWordGUID == progress->guid();
               });
    });
}
