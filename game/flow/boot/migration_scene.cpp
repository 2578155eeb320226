/*
 * Puts together the scene that migrates saves: the managers, without narration or ambience, a
 * layered forest picture, the alert panel and the object that does the work. That object comes
 * last, when the rest is in place.
 */
#include "game/flow/boot/migration_scene.h"

#include "game/flow/content_managers.h"
#include "game/flow/levels/level_manager.h"
#include "game/foundation/scene_furniture.h"
#include "game/save/migration/lagacy_migration.h"
#include "game/save/migration/migration_manager.h"
#include "platform/ui/layout/fitters.h"
#include "platform/ui/widgets/elements.h"

namespace {

void AddWaitingPicture() {
    const auto canvas = CreateCanvas("Waiting");
    for (const std::string layer : {"sky", "far", "middle", "near"}) {
        const auto image = AddImage(canvas, layer, Place::Fill().Pivoted(Anchors::bottom),
                                    {.sprite = "forest/backdrop/" + layer});
        // The sky may stretch to fill the canvas. The other layers keep their own proportions and
        // cover it, losing what sticks out.
        if (layer == "sky") continue;
        const Vec2 size = image->sprite().size();
        image->sceneObject()->Add<AspectFitter>(size.x / size.y, AspectFitter::Mode::CoverParent);
    }
    AddImage(canvas, "Moving Books", Place::Center({}), {.sprite = "migration/moving_books"});
}

}  // namespace

void BuildMigrationScene() {
    AddContentManagers({.narration = false, .ambience = false});
    AddLevelManager();
    AddWaitingPicture();
    BuildAlertPanel();

    const auto migration = SceneObject::Create("Migration");
    // The right side of an assignment is evaluated first, so LagacyMigration is on the object
    // before MigrationManager is added.
    migration->Add<MigrationManager>()->lagacyMigration = migration->Add<LagacyMigration>();
}
