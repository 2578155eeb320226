#pragma once

#include "game/save/profile_fwd.h"
#include "platform/scene/behaviour.h"

class LagacyMigration;

/// Brings every profile on the device up to the current data format as soon as its scene starts,
/// and then goes back to the boot scene. After a failure it reports that, and stays.
class MigrationManager final : public Behaviour {
public:
    Ref<LagacyMigration> lagacyMigration;

private:
    void OnStart() override;

    void Migrate();
    /// If not, it says so and offers another try.
    static bool HasEnoughDiskSpace();
    static void PostDataVersionIntMigration();
    static void MigrateToDataVersion_01(Profile& profile);
};
