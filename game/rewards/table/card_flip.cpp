/*
 * Lifts a card off the table, enlarges it and puts it back. CardFlip::Show builds the copy and
 * lets Reveal fly it up, start the reading and notify the small card; the callback given to the
 * fade, or the back action, leads to CardFlip::Hide, which flies it down again. card_ marks
 * whether one is showing, and the fade and the table's scrolling are switched together with it.
 */
#include "game/rewards/table/card_flip.h"

#include "game/content/audio/audio_clip_manager.h"
#include "game/content/audio/audio_manager.h"
#include "game/foundation/ui/ui_fade.h"
#include "game/rewards/achievements/achievement.h"
#include "game/rewards/cards/card.h"
#include "game/rewards/table/card_table.h"
#include "game/rewards/table/dummy_card.h"
#include "platform/async/delayed_call.h"
#include "platform/ui/pointer/pointer_events.h"
#include "platform/ui/widgets/widgets.h"

namespace Tumo::UI::AchievementCards {

namespace {

using State = UIDummyCard::State;

constexpr float flightSeconds = 0.25f;
constexpr float enlargedScale = 1.12f;
/// A new card waits for its fanfare.
constexpr float newCardReadingDelay = 4, readingDelay = 0.5f;
constexpr float openingSoundDelay = 1;

}  // namespace

void UIAchievementCard::Reveal(const Ref<UIDummyCard>& dummyCard) {
    dummyCard_ = dummyCard;
    const bool isNew = dummyCard->state == State::ReadyToFlip;
    if (isNew) {
        UICardTable::instance->FireConfetti();
        AudioClipManager::Play(Sounds::UI_RewardCards_FirstFlip);
    }
    AudioClipManager::Play(Sounds::UI_RewardCards_Pickup);

    card->Show(*dummyCard->achievement);
    card->SetWordsTappable(true);
    for (const auto& word : card->words)
        word->onTouched.Subscribe(this, &UIAchievementCard::StopRead);
    card->picture->pickable = true;
    card->picture->sceneObject()->Add<PointerEvents>()->onDown.Subscribe(
        this, &UIAchievementCard::SaySentence);
    reading_ = StartRoutine(ReadRoutine(isNew ? newCardReadingDelay : readingDelay));

    const auto body = dummyCard->body->sceneObject();
    // Starts over the small card, then moves to the parent's middle.
    sceneObject()->SetPosition(body->position());
    Tween::LocalMove(sceneObject(), Vec3(0), flightSeconds);
    Tween::Scale(sceneObject(), enlargedScale, flightSeconds).From(UIDummyCard::scale);
    // Starts with the small card's tilt, and turned away unless its state is Normal, so that the
    // flight includes the flip.
    card->sceneObject()->SetLocalEulerAngles(
        {0, dummyCard->state == State::Normal ? 0.f : 180.f, body->localAngle()});
    Tween::LocalRotate(card->sceneObject(), Vec3(0), flightSeconds).SetEase(Ease::InOutSine);
    // Called after the small card's state and position have been read, so that what it changes
    // there cannot disturb the flight.
    dummyCard->OnDetailCardOpen();
}

void UIAchievementCard::Hide() {
    StopRead();
    // The card takes no more touches on its way back.
    Get<CanvasGroup>()->blocksTouches = false;
    AudioClipManager::Play(Sounds::UI_RewardCards_Return);
    if (dummyCard_->state != State::Normal)
        Tween::LocalRotate(card->sceneObject(), Vec3(0, 180, 0), flightSeconds);
    // Ends the flight up, if it is still running, before the one down begins.
    Tween::KillAll(sceneObject());
    Tween::Scale(sceneObject(), UIDummyCard::scale, flightSeconds);
    Tween::Move(sceneObject(), dummyCard_->sceneObject()->position(), flightSeconds)
        .OnComplete([this] {
            sceneObject()->Destroy();
            dummyCard_->OnDetailCardClose();
        });
}

Routine UIAchievementCard::ReadRoutine(float delay) {
    co_await Seconds(delay);
    for (const auto& word : card->words) co_await word->Read();
}

void UIAchievementCard::StopRead() {
    reading_.Stop();
    card->StopReading();
    // Emptied as it is stopped, so a second call finds no player to stop.
    if (const auto player = std::exchange(sentencePlayer_, nullptr)) player->Stop();
}

void UIAchievementCard::SaySentence() {
    const auto sentence = dummyCard_->achievement->GetSentence();
    // Checked before StopRead, so a card without a sentence goes on reading.
    if (!sentence) return;
    StopRead();
    sentencePlayer_ = Audio::AudioManager::Play(sentence, Audio::AudioChannels::Narrator);
    Tween::CompleteAll(card->picture->sceneObject());
    Tween::PunchScale(card->picture->sceneObject(), Vec3(0.15f), 0.5f, {.vibrato = 1});
}

void CardFlip::OnStart() {
    CallAfter(this, openingSoundDelay,
              [] { AudioClipManager::Play(Sounds::UI_RewardCards_OpenTable); });
}

void CardFlip::Show(const Ref<UIDummyCard>& dummyCard) {
    if (card_) return;
    const auto root =
        AddGroup(sceneObject(), "Enlarged Card", Place::Center(Card::size))->sceneObject();
    root->Add<HitArea>();
    card_ = root->Add<UIAchievementCard>();
    // Set before Reveal, which fills it in.
    card_->card = Card::AddTo(root);
    card_->Reveal(dummyCard);
    UIFade::Show([] { instance->Hide(); });
    UICardTable::instance->SetScrolls(false);
}

void CardFlip::Hide() {
    if (!card_) return;
    // card_ is emptied first, so another card can be shown while this one still flies back, and a
    // second call does nothing.
    std::exchange(card_, nullptr)->Hide();
    UIFade::Hide();
    UICardTable::instance->SetScrolls(true);
}

bool CardFlip::CloseByBack() {
    // Read before Hide empties card_; the result tells whether there was a card to close.
    const bool wasShowing = isShowing();
    Hide();
    return wasShowing;
}

}  // namespace Tumo::UI::AchievementCards
