/*
 * Tests the scene components around the accounts: the crash report metadata and the browser
 * dialog. The fixture adds a family manager and a dialog manager to a framework object, and each
 * test adds the component it needs and runs frames before using it.
 */
#include "family/accounts/access/login_access_crash_reporter_metadata.h"
#include "family/accounts/browser/browser_dialog.h"
#include "family/shell/family_manager.h"
#include "platform/device/web_view.h"
#include "platform/scene/scene_object.h"
#include "tests/family/accounts/accounts_test.h"

namespace {

using namespace Zevrin::Family;

class AccountComponentsTest : public AccountsTest {
protected:
    AccountComponentsTest() {
        ZevrinFamilyManager::Instance = manager;
        manager->UserDialogManager = framework->Add<UserDialogSystem::UserDialogManager>();
    }

    Ref<SceneObject> framework = SceneObject::Create("Framework");
    Ref<ZevrinFamilyManager> manager = framework->Add<ZevrinFamilyManager>();
};

TEST_F(AccountComponentsTest, CrashReportsNameTheLatestAccount) {
    // Set here and not in the constructor, because access is null until SetUp has run.
    manager->LoginAccessController = access;
    framework->Add<LoginAccessCrashReporterMetadata>();
    RunFrames();
    EXPECT_FALSE(Device::crashMetadata().contains("userid"));
    SignIn();
    const std::string user = Await(access->Logout({}, true, false));
    // The account is signed out by now, yet the metadata still names it.
    EXPECT_EQ(Device::crashMetadata().at("userid"), user);
}

TEST_F(AccountComponentsTest, OnlyItsButtonClosesTheBrowserDialog) {
    framework->Add<BrowserDialog::BrowserDialogProvider>();
    RunFrames();
    const auto closed = BrowserDialog::RequestBrowserDialog(*manager->UserDialogManager,
                                                            "https://zevrin.example/help")
                            .Last();
    RunFor(1);
    PressKey(KeyCode::Escape);
    RunFor(1);
    EXPECT_TRUE(WebView::isShown());
    // Escape has had time to act and must leave the dialog open.
    EXPECT_FALSE(closed.isDone());
    Tap("Close");
    Await(closed);
    EXPECT_FALSE(WebView::isShown());
}

}  // namespace
