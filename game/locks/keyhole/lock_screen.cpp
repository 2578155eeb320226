/*
 * Shows one keyhole out of a prepared set and reports how the visit ended. BuildLockScreen makes
 * everything switched off; ChangeKeyhole then picks the keyhole and tints the effects, and
 * activating the object starts the fade and the touch handling. There are two ways out, both
 * through Exit: a quick tap on the backdrop, or the keyhole's own opening animation. The
 * exitEnabled_ flag keeps the first from cutting into the fade-in or the second.
 */
#include "game/locks/keyhole/lock_screen.h"

#include <algorithm>

#include "game/foundation/camera/ui_effect_camera.h"
#include "game/locks/keyhole/keyhole.h"
#include "game/locks/parts/lock_pictures.h"
#include "game/save/curriculum/curriculum_data.h"
#include "game/save/save_manager.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/device/device.h"
#include "platform/input/touches.h"
#include "platform/text/unicode.h"
#include "platform/tween/tween.h"
#include "platform/ui/graphics/ui_particles.h"
#include "platform/ui/widgets/widgets.h"

namespace {

constexpr float capitalChance = 0.25f;
constexpr float backdropAlpha = 0.6f;
constexpr float fadeSeconds = 0.5f;
// In seconds. A touch held longer, such as a tracing finger that ends up on the backdrop, does not
// leave.
constexpr float longestTap = 0.15f;

/// Embers that rise from the top of the lock round its shackle, which stay, and twinkles about it,
/// which the opening clears. Both keep clear of the letter, whose dots they would look like, and
/// take the colour of the keyhole that is shown.
void BuildEffects(const Ref<UIEffectCamera>& effects) {
    constexpr Vec2 topOfLock{0, 215};
    effects->startPos = topOfLock;
    const auto fire = effects->fireEffect =
        AddLockPoint(effects, "Fire")
            ->Add<UiParticles>(ParticleSettings{.sprite = "basic/shapes/glow",
                                                .rate = 10,
                                                .shape = ParticleSettings::Shape::Box,
                                                .shapeSize = {420, 10},
                                                .lifetime = {1, 1.6f},
                                                .speed = {40, 80},
                                                .direction = {80, 100},
                                                .size = {16, 28},
                                                .flutter = 1.5f,
                                                .sizeOverLife = Curve::Linear(1, 0.3f)});
    const auto magic = effects->magicEffect =
        AddLockPoint(effects, "Magic")
            ->Add<UiParticles>(ParticleSettings{.sprite = "basic/shapes/sparkle",
                                                .rate = 6,
                                                .shape = ParticleSettings::Shape::Ring,
                                                .shapeSize = {760, 820},
                                                .lifetime = {0.8f, 1.4f},
                                                .speed = {0, 10},
                                                .size = {22, 36},
                                                .angle = {0, 90},
                                                .alphaOverLife = {{0, 0}, {0.3f, 1}, {1, 0}}});
    // A particle that took the touch would be the picked element in place of the backdrop, and the
    // tap would not leave.
    fire->pickable = magic->pickable = false;
}

}  // namespace

// Call it while the screen is still off: the chosen keyhole then resets itself when the screen is
// activated. The capital is drawn before the search, so the two cases of a vowel are found as
// separate keyholes.
void LockScreen::ChangeKeyhole(std::string vowel) {
    if (Random::Value() < capitalChance) vowel = Unicode::ToUpper(vowel);
    auto chosen = std::ranges::find(keyholes, vowel, [](const auto& each) { return each->vowel; });
    if (chosen == keyholes.end()) {
        Log::Error("{} not yet localized!", vowel);
        // Falls back on the first keyhole, so the list must not be empty.
        chosen = keyholes.begin();
    }
    effectCamera->fillColor = (*chosen)->fillColor;
    for (const auto& effect : {effectCamera->fireEffect, effectCamera->magicEffect}) {
        if (effect) effect->settings.colors = {(*chosen)->fillColor};
    }
    effectCamera->sceneObject()->SetActive(true);
    for (const auto& keyhole : keyholes) keyhole->sceneObject()->SetActive(keyhole == *chosen);
}

void LockScreen::OnEnable() {
    Touches::onUiElementTouchUp.Subscribe(this, &LockScreen::OnTouchUp);
    Tween::KillAll(img);
    Tween::Fade(img, backdropAlpha, fadeSeconds).From(0.f);
    // Taps count only once the backdrop has faded in. DisableExit cancels this call.
    CallAfterRealTime(this, fadeSeconds, [this] { exitEnabled_ = true; });
}

void LockScreen::OnDisable() {
    Touches::onUiElementTouchUp.Unsubscribe(this);
    DisableExit();
}

void LockScreen::DisableExit() {
    // Clearing the flag is not enough: if the lock is solved within the first half second, the
    // call pending from OnEnable would set it again in the middle of the opening.
    CancelDelayedCalls(this);
    exitEnabled_ = false;
}

void LockScreen::FadeOut() {
    Tween::Fade(img, 0, fadeSeconds);
}

// All three must hold: a 0.1 second tap on the bare backdrop leaves, while the same tap on a part
// of the lock that takes touches, or a 0.3 second press, does nothing.
void LockScreen::OnTouchUp(const Touch& touch) {
    if (exitEnabled_ && touch.pickedUiElement == img->sceneObject() &&
        touch.actionTime <= longestTap)
        Exit(false);
}

void LockScreen::Exit(bool solved) {
    // Raised before anything is switched off, so IsShowingLockScreen still answers true to a
    // listener that asks during the event.
    On_LockUpdate.Raise(solved);
    for (const auto& keyhole : keyholes) keyhole->sceneObject()->SetActive(false);
    sceneObject()->SetActive(false);
    if (!solved) return;
    // Only a solved lock counts. Outside development builds and the editor the new count stays in
    // the profile in memory here, without a save of its own.
    SaveManager::currentProfile()->curriculum.numberOfLocksOpenedSuccessfully++;
    if (Device::app().isDevelopment || Device::app().isEditor)
        SaveManager::currentProfile()->Save();
}

Ref<LockScreen> BuildLockScreen(const Ref<SceneObject>& root,
                                const std::vector<std::string>& vowels) {
    // Off first, so that OnEnable does not run before the backdrop it fades exists.
    root->SetActive(false);
    const auto screen = root->Add<LockScreen>();
    screen->img = AddDimmer(root, "Backdrop");
    for (const std::string& vowel : vowels) {
        // Two keyholes for each vowel: "a" and "e" give four, in the order a, A, e, E. The first
        // of them is the fallback of ChangeKeyhole.
        for (const std::string& form : {vowel, Unicode::ToUpper(vowel)})
            screen->keyholes.push_back(BuildKeyhole(AddLockPoint(root, "Keyhole " + form), form));
    }
    BuildEffects(screen->effectCamera =
                     AddRect(root, "Effect Camera")->sceneObject()->Add<UIEffectCamera>());
    return screen;
}
