/*
 * Ties each lock's resources to the functions that make them, and lays out the canvas where the
 * locks appear. An asset is registered with its reader and a template with its builder, so a later
 * load by name or path reaches the right one.
 */
#include "game/locks/locks_resources.h"

#include "game/locks/lock_manager.h"
#include "game/locks/padlock/plate_lock_screen.h"
#include "game/locks/padlock/plate_lock_template.h"
#include "game/locks/progression/progression.h"
#include "game/locks/spinner/spinner_lock.h"
#include "game/locks/spinner/spinner_lock_template.h"
#include "game/locks/writing/ui_writing_lock.h"
#include "game/locks/writing/writing_lock_data_object.h"
#include "game/locks/writing/writing_lock_template.h"
#include "platform/ui/widgets/elements.h"

void AddLocksResources() {
    using namespace Tamrion::WritingLock;
    using Tumo::Progression::Progression;
    Resources::AddAsset(Progression::resourceName, Progression::Read);
    Resources::AddAsset(WritingLockDataObject::resourceName, WritingLockDataObject::Read);
    Resources::AddTemplate(plateLockPath, BuildPlateLock);
    Resources::AddTemplate(spinnerLockPath, BuildSpinnerLock);
    Resources::AddTemplate(writingLockPath, BuildWritingLock);
}

void BuildLockScreens(int sortingOrder) {
    // The screens share this one canvas, so sortingOrder places them all at once. Each has its own
    // rectangle under the root, which itself carries the manager.
    const auto root = CreateCanvas("Locks", {.sortingOrder = sortingOrder})->sceneObject();
    root->Add<LockManager>();
    AddRect(root, "Padlock Screen")->sceneObject()->Add<PlateLockScreen>();
    AddRect(root, "Spinner Lock Screen")->sceneObject()->Add<SpinnerLock>();
    AddRect(root, "Writing Lock Screen")->sceneObject()->Add<UIWritingLock>();
}
