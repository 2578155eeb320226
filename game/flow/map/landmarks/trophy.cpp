/*
 * Shows the trophy once the stars earned equal the book's total, and settles on enabling which of
 * three states holds. With stars missing the button stays hidden, as AddTrophy left it; with the
 * trophy already given, the troll gets it back without a celebration and this object switches off;
 * otherwise the button appears, sparkles and pulses. Disabling stops the pulse and restores the
 * size, so the next enabling starts from the true scale.
 */
#include "game/flow/map/landmarks/trophy.h"

#include "game/flow/map/landmarks/map_troll.h"
#include "game/flow/map/map_pictures.h"
#include "game/flow/ui_manager.h"
#include "game/save/records/book_data.h"
#include "game/save/records/map_data.h"
#include "game/save/save_manager.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/ui_particles.h"
#include "platform/ui/widgets/widgets.h"

namespace {
constexpr float pulseScale = 1.25f, pulseSeconds = 1.5f;
}

void Trophy::OnEnable() {
    const auto profile = SaveManager::currentProfile();
    if (profile->game.starsEarned != profile->book.totalNumberOfStars()) return;
    if (profile->map.trophyGivenToTroll) {
        // The troll does not read the save here, so he is told again whenever this is enabled.
        troll->GiveTrophy(false);
        return sceneObject()->SetActive(false);
    }
    button->SetActive(true);
    button->Get<Button>()->SetInteractable(true);
    particleStream->Play();
    StartPulsating();
}

void Trophy::StartPulsating() {
    // During a pulse the current scale is somewhere between 1 and 1.25 times the true one. Storing
    // that as initScale_ would make the trophy larger for good.
    if (pulsateTweener_.isActive()) return;
    // The sparkles lie within it, and so grow along.
    initScale_ = sceneObject()->localScale();
    pulsateTweener_ = Tween::Scale(sceneObject(), initScale_ * pulseScale, pulseSeconds)
                          .SetEase(Ease::InOutSine)
                          .SetLoops(Tween::forever, Tween::Loop::Yoyo);
}

void Trophy::StopPulsating() {
    if (!pulsateTweener_.isActive()) return;
    pulsateTweener_.Kill();
    // Killing the tween leaves the scale wherever it was, so the resting size is put back by hand.
    sceneObject()->SetLocalScale(initScale_);
}

Ref<Trophy> AddTrophy(const Ref<SceneObject>& parent, Vec2 position, Ref<MapTroll> troll) {
    const auto root = AddSpot(parent, "Trophy", position);
    const auto trophy = root->Add<Trophy>();
    trophy->troll = std::move(troll);
    trophy->container = AddSpot(root, "Container");
    trophy->particleStream = AddParticles(trophy->container, "Stream", MapSparkles({90, 90}));

    trophy->button = AddSpot(trophy->container, "Trophy Button");
    MakeMapButton(trophy->button, Vec2(Theme::childTarget))->onClick.Subscribe(trophy, [] {
        UIManager::Instance->TrophyButtonPressed();
    });
    AddPicture(trophy->button, "Cup", "map/things/trophy");
    trophy->button->SetActive(false);

    ParticleSettings burst = MapSparkles({40, 40});
    burst.speed = {120, 380};
    burst.drag = 2;
    // The burst hangs on the root and not in the container, so it can still play when the
    // container is hidden.
    trophy->particleBurst = AddParticles(root, "Burst", burst);
    return trophy;
}
