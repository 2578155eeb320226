#include "game/content/download/asset_bundle_downloader.h"
#include "game/content/localization/localization_manager.h"
#include "game/content/narration/asset_bundle_sounds.h"
#include "game/content/packs/asset_bundle_manager.h"
#include "game/content/packs/language_pack_service.h"
#include "game/flow/content_managers.h"
#include "game/flow/download/downloader_ui.h"
#include "game/flow/introduction/language_input.h"
#include "game/foundation/alerts/alert.h"
#include "game/foundation/config/globals.h"
#include "game/foundation/scene_furniture.h"
#include "game/foundation/scenes/scene_id.h"
#include "platform/audio/bundle_cache.h"
#include "platform/device/device.h"
#include "platform/net/http.h"
#include "platform/runtime/application.h"
#include "platform/scene/scenes.h"
#include "platform/storage/file_faults.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"
#include "platform/ui/native_dialog.h"
#include "platform/ui/widgets/widgets.h"
#include "tests/backend/pack_service.h"
#include "tests/harness/app_test.h"
#include "tests/harness/child.h"
#include "tests/harness/small_pack.h"

namespace {

using testing::EndsWith;
using testing::IsEmpty;
using Tumo::UI::Alerts::Alert;
namespace Words = Audio::AssetBundleSounds::Narrator::Words;

constexpr Language english = Language::US_English;
constexpr int bootScene = static_cast<int>(SceneId::Boot);

class PackTest : public AppTest {
protected:
    // The members below are initialised before this body runs, so the count of boots is 0 when the
    // first start subscribes.
    PackTest() { Restart(); }

    // Files on disk and the count of boots outlast this. A test calls it again to see what the app
    // makes of a pack that an earlier run stored.
    void Restart() {
        StartApp();
        StartChild();
        // Enough for the downloads here; the test for too little space lowers the available
        // megabytes to 99.
        Device::EditFacts().space = StorageSpace{100, 1000};
        // These tests end where the boot scene takes over.
        Scenes::Remove(bootScene);
        // The same build index with an empty builder: the flows under test can load the scene, but
        // nothing runs in it.
        Scenes::Add(bootScene, "BootScene", [] {});
        // The subscription is bound to the app's lifetime, so each start makes its own. The
        // comparison adds 1 for the boot scene and 0 for others.
        Scenes::onLoaded.Subscribe(AppLifetime(), [this](Ref<LoadedScene> scene, Scenes::Mode) {
            boots += scene->buildIndex == bootScene;
        });
    }

    void UseService(PackService::Pack pack) {
        service.Offer("us_english", std::move(pack));
        // The settings that lead to the service are written before the restart, so that the new
        // start finds them.
        commandLine.configFile = temporaryFolder() / "settings.json";
        Files::Write(commandLine.configFile, service.settings());
        Restart();
    }

    static void LeaveOutBuiltInPack() {
        Globals::currentBuildVariation()->us_englishIncluded = false;
    }
    void OpenGameScene() {
        OpenScene([] { AddContentManagers(); });
    }
    bool ReachesBoot() {
        // The count is taken at the call, so an earlier boot does not satisfy it. Call this before
        // running the frames in which the boot is due, or the wait runs out.
        return RunUntil([this, before = boots] { return boots > before; });
    }

    /// Gives its message.
    std::string AwaitDialog() {
        // An EXPECT, since an ASSERT cannot be used in a function that returns a value. If no
        // dialog comes, or it has closed again after the half second, the result is an empty text
        // and the caller's comparison fails too.
        EXPECT_TRUE(RunUntil(NativeDialog::isShowing, 40));
        RunFor(0.5);
        return NativeDialog::isShowing() ? NativeDialog::current()->message : "";
    }

    static Files::Path packFile() {
        return AssetBundleManager::GetDownloadedAssetBundlePath(english);
    }
    static Files::Path metaFile() { return AssetBundleManager::GetAssetbundleMetaPath(english); }
    static bool SpeaksFromSmallPack() {
        // The test of the newer pack relies on the built-in pack having no such clip: the answer
        // there must turn from false to true. Finding the clip is not enough, it must decode as
        // well.
        const auto clip = Words::TryFind("ZZZ", Words::Library::BookWords);
        return clip && clip->Decode();
    }
    /// A downloaded pack is on disk whole, but its meta cannot be read just now.
    static void DownloadWhoseMetaCannotBeRead() {
        const auto pack = SmallPack(1);
        Files::CreateFolder(packFile().parent_path());
        Files::Write(packFile(), pack.bytes);
        Files::Write(metaFile(), pack.meta);
        // Set after both files are written, and aimed at reads of the meta alone, so the pack
        // itself stays readable. The fault lasts until the test clears it.
        FileFaults::Set([](const FileOperation& operation) {
            const bool isMeta =
                operation.kind == FileOperation::Kind::Read && operation.path == metaFile();
            return isMeta ? FileFault::Fail : FileFault::None;
        });
    }

    // Must be declared before the service, which is created from it.
    Backend backend;
    PackService& service = backend.Add<PackService>();
    int boots = 0;
};

TEST_F(PackTest, AsShippedTheBuiltInPackSpeaksAndNothingIsSent) {
    EXPECT_TRUE(AssetBundleUtility::IntegrityCheck(english));
    OpenGameScene();
    RunFor(1);
    EXPECT_TRUE(Words::TryFind("ball")->Decode());
    OpenScene("DownloadScene");
    EXPECT_TRUE(ReachesBoot());
    // With the built-in pack whole, the download scene passes straight on to boot, without even a
    // request for the meta.
    EXPECT_EQ(Http::requestCount(), 0);
    EXPECT_FALSE(NativeDialog::isShowing());
}

TEST_F(PackTest, AMissingPackIsDownloadedWithProgressAndThenNeedsNoNetwork) {
    // Kept here as well as given to the service, since the stall below is placed by its size.
    const auto pack = SmallPack(1);
    UseService(pack);
    LeaveOutBuiltInPack();
    EXPECT_FALSE(AssetBundleUtility::IntegrityCheck(english));
    // The body stops halfway, which holds the slider near 0.5 for as long as the test needs: a
    // pack of 1000 bytes would stop at byte 500.
    backend.Inject(
        {.kind = BackendFault::StallBody, .path = ".*/pack", .atByte = pack.bytes.size() / 2});
    Scenes::Load("DownloadScene", Scenes::Mode::Additive);
    RunFrames();
    const auto view = SceneObject::FindAny<DownloaderUI>();
    ASSERT_TRUE(RunUntil([&] { return std::abs(view->slider->value() - 0.5f) < 0.01f; }));
    EXPECT_THAT(view->speedText->text(), EndsWith("bps"));
    EXPECT_EQ(view->descriptionText->text(),
              LocalizationManager::GetTranslation("Download.Description.US_English"));
    // While the download is under way, nothing may stand under the pack's final name, where a
    // later start would take it for a whole one.
    EXPECT_FALSE(Files::Exists(packFile()));

    backend.ClearFaults();
    ASSERT_TRUE(ReachesBoot());
    EXPECT_THAT(Files::List(packFile().parent_path()),
                testing::ElementsAre(packFile(), metaFile()));

    // With the backend stopped, the restarted app has only the two files on disk to speak from.
    backend.Stop();
    Restart();
    LeaveOutBuiltInPack();
    EXPECT_TRUE(AssetBundleUtility::IntegrityCheck(english));
    OpenGameScene();
    EXPECT_TRUE(SpeaksFromSmallPack());
    // Windows reserves CON as a device name. The clip is called "con_" and must still be found as
    // "Con", while "bacon", which ends in the same letters, keeps its name.
    EXPECT_EQ(Words::bookWords.TryGetClip("Con")->name(), "con_");
    EXPECT_EQ(Words::bookWords.TryGetClip("bacon")->name(), "bacon");
}

TEST_F(PackTest, EveryFailedDownloadEndsInADialogAndLeavesNoFile) {
    UseService(SmallPack(1));
    LeaveOutBuiltInPack();
    ExpectError("Retrying");
    ExpectError("download failed");
    // Each fault is paired with the end of its dialog's message. The first four strike the pack,
    // after 900 bytes or by a status of 404; the last one damages the meta, so the pack's turn
    // does not come.
    const std::pair<BackendFault, std::string> cases[]{
        {{.kind = BackendFault::Corrupt, .path = ".*/pack", .atByte = 900},
         "Checksums do not match!"},
        {{.kind = BackendFault::StallBody, .path = ".*/pack", .atByte = 900},
         " -Connection timed out."},
        {{.kind = BackendFault::Drop, .path = ".*/pack", .atByte = 900}, " -Network Error"},
        {{.path = ".*/pack", .status = 404}, "- Bundle download failed. -Http Error"},
        {{.kind = BackendFault::Corrupt, .path = ".*/meta"},
         LocalizationManager::GetTranslation("Generic.Alert.ServerNotReachedDescription")}};
    ExpectError("meta could not be downloaded");
    for (const auto& [fault, ending] : cases) {
        backend.Inject(fault);
        OpenScene("DownloadScene");
        EXPECT_THAT(AwaitDialog(), EndsWith(ending));
        // Neither a finished file nor a partial one may remain, and the next case starts from an
        // empty folder.
        EXPECT_THAT(Files::List(packFile().parent_path()), IsEmpty());
        backend.ClearFaults();
        // Read before the tap, so that only a boot caused by closing the dialog counts.
        const int before = boots;
        Tap("Neutral");
        RunFrames(2);
        EXPECT_GT(boots, before);
    }
    // The same run of the app, after five failures: none of them may leave a state behind that
    // blocks a good download.
    OpenScene("DownloadScene");
    EXPECT_TRUE(ReachesBoot());
    EXPECT_TRUE(SpeaksFromSmallPack());
}

TEST_F(PackTest, TooLittleSpaceIsToldBeforeThePackIsFetched) {
    UseService(SmallPack(1));
    LeaveOutBuiltInPack();
    Device::EditFacts().space->availableMegabytes = 99;
    OpenScene("DownloadScene");
    EXPECT_EQ(AwaitDialog(), LocalizationManager::GetTranslation(
                                 "Generic.Alert.LanguagePack.NotEnoughStorageDescription"));
    // Only the pack is ruled out here; a request for the meta may have been made.
    EXPECT_THAT(backend.requests(".*/pack"), IsEmpty());
}

TEST_F(PackTest, ABusyCacheIsWaitedForAndOneThatStaysBusyEndsTheApp) {
    UseService(SmallPack(1));
    LeaveOutBuiltInPack();
    ExpectError("Cache is being used.");
    BundleCache::Simulate(BundleCache::Busy{});
    OpenScene("DownloadScene");
    // In these 8 seconds the meta is fetched once and not again, and the pack waits for the cache.
    RunFor(8);
    EXPECT_EQ(backend.requests(".*/meta").size(), 1u);
    EXPECT_THAT(backend.requests(".*/pack"), IsEmpty());
    // Ends the simulation, after which the waiting download must go on by itself.
    BundleCache::Simulate({});
    ASSERT_TRUE(ReachesBoot());
    EXPECT_TRUE(Files::Exists(metaFile()));

    // Without these files the next start has to download again and so meets the busy cache a
    // second time.
    for (const auto& file : {packFile(), metaFile()}) Files::Delete(file);
    Restart();
    LeaveOutBuiltInPack();
    // The first half did fetch the pack, and its request would spoil the check below that none was
    // made.
    backend.ClearRequests();
    BundleCache::Simulate(BundleCache::Busy{.refusesClearing = false});
    OpenScene("DownloadScene");
    // The app must bear a busy cache for at least 9 seconds; the dialog may then take up to 40
    // more.
    RunFor(9);
    EXPECT_FALSE(NativeDialog::isShowing());
    EXPECT_EQ(AwaitDialog(),
              LocalizationManager::GetTranslation("Generic.Alert.CacheClearTimeout"));
    EXPECT_EQ(NativeDialog::current()->title,
              LocalizationManager::GetTranslation("Generic.Alert.Error"));
    EXPECT_EQ(NativeDialog::current()->neutral->caption,
              LocalizationManager::GetTranslation("Generic.Alert.Confirm"))
        << "It closes the app, and offers no retry";
    EXPECT_THAT(backend.requests(".*/pack"), IsEmpty());
    // Announced just before the tap, because confirming the dialog is what logs it and quits.
    ExpectError("Timed out while waiting for cache to clear! -> Quiting application!");
    Tap("Neutral");
    EXPECT_TRUE(RunUntil(Application::isQuitting, 1));
}

TEST_F(PackTest, AMetaThatCannotBeWrittenIsNoSuccess) {
    UseService(SmallPack(1));
    LeaveOutBuiltInPack();
    // The fault strikes the move that gives the meta its final name, not the writing of its
    // contents. The pack must not stay behind alone, as the last check shows.
    FileFaults::Set([](const FileOperation& operation) {
        const bool isMeta =
            operation.kind == FileOperation::Kind::Move && operation.path == metaFile();
        return isMeta ? FileFault::Fail : FileFault::None;
    });
    ExpectError("File was NOT saved");
    OpenScene("DownloadScene");
    EXPECT_EQ(AwaitDialog(), "The language pack could not be saved.");
    EXPECT_FALSE(Files::Exists(packFile()));
}

TEST_F(PackTest, ANewerPackReplacesTheBuiltInOneOnceEvenIfItStillLooksOld) {
    UseService(SmallPack(9999, "010000"));
    OpenGameScene();
    EXPECT_FALSE(SpeaksFromSmallPack());
    // Nobody opens the download scene here: the game scene itself must find the newer pack and
    // lead through the download to boot.
    ASSERT_TRUE(ReachesBoot());
    OpenGameScene();
    RunFor(2);
    EXPECT_TRUE(SpeaksFromSmallPack());
    // Still one request after the second visit and 2 more seconds, so the app does not fetch the
    // same pack over and over.
    EXPECT_EQ(backend.requests(".*/pack").size(), 1u);
}

TEST_F(PackTest, ASilentVersionServiceDoesNotHangTheDownloadScene) {
    UseService(SmallPack(1));
    backend.Inject({.kind = BackendFault::Stall, .path = ".*/latestversion"});
    OpenScene("DownloadScene");
    // This failure shows in the game's own alert, not in a native dialog, so AwaitDialog would not
    // see it.
    ASSERT_TRUE(RunUntil(Alert::isActive, 20));
    EXPECT_EQ(Alert::instance->description->text(), "Assetbundle version check failed");
}

TEST_F(PackTest, ADamagedOrHalfDownloadGivesWayToTheBuiltInPack) {
    const auto pack = SmallPack(1);
    using File = std::optional<std::string>;
    // In turn: a pack cut off at 500 bytes, a meta that breaks off, a meta that is valid JSON but
    // empty, no meta, and no pack. An empty optional means that the file is not written at all.
    const std::pair<File, File> cases[]{{pack.bytes.substr(0, 500), pack.meta},
                                        {pack.bytes, "{\"manifest\":"},
                                        {pack.bytes, "{}"},
                                        {pack.bytes, {}},
                                        {{}, pack.meta}};
    for (const auto& [bytes, meta] : cases) {
        // A pack still loaded from the round before could answer for the files on disk, so it is
        // unloaded first.
        AssetBundleManager::UnloadLanguagePack();
        Files::CreateFolder(packFile().parent_path());
        if (bytes) Files::Write(packFile(), *bytes);
        if (meta) Files::Write(metaFile(), *meta);
        OpenGameScene();
        EXPECT_TRUE(Words::TryFind("ball"));
        // The useless half is removed along with the other, so it is not met again at the next
        // start.
        EXPECT_THAT(Files::List(packFile().parent_path()), IsEmpty());
    }
}

TEST_F(PackTest, ADownloadThatCannotBeReadJustNowIsKeptAndTriedAgain) {
    ExpectError("cannot be read just now");
    LeaveOutBuiltInPack();
    DownloadWhoseMetaCannotBeRead();
    OpenGameScene();
    EXPECT_EQ(AwaitDialog(),
              LocalizationManager::GetTranslation("Generic.Alert.FilesUnreadableDescription"));
    // A failed read is no proof of damage. Unlike the broken downloads in the test above, both
    // files must survive.
    EXPECT_THAT(Files::List(packFile().parent_path()),
                testing::ElementsAre(packFile(), metaFile()));

    // The fault ends before the tap, so the next attempt can read the meta. The service has no
    // pack on offer in this test, so the small pack's clip can come only from the files kept.
    FileFaults::Clear();
    Tap("Neutral");
    ASSERT_TRUE(ReachesBoot());
    OpenGameScene();
    EXPECT_TRUE(SpeaksFromSmallPack());
}

TEST_F(PackTest, TheIntroductionKeepsQuietWhenThePackCannotBeReadJustNow) {
    // Makes the introduction go to the disk, where the read of the meta then fails.
    AssetBundleManager::UnloadLanguagePack();
    DownloadWhoseMetaCannotBeRead();
    EXPECT_NO_THROW(SayIntroductionText("Introduction.LanguageSlide.SelectLanguage", english));
    FileFaults::Clear();
    EXPECT_THAT(Files::List(packFile().parent_path()),
                testing::ElementsAre(packFile(), metaFile()));
}

TEST_F(PackTest, TheIntroductionRetriesInPlaceAndWritesOnlyAtItsEnd) {
    UseService(SmallPack(1));
    OpenScene([] {
        // The offer to retry appears in this panel, so it is built along with the downloader.
        BuildAlertPanel();
        SceneObject::Create("Downloader")->Add<AssetBundleDownloader>();
    });
    const auto downloader = AssetBundleDownloader::instance;
    std::vector<std::string> outcomes;
    // Gathers the results of every step in one list, so that its size tells how far the flow has
    // come and its order can be checked at the end.
    const auto note = [&](bool success, const std::string& error) {
        outcomes.push_back(success ? "done" : error);
    };
    // The meta comes first: this call names the language, and the start of the pack's download
    // below takes none.
    downloader->StartMetaDownload(english, note);
    ASSERT_TRUE(RunUntil([&] { return outcomes.size() == 1; }));

    ExpectError("Client stopped reciving data from server");
    // Strikes once only, so the retry gets the whole pack.
    backend.Inject({.kind = BackendFault::StallBody, .path = ".*/pack", .times = 1, .atByte = 900});
    downloader->StartAssetBundleDownload(note);
    // No alert after 14 seconds and one within the next 5: the stall is given up between 14 and 19
    // seconds.
    RunFor(14);
    EXPECT_FALSE(Alert::isActive());
    ASSERT_TRUE(RunUntil(Alert::isActive, 5));
    // Asked to save while the pack is incomplete. The check after the retry shows that neither
    // this call nor the finished download wrote the file.
    downloader->SaveToDisk();
    RunFor(1);
    // The retry reports through the same callback, which makes the third outcome.
    Tap(Alert::instance->buttonHolder->GetInChildren<Button>());
    ASSERT_TRUE(RunUntil([&] { return outcomes.size() == 3; }));
    EXPECT_THAT(outcomes,
                testing::ElementsAre("done", "Client stopped reciving data from server", "done"));
    EXPECT_FALSE(Files::Exists(packFile()));

    // Now that the pack is complete, the same call stores it, and the game can speak from it.
    downloader->SaveToDisk();
    OpenGameScene();
    EXPECT_TRUE(SpeaksFromSmallPack());
}

}  // namespace
