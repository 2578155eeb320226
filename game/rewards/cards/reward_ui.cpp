/*
 * Queues unlocked achievements and presents them one after another as a card on a canvas of its
 * own. RewardUI keeps the queue: an entry that arrives in an empty one starts DisplayReward, which
 * waits, fills the card, suspends the game and switches the animation's object on. That activation
 * runs OnEnable, from where Enter flies the card in and Land turns it over and starts confetti,
 * title and reading. A tap then runs Exit, whose onExit makes RewardUI drop the front entry and
 * either show the next or let the game go on.
 */
#include "game/rewards/cards/reward_ui.h"

#include "game/content/audio/audio_clip_manager.h"
#include "game/content/narration/asset_bundle_sounds.h"
#include "game/foundation/camera/camera_manager.h"
#include "game/foundation/layers.h"
#include "game/foundation/objects/motion_behaviours.h"
#include "game/foundation/scenes/transition_manager.h"
#include "game/foundation/suspension/suspension_manager.h"
#include "game/foundation/ui/interface_order.h"
#include "game/rewards/achievements/achievement.h"
#include "game/rewards/cards/card.h"
#include "game/rewards/text/text_animations.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"
#include "platform/ui/graphics/ui_particles.h"
#include "platform/ui/widgets/widgets.h"

using Tamrion::Achievements::AchievementObjectBase;

namespace {

constexpr float dimmed = 0.5f, shadowAlpha = 0.5f;
constexpr float dimSeconds = 0.1f, flightSeconds = 0.3f, turnSeconds = 0.5f, exitSeconds = 0.3f;
constexpr float punchDelay = 0.2f, punchSeconds = 0.45f;
constexpr float confettiInterval = 0.25f;
// The delay counts from the end of the turn: Enter lands the card after 0.75 s and the turn takes
// 0.5 s, so the first word is read about 3.75 s in.
constexpr float readingDelay = 2.5f, pauseBetweenWords = 0.5f;
/// In UI units, towards the viewer.
constexpr float flightStart = 500, targetDistance = 600;
constexpr float swayRadius = 90, swaySeconds = 3;
constexpr Vec3 farAway{3000};

}  // namespace

void RewardUIAnimation::OnEnable() {
    Reset();
    showTime_ = Time::time();
    AudioClipManager::Play(Sounds::UI_RewardCards_Unlocked);
    entrance_ = StartRoutine(Enter());
}

// Old tweens are killed first, or a sway or fade still under way would overwrite the values set
// here. KillAll finds them because every tween of this class names it as target.
void RewardUIAnimation::Reset() {
    const auto group = Get<CanvasGroup>();
    const auto flyer = cardLookAtScript->sceneObject();
    Tween::KillAll(this);
    group->interactable = true;
    group->SetAlpha(1);
    for (const auto& faded : {lights, cardCanvasGroup}) faded->SetAlpha(0);
    for (const auto& faded : {background, shadow}) faded->SetAlpha(0);
    flyer->SetLocalPosition({0, 0, -flightStart});
    flyer->SetLocalRotation(Math::noRotation);
    // Off until Land, so that the card flies in straight, at the rotation just set.
    cardLookAtScript->SetEnabled(false);
    cardLookAtScript->target->SetLocalPosition(Vec3(0));
    cardRotation->SetEnabled(false);
    card->sceneObject()->SetLocalEulerAngles({0, 180, 0});
    card->titleAnimation->Reset();
    cardFaceUp_ = false;
}

// The steps wait by the clock and not for their tweens, which the end of a level cuts short.
Routine RewardUIAnimation::Enter() {
    Tween::Fade(background, dimmed, dimSeconds).SetTarget(this);
    co_await Seconds(dimSeconds);
    Tween::LocalMove(cardLookAtScript->sceneObject(), Vec3(0), flightSeconds)
        .SetEase(Ease::OutBack)
        .SetTarget(this);
    Tween::Fade(cardCanvasGroup, 1, flightSeconds).SetTarget(this);
    Tween::Fade(lights, 1, turnSeconds).SetTarget(this);
    Tween::PunchPosition(shaker, Vec3(6), punchSeconds)
        .SetEase(Ease::OutFlash)
        .SetDelay(punchDelay)
        .SetTarget(this);
    // The punch ends last, 0.65 s after the dimming, against 0.3 s for the flight and 0.5 s for
    // the lights.
    co_await Seconds(punchDelay + punchSeconds);
    Land(turnSeconds);
}

void RewardUIAnimation::Land(float seconds) {
    // Must come before the new tweens, which share this target and would be finished along with
    // the old ones. Position and alphas are then set outright, for entrance tweens that were
    // killed early and can no longer complete.
    Tween::CompleteAll(this);
    cardLookAtScript->sceneObject()->SetLocalPosition(Vec3(0));
    for (const auto& faded : {lights, cardCanvasGroup}) faded->SetAlpha(1);
    StartRoutine(PlayConfettiCascade());

    cardFaceUp_ = true;
    Tween::LocalRotate(card->sceneObject(), Vec3(0), seconds).SetTarget(this);
    // In a turn of 0.5 s the shadow stays hidden for 0.25 s and fades in over the rest.
    Tween::Fade(shadow, shadowAlpha, seconds / 2).SetDelay(seconds / 2).SetTarget(this);
    Tween::Sequence(this)
        .AppendInterval(seconds)
        .AppendCallback([this] { card->titleAnimation->Play(); })
        .SetTarget(this);
    reading_ = StartRoutine(ReadAll(seconds + readingDelay));

    cardLookAtScript->SetEnabled(true);
    cardRotation->SetEnabled(true);
    // Starting from the orbit's centre lets the sway grow from nothing. At full radius the card
    // faces a point 90 to the side and 600 in front, a tilt of atan(90 / 600), about 8.5 degrees.
    Tween::LocalMoveX(cardLookAtScript->target, swayRadius, swaySeconds)
        .SetEase(Ease::Linear)
        .SetTarget(this);
}

Routine RewardUIAnimation::PlayConfettiCascade() {
    // Fires cannons 1 and 0, then 3 and 2, then 5 and 4. A last one without a partner would stay
    // silent.
    for (std::size_t i = 1; i < confetti.size(); i += 2) {
        confetti[i]->Restart();
        confetti[i - 1]->Restart();
        co_await Seconds(confettiInterval);
    }
}

Routine RewardUIAnimation::ReadAll(float delay) {
    co_await Seconds(delay);
    for (const auto& word : card->words) {
        co_await word->Read();
        co_await Seconds(pauseBetweenWords);
    }
}

bool RewardUIAnimation::isDeaf() const {
    // Exit clears interactable, so a second tap during the fade cannot start another Exit, which
    // would drop two queue entries for one card.
    return Time::time() < showTime_ + deafSeconds || !Get<CanvasGroup>()->interactable;
}

void RewardUIAnimation::OnUpdate() {
    card->SetWordsTappable(!isDeaf());
}

void RewardUIAnimation::OnClick() {
    if (isDeaf()) return;
    if (cardFaceUp_) {
        StartRoutine(Exit());
    } else {
        // Otherwise Enter would go on to its own Land and start a second cascade and reading.
        entrance_.Stop();
        Land(0);
    }
}

Routine RewardUIAnimation::Exit() {
    // Stopped before the word itself, since a ReadAll still running could go on to the next word
    // when this one ends.
    reading_.Stop();
    card->StopReading();
    Get<CanvasGroup>()->interactable = false;
    Tween::Fade(Get<CanvasGroup>(), 0, exitSeconds).SetTarget(this);
    co_await Seconds(exitSeconds);
    // Switched off before the event, so that the next card's activation is a real change and runs
    // OnEnable again.
    sceneObject()->SetActive(false);
    onExit.Raise();
}

void RewardUI::OnCreate() {
    instance = this;
    animation->onExit.Subscribe(this, &RewardUI::OnRewardDisplayExit);
}

void RewardUI::OnEnable() {
    AchievementObjectBase::onAchievementUnlocked.Subscribe(this, &RewardUI::OnAchievementUnlocked);
}

void RewardUI::OnDisable() {
    AchievementObjectBase::onAchievementUnlocked.Unsubscribe(this);
}

void RewardUI::OnAchievementUnlocked(const Achievement& achievement) {
    queue_.push_back(achievement);
    // Later arrivals only queue up, since a display is already pending or showing. They follow
    // from OnRewardDisplayExit with a delay of 0, so their own completionDelay is not used.
    if (queue_.size() == 1) StartRoutine(DisplayReward(achievement->completionDelay));
}

Routine RewardUI::DisplayReward(float delay) {
    co_await Seconds(delay);
    // Not while the curtain closes or is shut: the scene may be on its way out, and the card's
    // page, loaded for a moment behind the curtain, lay beside both scenes' art.
    co_await Until([] {
        const auto& curtain = TransitionManager::instance;
        return !curtain || !curtain->IsActive() || curtain->IsOpen();
    });
    // The card is filled before activation, because OnEnable resets its title animation and starts
    // the entrance. The entry stays in the queue until the card has gone, which keeps isShowing
    // true.
    animation->card->Show(*queue_.front());
    SuspensionManager::SuspendAll();
    animation->sceneObject()->SetActive(true);
}

void RewardUI::OnRewardDisplayExit() {
    queue_.pop_front();
    if (queue_.empty()) return SuspensionManager::UnsuspendAll();
    StartRoutine(DisplayReward(0));
}

void RewardCanvasSpawner::OnStart() {
    Resources::LoadTemplate(templatePath).Instantiate(farAway);
}

void RewardCanvasSpawner::BuildCanvas(Ref<SceneObject> root) {
    root->SetLayer(Layers::THREED_CANVAS);
    const auto camera = root->AddChild("Reward Camera")->Add<Camera>();
    camera->orthographic = false;
    camera->fieldOfView = 40;
    camera->cullingMask = LayerMask::Of(Layers::THREED_CANVAS);
    camera->overlayOrder = InterfaceOrder::rewards;
    camera->sceneObject()->Add<RewardCam>();
    const auto canvas = MakeCanvas(root->AddChild("Reward Canvas"), {.camera = camera});
    canvas->SetPlaneDistance(50);

    const auto container = AddGroup(canvas, "Reward")->sceneObject();
    // RewardUI sits on the root and not on the container, so it stays active to hear unlocks while
    // the container is off.
    const auto animation = root->Add<RewardUI>()->animation = container->Add<RewardUIAnimation>();
    const auto button = container->Add<Button>();
    button->silent = true;
    button->feedback = ControlFeedback::None();
    button->onClick.Subscribe(animation, &RewardUIAnimation::OnClick);
    animation->background = AddDimmer(container, "Background");

    animation->lights = AddGroup(container, "Lights");
    for (const float speed : {12.f, -7.f}) {
        AddImage(animation->lights, "Rays", Place::Center(Vec2(1300)),
                 {.sprite = "Acards/paper/rays", .pickable = false})
            ->sceneObject()
            ->Add<Rotate>()
            ->speed = speed;
    }

    const auto orbit = AddRect(container, "Orbit", Place::Center({}))->sceneObject();
    orbit->SetLocalPosition({0, 0, -targetDistance});
    animation->cardRotation = orbit->Add<Rotate>();
    animation->cardCanvasGroup = AddGroup(container, "Flyer", Place::Center(Card::size));
    animation->cardLookAtScript = animation->cardCanvasGroup->sceneObject()->Add<LookAt>();
    animation->cardLookAtScript->target =
        AddRect(orbit, "Target", Place::Center({}))->sceneObject();
    animation->shaker = AddRect(animation->cardCanvasGroup, "Shaker")->sceneObject();
    // Beside the card under the shaker: the punch moves both, but the shadow does not turn over
    // with the card.
    animation->shadow =
        AddImage(animation->shaker, "Shadow", Place::Fill().Moved({10, -14}),
                 {.sprite = "Acards/paper/shape", .color = Color::black, .pickable = false});
    animation->card = Card::AddTo(animation->shaker);
    animation->card->wordLibraries = Audio::AssetBundleSounds::Narrator::Words::Library::All;

    // Each pass adds a left cannon and its mirror image, the pairs that the cascade relies on: 60
    // and 120 at the edges, then 69.6 and 110.4, then 79.2 and 100.8.
    for (const float x : {0.f, 0.12f, 0.24f}) {
        animation->confetti.push_back(AddConfettiCannon(container, {x, 0}, 60 + 80 * x));
        animation->confetti.push_back(AddConfettiCannon(container, {1 - x, 0}, 120 - 80 * x));
    }
    container->SetActive(false);
}
