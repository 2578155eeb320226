#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/content/audio/audio_behaviours.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/pointer/pointer_listeners.h"

class Image;
class Label;
class RewardTextAnimation;
class UiParticles;
namespace Audio {
class AudioPlayer;
}
namespace Tamrion::Achievements {
class AchievementObjectBase;
}

/// One word of a card's title. It lights up while it is read, and a touch has it read again.
class CardWord final : public Behaviour, public IPressListener {
public:
    /// Before a touch has it read.
    Event<> onTouched;

    Ref<Image> background;
    Ref<Label> text;
    /// The word narrations that it is looked for in (`Words::Library` bits).
    int libraries = 0;

    bool isLit() const { return reading_.isRunning(); }
    /// Touches pass through it until it is made tappable.
    void SetTappable(bool tappable);
    /// One without narration is over at once.
    RoutineHandle Read();
    void ForceStop();

private:
    void OnPointerDown(const PointerEvent& event) override;
    Routine ReadWord();
    void Highlight(bool lit);

    RoutineHandle reading_;
    /// Its narration, looked up when it is first read; without a clip it is silent.
    std::optional<AudioObject> wordSFX_;
    Ref<Audio::AudioPlayer> player_;
    int playId_ = 0;
};

/// An achievement's card, with a back and a front of which it shows whichever is turned towards
/// its canvas's camera. All cards are built at one size, and scaled.
class Card final : public Behaviour {
public:
    static constexpr Vec2 size{400, 560};

    Ref<SceneObject> front, back;
    Ref<Image> picture;
    /// Spins the title into place once the card has turned face up.
    Ref<RewardTextAnimation> titleAnimation;
    /// In reading order.
    std::vector<Ref<CardWord>> words;
    /// Where its words' narration is looked for. The table's close view leaves out furniture,
    /// while a reward card, whose words may name a piece, looks everywhere.
    int wordLibraries = defaultWordLibraries;

    static const int defaultWordLibraries;

    /// A blank one, as a child in the middle of the parent.
    static Ref<Card> AddTo(const Ref<SceneObject>& parent);

    void Show(const Tamrion::Achievements::AchievementObjectBase& achievement);
    void SetWordsTappable(bool tappable);
    void StopReading();

private:
    void OnLateUpdate() override;
    void SpawnWords(const std::string& title);

    Ref<SceneObject> lineHolder_;
    /// Not drawn: it finds the size at which a title fits.
    Ref<Label> referenceText_;
};

/// A shower of paper that Play shoots from a point of the parent's rectangle.
Ref<UiParticles> AddConfettiCannon(const Ref<SceneObject>& parent, Vec2 anchor, float direction);
