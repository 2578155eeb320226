/*
 * Shows the rewards for words in the book: bursts of stars, the star counter and a banner for a
 * confirmed word. Neither the counter nor the banner keeps a tally; one reads the profile, the
 * other follows WordManager's event. The burst and the banner both end by a delayed call, which is
 * renewed when they are started again.
 */
#include "game/books/words/word_rewards.h"

#include "game/foundation/verozero_helper.h"
#include "game/level/words/word_manager.h"
#include "game/rewards/hud/counters.h"
#include "game/rewards/hud/star_burst.h"
#include "game/save/profile.h"
#include "game/save/save_manager.h"
#include "platform/async/delayed_call.h"
#include "platform/core/color.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/widgets/widgets.h"

namespace {
constexpr float bannerSeconds = 3.2f;
}

void BookStarParticles::ActivateCustomColor(Color color) {
    for (const auto& effect : StarColors) effect->Stop();
    CustomColorParticle->settings.colors = {color};
    CustomColorParticle->Restart();
    DestroyWhenFaded();
}

void BookStarParticles::PlayAllColors() {
    CustomColorParticle->Stop();
    for (const auto& effect : StarColors) effect->Restart();
    DestroyWhenFaded();
}

// Counted from the latest start: with a duration of 1.5 s the object goes after 3 s, and a restart
// at 2 s moves that to 5 s. Without the cancelling, the first call would destroy it in mid-burst.
void BookStarParticles::DestroyWhenFaded() {
    CancelDelayedCalls(this);
    CallAfter(this, 2 * CustomColorParticle->settings.duration,
              [this] { sceneObject()->Destroy(); });
}

void BuildStarSparkles(Ref<SceneObject> root) {
    const auto sparkles = root->Add<BookStarParticles>();
    const auto add = [&](Color color) {
        const auto burst = AddStarBurst(UiRect::Of(root), color);
        // The stars must not catch taps meant for what lies under them.
        burst->pickable = false;
        return burst;
    };
    sparkles->CustomColorParticle = add(Color::white);
    for (const char* key : {"a", "e", "i", "o", "u", "y", "$"})
        sparkles->StarColors.push_back(add(VerozeroHelper::GetColorByVerozeroKey(key)));
}

// The total is read from the save, so when two stars are in flight the first to land already shows
// both.
void BookStarCounterUI::UpdateCounter() {
    const int stars = SaveManager::currentProfile()->game.starsEarned;
    const auto counter = Get<StarCounterUI>();
    counter->UpdateCounterSilently(stars);
    counter->holder->SetActive(stars > 0);
}

void BookAwardUI::OnEnable() {
    WordManager::On_NewWordConfirmed.Subscribe(this, &BookAwardUI::On_NewWordConfirmed);
}

void BookAwardUI::OnDisable() {
    WordManager::On_NewWordConfirmed.Unsubscribe(this);
}

// The flag is ignored, so the banner appears whatever its value. A second word 2 s after the first
// still gets its full 3.2 s, because the earlier call to hide the banner is cancelled.
void BookAwardUI::On_NewWordConfirmed(const std::string& word, bool) {
    text->SetText(word);
    wordfoundUI->SetActive(true);
    particleEffect->Restart();
    CancelDelayedCalls(this);
    CallAfter(this, bannerSeconds, [this] { wordfoundUI->SetActive(false); });
}

void AddNewWordBanner(const Ref<SceneObject>& canvas) {
    const auto award =
        AddRect(canvas, "New Word", Place::Top({420, 84}, 10))->sceneObject()->Add<BookAwardUI>();
    award->wordfoundUI = AddPanel(award, "Banner", Place::Fill(), Theme::sunny)->sceneObject();
    award->text = AddLabel(award->wordfoundUI, "Word", Place::Fill(Margins::Sides(24)),
                           {.size = 52, .bold = true, .wrap = false});
    award->particleEffect = AddStarBurst(award->wordfoundUI, Theme::sunny);
    // Just the inner banner is switched off. The object that holds BookAwardUI stays active, or
    // OnDisable would end the subscription.
    award->wordfoundUI->SetActive(false);
}
