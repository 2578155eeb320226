/*
 * Gives journeys that begin with a new child their shared steps: waits that poll for a scene, a
 * location or an object, and taps that follow them. After Launch the steps go in order: language,
 * play, escape. An ASSERT that fails in a step returns from that step alone, so callers wrap it in
 * ASSERT_NO_FATAL_FAILURE to stop as well.
 */
#pragma once

#include "game/flow/ui_manager.h"
#include "game/rewards/cards/reward_ui.h"
#include "platform/scene/scenes.h"
#include "tests/harness/app_test.h"

/// Plays the first minutes of the game with a finger.
class NewChildTest : public AppTest {
protected:
    [[nodiscard]] bool Reaches(const std::string& scene) {
        return RunUntil([&] { return Scenes::active()->name == scene; }, 60);
    }
    [[nodiscard]] bool Reaches(Location location) {
        return RunUntil([&] {
            // Polling may begin before there is a UIManager, so its absence counts as not there
            // yet.
            return UIManager::Instance && UIManager::Instance->currentLocation == location;
        });
    }
    [[nodiscard]] bool Shows(const char* object) {
        return RunUntil([&] { return !!Target::Find(object); });
    }

    void PickLanguage(const char* language) {
        ASSERT_TRUE(Reaches("Introduction_3"));
        RunFor(2.5);
        Tap(language);
        RunFor(0.5);
        Tap("Confirm");
    }
    void PressPlay() {
        ASSERT_TRUE(Shows("Ready Slide"));
        RunFor(3);
        Tap("Play");
        ASSERT_TRUE(Reaches("MainMenu_Escape"));
    }
    void Escape() {
        RunFor(2.5);
        Tap("Cage");
        RunFor(2);
        // Freeing the first Verozero earns a card, which turns at a tap and leaves at the next.
        for (int tap = 0; tap < 2 && RewardUI::isShowing(); tap++) {
            RunFor(RewardUIAnimation::deafSeconds);
            Tap({0.5f, 0.3f});
        }
        RunFor(1);
        ASSERT_FALSE(RewardUI::isShowing());
        Drag("Caged Verozero", "Straw", 1);
        ASSERT_TRUE(Reaches(Location::Map));
    }
};
