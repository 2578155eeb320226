/*
 * Keeps the colours of the keywords' finders in colors_, whose length is also the number of stars
 * won. A new total empties it, a found keyword adds one, and both redraw the slots and, while the
 * bar is active, start a delayed sound.
 */
#include "game/rewards/hud/starbar.h"

#include "game/content/audio/audio_clip_manager.h"
#include "game/foundation/verozero_helper.h"
#include "game/level/progress/score_manager.h"
#include "game/rewards/hud/jump.h"
#include "platform/core/log.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/ui_particles.h"

void Starbar::OnEnable() {
    ScoreManager::On_KeywordFound.Subscribe(this, &Starbar::On_KeywordFound);
}

void Starbar::OnDisable() {
    ScoreManager::On_KeywordFound.Unsubscribe(this);
}

void Starbar::SetTotalNumberOfStars(int totalNumberOfStars) {
    totalNumberOfStars_ = totalNumberOfStars;
    colors_.clear();
    for (int i = 0; i < std::ssize(slots); i++)
        slots[i].container->SetActive(i < totalNumberOfStars);
    Redraw();
}

void Starbar::On_KeywordFound(const BookWord&, const std::string& finderTag) {
    colors_.push_back(VerozeroHelper::GetColorByVerozeroKey(finderTag));
    // The colour is kept even when no slot is left for it; Redraw loops over the slots and so
    // leaves the surplus out.
    if (colors_.size() > slots.size()) {
        Log::Error(
            "Starbar attempted to show more than available stars collected!\n"
            "Attempted to set {}/{}",
            colors_.size(), slots.size());
    } else {
        const auto& burst = slots[colors_.size() - 1].starSplosion;
        burst->settings.colors = {colors_.back()};
        burst->Restart();
    }
    Redraw();
}

void Starbar::Redraw() {
    for (int i = 0; i < std::ssize(slots); i++) {
        const bool isFilled = i < numberOfStars();
        slots[i].star->SetSprite(isFilled ? starSprite : starBoarder);
        slots[i].star->SetColor(isFilled ? colors_[i] : defaultColor);
        // Stars won earlier jump again along with the new one.
        if (isFilled) JumpForJoy(slots[i].container, 1, 0.3f);
    }
    if (isActiveAndEnabled()) StartRoutine(DelayedCelebration());
}

Routine Starbar::DelayedCelebration() {
    co_await Seconds(1);
    // Counted after the wait, so a word found in that second is included. Just after a reset with
    // stars still to win, neither sound plays.
    if (numberOfStars() == totalNumberOfStars_) {
        AudioClipManager::Play(Sounds::UI_HUD_Cheers);
    } else if (numberOfStars() > 0) {
        AudioClipManager::Play(Sounds::UI_HUD_NewWordFound);
    }
}
