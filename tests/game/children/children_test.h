#pragma once

#include <string>
#include <vector>

#include "family/profiles/cloud/sync_profile_manager.h"
#include "family/shell/family_manager.h"
#include "game/save/profile.h"
#include "game/save/save_manager.h"
#include "tests/backend/account_service.h"
#include "tests/backend/blob_store.h"
#include "tests/backend/profile_service.h"
#include "tests/harness/app_test.h"

/// The family framework and its profile menu, on real saves. The game's own scenes are empty ones
/// of the same names, so that a test alone decides how far a child has come.
class ChildrenTest : public AppTest {
protected:
    static constexpr const char* email = "parent@example.org";

    ChildrenTest();

    /// Each starts the app anew on the data folder of a device, and installs the profile system:
    /// as it ships, or against the local server with the parent signed in.
    void StartOffline(const std::string& device = "tablet");
    void StartOnline(const std::string& device = "tablet");

    /// Returns when the menu shows the children, or the creator.
    void OpenMenu(bool quick = false);
    std::vector<std::string> Listed() const;
    /// These two go through the menu by touch, and return once the game has been entered.
    void CreateChild(const std::string& nickname);
    void Choose(int slot);

    static void WriteSave(const std::string& id, int stars, int generation = 1);
    /// -1 without a save.
    static int StarsOf(const std::string& id);
    /// The playing child earns stars, and is then on a map that has settled.
    void PlayTo(int stars, int generation = 1);
    void ReturnToForeground();
    void WaitForNetwork();

    static ZevrinFamilyManager& family() { return *ZevrinFamilyManager::Instance; }
    static std::string ActiveScene();
    /// Where the server keeps one of a child's resources.
    std::string BlobName(const std::string& id, const std::string& resource = "state") const;
    /// -1 if the server has no save.
    int CloudStarsOf(const std::string& id);

    Backend backend;
    AccountService& accounts = backend.Add<AccountService>();
    ProfileService& service = backend.Add<ProfileService>(accounts);
    BlobStore& store = backend.Add<BlobStore>();

private:
    void Start(const std::string& device, bool online);
    void SignIn();
    void WaitForGame();
};
