/*
 * Makes a child for a test by creating the profile, applying the options and stars, saving it and
 * loading it as the current one. A failed step throws, so no test goes on without its child.
 */
#include "tests/harness/child.h"

#include "game/flow/levels/level_manager.h"
#include "game/rewards/cards/reward_ui.h"
#include "game/save/migration/lagacy_migration.h"
#include "platform/core/error.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene_object.h"

void GiveStars(Profile& profile, int stars) {
    // Stays null where a LevelManager already exists, so that just the one added here is destroyed
    // below.
    const auto borrowed = LevelManager::instance ? Ref<LevelManager>() : AddLevelManager();
    LagacyMigration::CheatFunctionResetProfile(profile, stars);
    if (borrowed) borrowed->sceneObject()->DestroyNow();
}

std::shared_ptr<Profile> StartChild(Language language, const ChildOptions& options) {
    const ProfileInfo info(options.fileId, options.name, -1, language);
    if (!SaveManager::CreateNewProfile(info, "TEST")) throw Error("The child was not created");

    const auto profile = SaveManager::ReadProfile(info.fileId());
    profile->game.hasEscapedCage = options.hasEscapedCage;
    if (options.stars > 0) GiveStars(*profile, options.stars);
    // Saving comes first, because ChangeProfile is given nothing but the id and the changes are
    // still in this object.
    if (!profile->Save() || !SaveManager::ChangeProfile(info.fileId()))
        throw Error("The child was not loaded");
    // Without reward cards the template still exists, but its root stays empty.
    Resources::AddTemplate(RewardCanvasSpawner::templatePath,
                           [shown = options.getsRewardCards](Ref<SceneObject> root) {
                               if (shown) RewardCanvasSpawner::BuildCanvas(root);
                           });
    return SaveManager::currentProfile();
}
