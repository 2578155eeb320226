#pragma once

#include "game/foundation/location.h"
#include "game/rewards/hud/back_button_look.h"
#include "platform/core/color.h"
#include "platform/scene/behaviour.h"

class CanvasGroup;
class Label;

/// The HUD: the back button, the counters and the progress bar, of which each place shows some.
class ProgressBarManager final : public Behaviour {
public:
    static inline Ref<ProgressBarManager> instance;

    /// What the counters show in place of black.
    Color darkColor;
    Ref<SceneObject> backBtn, goldSackCounter, progressBar, coinCounter, bookStarCounter;
    Ref<Label> goldSackCounterText, coinCounterText;
    Ref<CanvasGroup> canvasGroup;

    /// Shows what belongs to a place, with the child's gold sacks up to date.
    void Compose(Location location);
    void SetTextColor(Color color);
    void ShowBackBtn(bool show) { backBtn->SetActive(show); }
    void ShowGoldSackCounter(bool show) { goldSackCounter->SetActive(show); }
    void ShowProgressBar(bool show) { progressBar->SetActive(show); }
    void ShowCoinCounter(bool show) { coinCounter->SetActive(show); }
    void ShowStarCoinCounter(bool show) { bookStarCounter->SetActive(show); }
    /// Makes the gold-sack counter show what the child's profile holds.
    static void ShowSavedGoldSacks();

private:
    void OnCreate() override { instance = this; }
};

/// The HUD's canvas with its flight layer, showing nothing until it is composed. `addBackAction`
/// says what its back button does.
Ref<ProgressBarManager> BuildHud(int sortingOrder, const BackAction& addBackAction);
