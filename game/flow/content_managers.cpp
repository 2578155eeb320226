/*
 * Builds the root object on which a scene's managers of language, sound and progress sit, adding
 * the optional ones by the flags in ContentNeeds.
 */
#include "game/flow/content_managers.h"

#include "game/content/ambience/ambience_manager.h"
#include "game/content/localization/localization_manager.h"
#include "game/content/packs/asset_bundle_manager.h"
#include "game/level/progress/score_manager.h"
#include "game/level/verozero/sfx.h"
#include "game/level/words/word_manager.h"

Ref<SceneObject> AddContentManagers(const ContentNeeds& needs) {
    const auto root = SceneObject::Create("Content Managers");
    root->Add<LocalizationManager>();
    if (needs.narration) {
        root->Add<AssetBundleManager>();
        root->Add<Tamrion::Helpers::ForceLoadBundle>();
    }
    root->Add<SFX>();
    if (needs.score) root->Add<ScoreManager>();
    if (needs.words) root->Add<WordManager>();
    // Unlike the others, the ambience manager is built on a child object of its own.
    if (needs.ambience) BuildAmbienceManager(root->AddChild("Ambience Manager"));
    return root;
}
