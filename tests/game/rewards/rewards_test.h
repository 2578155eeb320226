/*
 * Gives tests a fixture that reaches the current profile, counts played clips by their ending and
 * restarts the app on the "auto" profile.
 */
#pragma once

#include <algorithm>

#include "game/save/profile.h"
#include "game/save/records/achievement_progression.h"
#include "game/save/records/house_data.h"
#include "game/save/save_manager.h"
#include "platform/audio/audio_output.h"
#include "platform/text/unicode.h"
#include "tests/harness/app_test.h"
#include "tests/harness/child.h"

class RewardsTest : public AppTest {
protected:
    static Profile& Child() { return *SaveManager::currentProfile(); }

    /// How many of the clips that were played end in this, in lower case.
    static int Heard(std::string_view ending) {
        // Only the clip name is lowered, so an ending with a capital never matches.
        return std::ranges::count_if(AudioOutput::playedClips(), [&](const std::string& clip) {
            return Unicode::ToLower(clip).ends_with(ending);
        });
    }

    // A failed assertion leaves only this helper, and the calling test goes on.
    void RestartIn(std::string_view scene) {
        StartApp();
        ASSERT_TRUE(SaveManager::ChangeProfile("auto"));
        OpenScene(scene);
        RunFor(2);
    }
};
