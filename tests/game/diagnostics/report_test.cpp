/*
 * Sends diagnostics to a test backend that records requests, from the tap in the Info tab through
 * the packing of the save folder to the post, and also runs the web workers behind it by
 * themselves. The fixture points the heartbeat and report addresses at the backend before a test
 * begins. Callbacks made by Note add to a shared list of outcomes, and AwaitWorkers runs the app
 * until no worker is left, after which outcomes and recorded requests can be read.
 */
#include <cstdlib>

#include "game/foundation/alerts/alert.h"
#include "game/foundation/config/globals.h"
#include "game/foundation/config/service_settings.h"
#include "game/foundation/network/web_worker.h"
#include "game/save/errors/tumo_diagnostics.h"
#include "platform/storage/file_faults.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "tests/backend/backend.h"
#include "tests/game/diagnostics/diagnostics_test.h"

namespace {

using testing::ElementsAre;

class Reports : public DiagnosticsTest {
protected:
    Reports() {
        backend.Route("GET", "/heartbeat", BackendResponse{});
        backend.Route("POST", "/report", BackendResponse{});
        ServiceSettings::current().heartbeatUrl = backend.url("/heartbeat");
        Globals::currentBuildVariation()->diagnosticsUrl = backend.url("/report");
    }

    // A worker leaves the scene when it has finished, so finding none means that every request is
    // over. The long limit leaves room for a request that ends only by timing out.
    void AwaitWorkers() {
        ASSERT_TRUE(RunUntil([] { return !SceneObject::FindAny<WebWorker>(); }, 200));
    }

    void TapSend() {
        OpenTab("Info");
        Tap("Send Diagnostics");
        // Gives the button time to hire a worker. Without this, AwaitWorkers could find none yet
        // and return at once.
        RunFor(0.4);
        AwaitWorkers();
    }

    // The callback writes into the fixture, and its first word tells how the request ended: a 500
    // with the body "why" becomes "failed why".
    WebWorker::OnComplete Note() {
        return [this](bool ok, const std::string& text) {
            outcomes.push_back((ok ? "ok " : "failed ") + text);
        };
    }

    Backend backend;
    std::vector<std::string> outcomes;
};

TEST_F(Reports, TwoTapsSendOneArchiveOfTheSaveFolderWithoutTokens) {
    StartChild(Language::US_English, {.fileId = "kim"})->SetPlayTime(75);
    Preferences::SetString("authToken", "SECRET");
    // Saved to disk, so that packing the stored preferences as they are would carry the token into
    // the archive.
    ASSERT_TRUE(Preferences::Save());
    Files::Write(SaveManager::GetSavePath() / "error1.log", "oops");
    // An archive from an earlier report lies in the very folder that is packed. It must be
    // replaced, and must not end up inside the new one.
    Files::Write(SaveManager::GetSavePath() / "diagnostics.tar.gz", "stale");
    OpenTab("Info");
    Tap("Send Diagnostics");
    // The second tap comes while the first is still at work and must not lead to a second post.
    Tap("Send Diagnostics");
    EXPECT_EQ(TextOf("Send Diagnostics"), "Please wait...");
    RunFor(0.6);
    AwaitWorkers();
    EXPECT_EQ(TextOf("Send Diagnostics"), "Sent!");
    EXPECT_FALSE(Tumo::UI::Alerts::Alert::isActive());

    const auto requests = backend.requests("/report");
    ASSERT_EQ(requests.size(), 1);
    std::vector<std::string> parts;
    for (const auto& part : requests[0].parts) parts.push_back(part.name);
    EXPECT_THAT(parts, ElementsAre("file", "accountEmail", "fileName", "operatingSystem",
                                   "automaticMessage", "version", "productName"));
    EXPECT_EQ(requests[0].parts[0].fileName, "file.dat");
    EXPECT_EQ(requests[0].form.at("automaticMessage"), " - Zevrin");

    const auto folder = temporaryFolder() / "unpacked";
    Files::CreateFolder(folder);
    Files::Write(temporaryFolder() / "report", requests[0].parts[0].content);
    // The system's own tar unpacks it, which shows that the posted bytes are a real gzipped
    // archive.
    ASSERT_EQ(std::system(fmt::format("cd '{}' && tar xzf ../report", folder.string()).c_str()), 0);
    // Every unpacked file is searched for the token, not just the dump of the preferences.
    for (const auto& file : Files::List(folder))
        EXPECT_THAT(Files::ReadBytes(file), testing::Not(testing::HasSubstr("SECRET")));
    EXPECT_TRUE(Files::Exists(folder / "kim.profile"));
    EXPECT_FALSE(Files::Exists(folder / "diagnostics.tar.gz"));
    EXPECT_EQ(Files::ReadText(folder / "error1.log"), "oops");
    // Compared as a whole, so a preference newly added to the dump fails here too. The play time
    // of 75 set above appears under the child's file name.
    EXPECT_EQ(Files::ReadText(folder / "pPrefsDump.json"),
              R"({"currentErrorLog":"","tokenValidTo":"","playTime_kim":"75"})");

    SaveManager::DeleteAllData("TEST");
    EXPECT_FALSE(Files::Exists(SaveManager::GetSavePath() / "diagnostics.tar.gz"));
}

TEST_F(Reports, OfflineNothingIsPostedAndAnAlertSaysSo) {
    // Only the heartbeat fails, while the report route would still answer. That no report arrives
    // shows that the heartbeat is asked first and stops the rest.
    backend.Inject({.path = "/heartbeat"});
    ExpectError("No internet connection");
    TapSend();
    EXPECT_EQ(TextOf("Send Diagnostics"), "Failed.");
    EXPECT_EQ(Tumo::UI::Alerts::Alert::instance->description->text(), "No internet connection");

    // Here there is no panel to say it in.
    OpenScene([] {});
    TumoDiagnostics::Send("", true);
    AwaitWorkers();
    EXPECT_THAT(backend.requests("/report"), testing::IsEmpty());
}

TEST_F(Reports, APackageThatCannotBeMadeFails) {
    // Only files ending in .gz fail, so the save files can still be read and it is the archive
    // alone that cannot be made.
    FileFaults::Set([](const FileOperation& operation) {
        return operation.path.extension() == ".gz" ? FileFault::Fail : FileFault::None;
    });
    ExpectError("diagnostics.tar.gz");
    TapSend();
    EXPECT_EQ(TextOf("Send Diagnostics"), "Failed.");
}

TEST_F(Reports, WorkersTellEachOutcomeAndThenGo) {
    // GET gets no route here, so the backend answers the first job with 404.
    backend.Route("PUT", "/a", BackendResponse{500, "why"});
    backend.Route("POST", "/a", BackendResponse{200, "fine"});
    backend.Route("DELETE", "/a", BackendResponse{204});
    const std::string url = backend.url("/a");
    const std::vector<std::function<void(WebWorker&)>> jobs{
        [&](WebWorker& worker) { worker.Get(url, Note(), "token"); },
        [&](WebWorker& worker) { worker.Put(url, "{}", Note()); },
        [&](WebWorker& worker) { worker.Post(url, {{"k", "a b"}}, "", Note()); },
        [&](WebWorker& worker) { worker.PostFile(url, {{"k", "v"}}, "", Note()); },
        [&](WebWorker& worker) { worker.Delete(url, Note()); },
    };
    // One worker at a time keeps outcomes and requests in the order of the jobs, on which the
    // indexes below rely: 0 is the GET, 2 the POST and 3 the posted file.
    for (const auto& job : jobs) {
        job(*WebWorkerFactory::HireWorker());
        AwaitWorkers();
    }
    EXPECT_THAT(outcomes, ElementsAre("failed 404: HTTP/1.1 404 Not Found", "failed why", "ok fine",
                                      "ok fine", "failed 204: "));
    const auto requests = backend.requests("/a");
    EXPECT_EQ(requests[0].headers.Get("Authorization"), "Bearer token");
    EXPECT_EQ(requests[2].form.at("k"), "a b");
    EXPECT_EQ(requests[3].parts.size(), 1);
}

TEST_F(Reports, AWorkerOutlivesNeitherAStallNorItsSupervisorNorAThrow) {
    const std::string url = backend.url("/heartbeat");
    // This worker belongs to the supervisor's object and goes with it when the next scene opens,
    // before it has told its callback anything.
    WebWorkerFactory::HireWorker(SceneObject::Create("Supervisor"))->Get(url, Note());
    OpenScene([] {});
    ExpectError("thrown");
    WebWorkerFactory::HireWorker()->Get(url,
                                        [](bool, const std::string&) { throw Error("thrown"); });
    AwaitWorkers();

    backend.Inject({.kind = BackendFault::Stall, .path = "/slow"});
    WebWorkerFactory::HireWorker()->Get(backend.url("/slow"), Note());
    AwaitWorkers();
    // The single entry comes from the stalled request: the first worker was gone before it could
    // tell, and the second one's callback threw instead of noting.
    EXPECT_THAT(outcomes, ElementsAre("failed 0: Request timeout"));
}

}  // namespace

TEST_F(Reports, TheInfoTabNamesTheProfileOfTheChildWhoPlays) {
    OpenTab("Info");
    EXPECT_EQ(TextOf("Facts/Profile/Value"), "-");
    // Shuts the menu again, since OpenTab expects to open it. The tab is then opened afresh with
    // the child in place.
    PressKey(KeyCode::F6);
    RunFrames(3);
    StartChild(Language::US_English, {.fileId = "kim", .name = "Kim"});
    OpenTab("Info");
    EXPECT_EQ(TextOf("Facts/Profile/Value"), "Kim (kim)");
}
