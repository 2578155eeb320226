#pragma once

#include "game/foundation/ui/closed_by_back.h"
#include "platform/scene/behaviour.h"

class Card;
namespace Audio {
class AudioPlayer;
}

namespace Tumo::UI::AchievementCards {

class UIDummyCard;

/// The enlarged copy of a card on the table. It reads its words, and says a sentence when its
/// picture is touched.
class UIAchievementCard final : public Behaviour {
public:
    Ref<Card> card;

    /// Picks the small card up, and flies to the middle of the parent.
    void Reveal(const Ref<UIDummyCard>& dummyCard);
    /// Flies back, hands over to the small card, and is gone.
    void Hide();

private:
    Routine ReadRoutine(float delay);
    void StopRead();
    void SaySentence();

    Ref<UIDummyCard> dummyCard_;
    RoutineHandle reading_;
    Ref<Audio::AudioPlayer> sentencePlayer_;
};

/// Holds one card at a time up in front of the dimmed table.
class CardFlip final : public Behaviour, public IClosedByBack {
public:
    static inline Ref<CardFlip> instance;

    static bool isShowing() { return instance && instance->card_; }

    /// Ignored while another is showing.
    void Show(const Ref<UIDummyCard>& dummyCard);
    void Hide();
    bool CloseByBack() override;

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;

    Ref<UIAchievementCard> card_;
};

}  // namespace Tumo::UI::AchievementCards
