/*
 * Extends AppTest with helpers that put a test's own scene at a chosen index and name, and that
 * make a new child profile the current one.
 */
#pragma once

#include "game/foundation/language.h"
#include "game/save/profile.h"
#include "game/save/save_manager.h"
#include "platform/core/enum_names.h"
#include "platform/scene/scenes.h"
#include "tests/harness/app_test.h"

/// For tests that need a child, or scenes of their own in the game's places.
class FoundationTest : public AppTest {
protected:
    static void StandIn(auto index, const std::string& name, Scenes::Build build = [] {}) {
        // Both the index and the name are freed before Add. The name is looked up after the first
        // removal, because one scene may have held both.
        Scenes::Remove(static_cast<int>(index));
        if (const auto namesake = Scenes::IndexOf(name)) Scenes::Remove(*namesake);
        Scenes::Add(static_cast<int>(index), name, std::move(build));
    }

    static void PlayAs(Language language) {
        const ProfileInfo child("Child", 2020, language);
        ASSERT_TRUE(SaveManager::CreateNewProfile(child, "test"));
        ASSERT_TRUE(SaveManager::ChangeProfile(child.fileId()));
    }
};
