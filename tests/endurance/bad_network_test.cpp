#include <algorithm>
#include <cctype>
#include <optional>
#include <set>

#include "family/shell/core/product_settings.h"
#include "game/content/packs/asset_bundle_manager.h"
#include "game/foundation/alerts/alert.h"
#include "game/foundation/event_helper.h"
#include "game/profiles/profile_commit.h"
#include "game/save/save_manager.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/device/shared_keystore.h"
#include "platform/net/http.h"
#include "platform/runtime/application.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/json.h"
#include "platform/text/strings.h"
#include "platform/ui/controls/button.h"
#include "tests/backend/account_service.h"
#include "tests/backend/blob_store.h"
#include "tests/backend/profile_service.h"
#include "tests/endurance/household_test.h"
#include "tests/harness/child.h"
#include "tests/harness/effort.h"
#include "tests/harness/small_pack.h"

namespace {

using Tumo::UI::Alerts::Alert;

struct Trouble {
    const char* name;
    BackendFault fault;
};

const Trouble troubles[]{
    {"Refused", {.kind = BackendFault::Fail, .status = 503}},
    {"Stalled", {.kind = BackendFault::Stall}},
    {"CutShort", {.kind = BackendFault::Drop, .atByte = 60}},
    {"AnsweredByAPortal", {.kind = BackendFault::Rubbish, .body = "<html>\xff Free Wi-Fi</html>"}},
    {"AnsweredWithNothing", {.kind = BackendFault::Rubbish, .body = "{}"}},
};

/// A call of the back end as a kind, whoever it is for: what names a person, a child or a file in
/// its path is left out.
std::string KindOf(const BackendRequest& call) {
    std::vector<std::string> parts = Strings::Split(call.path, "/");
    for (std::string& part : parts) {
        const bool names = std::ranges::any_of(part, [](char c) { return std::isdigit(c); });
        if (names && part.size() > 2) part = "*";
    }
    return call.method + ' ' + Strings::Join(parts, "/");
}

/// The paths of calls of that kind.
std::string PatternOf(const std::string& kind) {
    std::string pattern;
    for (const char c : kind.substr(kind.find(' ') + 1)) {
        if (c == '*') {
            pattern += "[^/]+";
        } else {
            if (std::string_view(".[]{}()\\^$|?+").find(c) != std::string_view::npos)
                pattern += '\\';
            pattern += c;
        }
    }
    return pattern;
}

/// All that the app can be set up to talk to.
struct Servers {
    Servers() {
        backend.Add<GrantService>(store).ownerOf = [this](const std::string& token) {
            return accounts.OwnerOf(token);
        };
        profiles = &backend.Add<ProfileService>(accounts);
    }

    std::string Settings() const {
        Json settings = ParseJson(packs.settings());
        settings["backend"] = ParseJson(accounts.Settings());
        settings["product"]["logoutEnabled"] = true;
        settings["profiles"]["cloudStorageProduction"] = backend.url();
        return WriteJson(settings);
    }

    Backend backend;
    AccountService& accounts = backend.Add<AccountService>();
    BlobStore& store = backend.Add<BlobStore>();
    PackService& packs = backend.Add<PackService>();
    ProfileService* profiles = nullptr;
};

/// A family's whole life with the back end is told once for every call in it, and that call goes
/// wrong. The parent does what the screen offers, and must get to the end all the same.
class BadNetwork : public HouseholdTest, public testing::WithParamInterface<int> {
protected:
    /// The trouble of this test, for the first call that matches.
    BackendFault Fault() const {
        BackendFault fault = troubles[GetParam()].fault;
        fault.times = 1;
        return fault;
    }

    /// Gives the calls that were made.
    std::vector<BackendRequest> Tell(std::optional<BackendFault> fault) {
        QuitApp();
        servers_.emplace();
        wantsOut_ = false;
        hasDeclinedToForce_ = false;
        nickname_ = "Ada";
        if (fault) servers_->backend.Inject(*fault);
        home_ = temporaryFolder() / "home";
        Files::DeleteFolder(home_);
        Files::CreateFolder(home_);
        commandLine.configFile = home_ / "settings.json";
        Files::Write(commandLine.configFile, servers_->Settings());
        const std::size_t firstEntry = log().size();

        // A guest plays, with a pack that has to be fetched.
        Start("tablet");
        servers_->packs.Offer("us_english", SmallPack(1));
        StartChild();
        Earn(5);
        SaveManager::UnloadCurrentProfile();
        Launch();
        PressOnUntil("the guest's game", [] { return IsPlaying(5); });

        // The parent signs in, and Ada takes the progress over.
        PressOnUntil("Ada's game", [this] { return IsPlaying(5) && IsAda(); });
        Earn(6);
        PressOnUntil("the upload", [this] { return CloudHas(6); });

        // She gets further on another device, which a guest has also begun on.
        Start("phone");
        StartChild();
        SaveManager::UnloadCurrentProfile();
        Launch();
        PressOnUntil("her game on the phone", [this] { return IsPlaying(6) && IsAda(); });
        Earn(7);
        PressOnUntil("the phone's upload", [this] { return CloudHas(7); });

        // Days later the first one catches up, and what she earns there outlasts a logout.
        QuitApp();
        startTime = startTime + TimeSpan::FromHours(48);
        Start("tablet");
        Launch();
        PressOnUntil("the tablet's catching up", [this] { return IsPlaying(7) && IsAda(); });
        Earn(8);
        wantsOut_ = true;
        PressOnUntil("the logout", [] { return family().ProfileManager->count() == 0; });
        EXPECT_TRUE(CloudHas(8));

        QuitApp();
        ExpectNoSecretSince(firstEntry);
        ExpectOneAda();
        return servers_->backend.requests();
    }

    /// Of the last story, for when it has failed.
    std::string DescribeCall(int call) const {
        const auto calls = servers_->backend.requests();
        if (call >= std::ssize(calls)) return "no call";
        return fmt::format("call {}, {} {}", call, calls[call].method, calls[call].path);
    }

private:
    static bool IsPlaying(int stars) {
        return Scenes::active()->name == "MapScene" && IsInGame() &&
               AssetBundleManager::currentLanguagePack() &&
               SaveManager::currentProfile()->game.starsEarned == stars;
    }

    bool IsAda() const {
        const auto child = family().ProfileManager->current();
        return child && child->nickname == nickname_ && !session().IsStubUser();
    }

    static void Earn(int stars) {
        SaveManager::currentProfile()->game.starsEarned = stars;
        ASSERT_TRUE(SaveManager::currentProfile()->Save());
    }

    bool CloudHas(int stars) const {
        const auto lock = servers_->backend.Lock();
        return std::ranges::any_of(servers_->store.blobs, [&](const auto& blob) {
            return blob.first.ends_with("/state") &&
                   ParseJson(blob.second.bytes)["game"]["starsEarned"] == stars;
        });
    }

    void Start(const std::string& device) {
        commandLine.runtime.dataDir = home_ / device;
        StartApp();
        pagesSeen_ = std::ssize(Device::openedUrls());
        SharedKeystore::UseFile(commandLine.runtime.dataDir / "keystore.json");
        Device::EditFacts().space = StorageSpace{1000, 1000};
        LeaveOutBuiltInPack();
        StandInForMap();
    }

    void PressOnUntil(const std::string& what, const std::function<bool()>& goal) {
        constexpr int patience = 150;
        secondsOnMap_ = 0;
        for (int second = 0; !RunUntil([&] { return goal() && !Http::isBusy(); }, 1); ++second) {
            if (second == patience)
                throw Error("Waited in vain for " + what + " in " + Scenes::active()->name);
            DoWhatTheScreenOffers();
        }
    }

    bool TryTap(const Ref<SceneObject>& object) {
        if (!object || !Target(object).IsReachable()) return false;
        Tap(object);
        return true;
    }

    void DoWhatTheScreenOffers() {
        if (Application::isQuitting()) {
            Start(commandLine.runtime.dataDir.filename());
            return Launch();
        }
        if (Alert::isActive()) {
            TryTap(Alert::instance->buttonHolder->GetInChildren<Button>()->sceneObject());
            return;
        }
        if (SignInOnNewPage()) return;
        // Warned that what has not reached the cloud would be lost, the parent puts it off for a
        // while, longer than a busy store holds calls back; asked again, they log out anyway.
        if (Captioned("Log out anyway") && !std::exchange(hasDeclinedToForce_, true)) {
            TryTap(Target::Find("Buttons/Cancel"));
            return RunFor(20);
        }
        for (const char* name : {"Neutral", "Ok", "RetryLogin", "Continue"}) {
            if (TryTap(Target::Find(name))) return;
        }
        if (Target::Find("Year")) return Type("1985");
        if (TryTap(Target::Find("LogIn"))) return SignInWithBrowser();
        if (wantsOut_ && TryTap(Target::Find("Logout"))) return;
        if (TryTap(Target::Find("Nickname"))) {
            Type(nickname_);
            RunFrames();
            TryTap(Target::Find("Buttons/Create"));
            return;
        }
        if (TryTap(Captioned(nickname_)) || TryTap(Captioned("Add a child"))) return;

        // The map hands the save over once it has settled. If that does not do, there is the menu.
        if (Scenes::active()->name != "MapScene" || !IsInGame() || Http::isBusy()) return;
        if (++secondsOnMap_ % 2 == 0 || wantsOut_) return family().GoToProfileMenu();
        Tamrion::Helpers::EventHelper::onProfileReadyToSynchronize.Raise(
            *SaveManager::currentProfile());
    }

    void SignInWithBrowser() {
        const std::size_t before = Device::openedUrls().size();
        if (RunUntil([&] { return Device::openedUrls().size() > before; }, 2)) SignInOnNewPage();
    }

    /// The app may open the sign-in page by itself, as when a session could not be renewed.
    bool SignInOnNewPage() {
        const auto& pages = Device::openedUrls();
        if (std::ssize(pages) <= pagesSeen_) return false;
        pagesSeen_ = std::ssize(pages);
        if (!Strings::Contains(pages.back(), "/oauth/authorize")) return false;
        Device::onDeepLink.Raise(servers_->accounts.SignIn(pages.back(), "parent@example.org"));
        return true;
    }

    /// Trying again after a creation whose answer was lost makes no second child.
    void ExpectOneAda() const {
        const auto lock = servers_->backend.Lock();
        for (const auto& [account, children] : servers_->profiles->families) {
            const auto count =
                std::ranges::count(children, nickname_, &ProfileService::Child::nickname);
            if (count > 1)
                throw Error(fmt::format("The account has {} children called {}", count, nickname_));
        }
    }

    /// A report is made of the log's folder, or of the saves'.
    void ExpectNoSecretSince(std::size_t entry) const {
        std::string told;
        for (; entry < log().size(); ++entry) told += log()[entry].text + '\n';
        for (const char* folder : {"tablet/saves", "tablet/files/data", "phone/files/data"}) {
            for (const auto& file : Files::List(home_ / folder)) told += Files::ReadBytes(file);
        }

        const auto lock = servers_->backend.Lock();
        std::vector<std::string> secrets = servers_->accounts.secrets;
        for (const BackendRequest& request : servers_->backend.requests("/blobs/.*"))
            secrets.push_back(request.query.at("sig"));
        for (const std::string& secret : secrets) {
            const std::size_t at = told.find(secret);
            if (at == std::string::npos) continue;
            throw Error("A secret is told: " + told.substr(told.rfind('\n', at) + 1, 300));
        }
    }

    std::optional<Servers> servers_;
    std::filesystem::path home_;
    std::string nickname_;
    bool wantsOut_ = false;
    bool hasDeclinedToForce_ = false;
    int secondsOnMap_ = 0;
    std::ptrdiff_t pagesSeen_ = 0;
};

TEST_P(BadNetwork, NoCallThatGoesWrongStopsTheFamilyLosesASaveOrTellsASecret) {
    const auto calls = Tell(std::nullopt);
    const int count = static_cast<int>(calls.size());
    ASSERT_THAT(ErrorsSince(0), testing::IsEmpty());
    RecordProperty("calls", count);
    TolerateErrors();
    std::set<std::string> faulted;
    // The failure names the call of the story that it was told with.
    const auto tellWith = [&](const BackendFault& fault,
                              const std::function<std::string()>& which) {
        const std::size_t entry = log().size();
        try {
            return Tell(fault);
        } catch (const std::exception& error) {
            ADD_FAILURE() << which() << ": " << error.what() << '\n'
                          << testing::PrintToString(ErrorsSince(entry));
        }
        return std::vector<BackendRequest>();
    };
    for (const int call : Turns(count, 3, 5 * GetParam())) {
        SCOPED_TRACE(fmt::format("call {}", call));
        BackendFault fault = Fault();
        fault.after = call;
        const auto made = tellWith(fault, [&] { return DescribeCall(call); });
        if (call < std::ssize(made)) faulted.insert(KindOf(made[call]));
    }

    std::set<std::string> kinds;
    for (const BackendRequest& call : calls) kinds.insert(KindOf(call));
    std::vector<std::string> spared;
    std::ranges::set_difference(kinds, faulted, std::back_inserter(spared));
    RecordProperty("kinds of call", static_cast<int>(kinds.size()));
    RecordProperty("kinds spared by the turns", Strings::Join(spared, ", "));
    if (!IsLongRun()) return;
    // Calls that go at once come in either order, so a turn may have hit the other one.
    for (const std::string& kind : spared) {
        BackendFault fault = Fault();
        fault.method = kind.substr(0, kind.find(' '));
        fault.path = PatternOf(kind);
        SCOPED_TRACE("the first " + kind);
        const auto made = tellWith(fault, [&] { return kind; });
        EXPECT_TRUE(
            std::ranges::any_of(made, [&](const auto& call) { return KindOf(call) == kind; }))
            << kind << " was never faulted";
    }
}

INSTANTIATE_TEST_SUITE_P(Troubles, BadNetwork, testing::Range<int>(0, std::size(troubles)),
                         [](const auto& info) { return troubles[info.param].name; });

}  // namespace
