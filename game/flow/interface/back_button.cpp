#include "game/flow/interface/back_button.h"

#include "game/content/audio/audio_clip_manager.h"
#include "game/flow/missions/mission_manager.h"
#include "game/flow/scene_identifier.h"
#include "game/flow/ui_manager.h"
#include "game/foundation/event_helper.h"
#include "game/foundation/mission.h"
#include "game/foundation/scenes/scene_manager.h"
#include "game/level/builder/level_builder.h"
#include "game/rewards/hud/progress_bar_manager.h"
#include "game/save/profile.h"
#include "game/save/save_manager.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/tween/tween_animation.h"
#include "platform/ui/widgets/widgets.h"

using Tamrion::Helpers::EventHelper;
using Tumo::SceneManagement::SceneManager;
using Kind = SceneIdentifier::Scene;

namespace {

constexpr float firstSwing = 35;
constexpr float swingDamping = 0.75f;
constexpr float swingSeconds = 0.3f;
constexpr float stillAngle = 0.1f;
/// The hint needs so long in the house, and so long without a touch.
constexpr float hintAfterSeconds = 30;
constexpr float hintAfterIdleSeconds = 8;

HelperData& Help() {
    return SaveManager::currentProfile()->help;
}

bool CloseWhatIsOpen() {
    for (const auto& overlay : SceneObject::FindAll<IClosedByBack>()) {
        if (overlay && overlay->CloseByBack()) return true;
    }
    return false;
}

}  // namespace

bool UIBackButton::Activate() {
    if (!instance) return false;
    instance->OnClick();
    return true;
}

void UIBackButton::OnClick() {
    if (!CloseWhatIsOpen()) {
        LeavePlace();
    } else if (SceneIdentifier::current() == Kind::MapScene) {
        ProgressBarManager::instance->ShowBackBtn(false);
    }
    AudioClipManager::Play(Sounds::UI_HUD_BackButton);
}

void UIBackButton::LeavePlace() {
    switch (SceneIdentifier::current()) {
        case Kind::MapScene: return;
        case Kind::Book:
            Help().bookBackButtonTimesUsed++;
            return SceneManager::LoadScene(SceneId::Map, true);
        case Kind::AchievementTable:
            EventHelper::onAchievementTableExit.Raise(duration_);
            Help().achievementTableBackButtonTimesUsed++;
            return SceneManager::LoadScene(SceneId::Map, true);
        case Kind::House: Help().houseBackButtonTimesUsed++; break;
        default:
            if (const auto mission = CurrentMission::Get(); mission && LevelBuilder::instance) {
                EventHelper::onLevelQuitPrematurely.Raise(
                    SceneManager::GetActiveScene().name(), mission->world,
                    LevelBuilder::instance->GetTimeSpentInLevel(), mission->isBonusMission);
            }
    }
    UIManager::Instance->ShowMapButtonPressed();
}

void UIBackButton::OnDisable() {
    if (instance == this) instance = nullptr;
}

void UIBackButton::OnUpdate() {
    duration_ += Time::unscaledDeltaTime();
}

void BackButtonAnimation::OnClick() {
    Tween::KillAll(sceneObject());
    sceneObject()->SetRotation(Math::noRotation);
    Swing(-firstSwing);
}

void BackButtonAnimation::Swing(float angle) {
    if (std::abs(angle) < stillAngle) return;
    Tween::Rotate(sceneObject(), Vec3(angle, 0, 0), swingSeconds)
        .SetEase(customEase)
        .OnComplete([this, angle] { Swing(-angle * swingDamping); });
}

void BackButtonAnimation::OnUpdate() {
    const float tilt = Math::DeltaAngle(0, sceneObject()->eulerAngles().x);
    const float grey = Math::Clamp01(0.9f + tilt / (tilt > 0 ? 175 : 350));
    for (const auto& image : imgs) image->SetColor({grey, grey, grey, 1});
}

void BackButtonTouchHelper::OnStart() {
    isInHouse_ = SceneIdentifier::current() == Kind::House;
}

void BackButtonTouchHelper::OnUpdate() {
    if (!isInHouse_) return;
    inactivity_ = Input::touchCount() > 0 ? 0 : inactivity_ + Time::deltaTime();
    touchHelper->SetActive(Time::timeSinceSceneLoad() > hintAfterSeconds &&
                           inactivity_ > hintAfterIdleSeconds &&
                           Help().houseBackButtonTimesUsed <= 0);
}

void BackButtonTouchHelper::OnDetailCardOpen(bool everyEarnedCardIsFlipped) {
    if (Help().achievementTableBackButtonTimesUsed <= 0)
        touchHelper->SetActive(everyEarnedCardIsFlipped);
}

void BuildBackButton(const Ref<SceneObject>& root) {
    const auto ring = AddImage(root, "Hint", Place::Fill(),
                               {.sprite = "hud/gauge", .color = Theme::sunny, .pickable = false});
    ring->sceneObject()->Add<TweenAnimation>([](Ref<SceneObject> self) {
        return Tween::Scale(self, 1.45f, 0.5f)
            .SetEase(Ease::InOutSine)
            .SetLoops(Tween::forever, Tween::Loop::Yoyo);
    });
    ring->sceneObject()->SetActive(false);
    root->Add<BackButtonTouchHelper>()->touchHelper = ring->sceneObject();

    const auto button =
        AddImageButton(root, "Back Button", Place::Fill().Pivoted(Anchors::top), "hud/back");
    const auto swing = button->sceneObject()->Add<BackButtonAnimation>();
    swing->imgs = button->sceneObject()->GetAllInChildren<Image>();
    button->onClick.Subscribe(swing, &BackButtonAnimation::OnClick);
    button->onClick.Subscribe(root->Add<UIBackButton>(), &UIBackButton::OnClick);
}
