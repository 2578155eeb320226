#pragma once

#include <deque>
#include <vector>

#include "platform/scene/behaviour.h"

class CanvasGroup;
class Card;
class Image;
class LookAt;
class Rotate;
class UiParticles;
namespace Tamrion::Achievements {
class AchievementObjectBase;
}

/// Flies a card in, turns it over among confetti, reads it, and sends it away on a tap.
class RewardUIAnimation final : public Behaviour {
public:
    /// A finger that was busy with the game must not send the card away unseen.
    static constexpr float deafSeconds = 1.5f;

    /// The card has faded out, and this object is switched off.
    Event<> onExit;

    Ref<Card> card;
    Ref<Image> background, shadow;
    Ref<CanvasGroup> lights, cardCanvasGroup;
    /// Punched when the card lands.
    Ref<SceneObject> shaker;
    /// The card keeps facing a target that circles in front of it, and so sways.
    Ref<LookAt> cardLookAtScript;
    Ref<Rotate> cardRotation;
    /// They go off in pairs.
    std::vector<Ref<UiParticles>> confetti;

    void OnClick();

private:
    void OnEnable() override;
    void OnUpdate() override;
    bool isDeaf() const;
    void Reset();
    Routine Enter();
    /// Puts the card where its flight ends, and turns it over.
    void Land(float turnSeconds);
    Routine PlayConfettiCascade();
    Routine ReadAll(float delay);
    Routine Exit();

    RoutineHandle entrance_, reading_;
    bool cardFaceUp_ = false;
    double showTime_ = 0;
};

/// Shows a card for each achievement that is completed, one at a time. The game stands still from
/// the first card until the last has gone.
class RewardUI final : public Behaviour {
public:
    static inline Ref<RewardUI> instance;

    /// Its object is active while a card is on the screen.
    Ref<RewardUIAnimation> animation;

    /// Also while a card is waiting for its delay.
    static bool isShowing() { return instance && !instance->queue_.empty(); }

private:
    using Achievement = Ref<Tamrion::Achievements::AchievementObjectBase>;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAchievementUnlocked(const Achievement& achievement);
    Routine DisplayReward(float delay);
    void OnRewardDisplayExit();

    /// The first is the one that is showing.
    std::deque<Achievement> queue_;
};

/// Gives its scene the reward canvas, far from all that the scene's own cameras see.
class RewardCanvasSpawner final : public Behaviour {
public:
    static constexpr const char* templatePath = "Prefabs/RewardCanvas3D";

    static void BuildCanvas(Ref<SceneObject> root);

private:
    void OnStart() override;
};
