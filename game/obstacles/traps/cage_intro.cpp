#include "game/obstacles/traps/cage_intro.h"

#include "game/foundation/camera/camera_manager.h"
#include "game/foundation/current_language.h"
#include "game/foundation/event_helper.h"
#include "game/foundation/verozero_helper.h"
#include "game/level/pawn/dragable_pawn.h"
#include "game/level/verozero/verozero.h"
#include "game/level/verozero/verozero_templates.h"
#include "game/obstacles/traps/trap_audio.h"
#include "game/save/profile.h"
#include "game/save/save_manager.h"
#include "platform/async/delayed_call.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"

namespace {
constexpr float doorDegrees = 50;
/// For how long one who can fly falls all the same, to get clear of the cage. The game's time, as
/// the fall's: on a slow device the wall clock would end it before the Verozero had left the cage.
constexpr float fallSeconds = 0.9f;

/// Runs from its foot up past the top of the view, which a narrow screen raises: the view of a 4:3
/// one shows as much across as a 16:9 one, and so more above and below.
class RunsPastTheTopOfTheView final : public Behaviour {
    static constexpr float beyond = 1;

    void OnLateUpdate() override {
        const auto camera = Camera::main();
        if (!camera) return;
        const auto rope = Get<SpriteRenderer>();
        const float length = camera->visibleRect().max.y + beyond - sceneObject()->position().y;
        if (glm::abs(length - rope->size().y) > 0.01f)
            rope->SetSize({rope->size().x, length}, SpriteRenderer::Mode::Tiled);
    }
};
}  // namespace

void CageIntro::OnStart() {
    Cage::OnStart();
    InitiateCage(verozeroToTrap);
    onOpened.Subscribe(this, &CageIntro::OnEscaped);
}

void CageIntro::OnEscaped() {
    Tween::LocalRotate(leftDoor, -doorDegrees, 1.2f).SetEase(Ease::OutElastic);
    Tween::LocalRotate(rightDoor, doorDegrees, 1.2f).SetEase(Ease::OutElastic);
    Tween::LocalMoveY(padlock, -2, 0.6f).SetRelative().SetEase(Ease::InBack);
    Tween::Scale(padlock, 0, 0.6f).SetEase(Ease::InExpo);

    const auto profile = SaveManager::currentProfile();
    profile->game.hasEscapedCage = true;
    Tamrion::Helpers::EventHelper::onCageEscaped.Raise();
    profile->Save();
    if (const auto camera = SceneObject::FindAny<CameraFollowAxisExtension>())
        camera->SetFollowVertical(true);
    const auto pawn = verozeroToTrap->dragablePawn;
    if (std::exchange(pawn->canFly, false))
        CallAfter(pawn, fallSeconds, [pawn] { pawn->canFly = true; });
}

Ref<CageIntro> BuildIntroCage(const Ref<SceneObject>& root) {
    const std::string key = VerozeroHelper::FirstCagedKey(CurrentLanguage());
    const auto cage = root->Add<CageIntro>();
    root->Add<CageAudio>();
    cage->prisonLocation = root->AddChild("Prison", {0, -0.9f});
    cage->verozeroToTrap =
        BuildVerozero(root->parent()->AddChild("Caged Verozero", Vec2(root->localPosition())), key);

    const auto light = root->AddChild("Light")->Add<SpriteRenderer>("basic/shapes/glow");
    light->SetSize({7, 7});
    light->SetColor(VerozeroHelper::GetColorByVerozeroKey(key).WithAlpha(0.45f));
    const auto addPart = [&](const char* name, const char* sprite, Vec2 position) {
        const auto part = root->AddChild(name, position);
        part->Add<SpriteRenderer>(fmt::format("escape/cage/{}", sprite), root->childCount())
            ->SetSortingLayer(SortingLayers::foreground);
        return part;
    };
    cage->leftDoor = addPart("Left Door", "door", {-1.45f, 1.2f});
    cage->rightDoor = addPart("Right Door", "door", {1.45f, 1.2f});
    cage->rightDoor->Get<SpriteRenderer>()->flipX = true;
    // Its foot is in the roof's ring, which is drawn over it.
    addPart("Rope", "rope", {0, 2.5f})->Add<RunsPastTheTopOfTheView>();
    addPart("Roof", "roof", {0, 1.2f});
    cage->padlock = addPart("CageLock", "padlock", {0, -1.3f});

    // Nearer than the Verozero, so that a finger picks the cage.
    root->SetLayer(Layers::PICKABLE_OBJECT);
    root->Translate({0, 0, -1});
    root->Add<BoxCollider>(Vec2(3.6f, 4.6f), Vec2(0, 0.2f))->SetTrigger(true);
    cage->padlock->Add<CircleCollider>(0.6f)->SetTrigger(true);
    cage->padlock->Add<IntroCageLock>()->cage = cage;
    return cage;
}
