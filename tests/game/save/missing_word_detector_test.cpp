/*
 * Checks that a word placed on the map without a mission to carry it is reported when the player
 * enters the map. Each test opens a scene with the alert panel and the detector, raises the map
 * event through EnterMap, and looks at what reached a local backend. A report that fails has to be
 * tried again at a later entry, and one that got through must not be repeated.
 */
#include "game/save/missing_word_detector.h"

#include "game/foundation/alerts/alert.h"
#include "game/foundation/config/globals.h"
#include "game/foundation/config/service_settings.h"
#include "game/foundation/event_helper.h"
#include "game/foundation/scene_furniture.h"
#include "game/save/records/book_data.h"
#include "game/save/records/map_data.h"
#include "platform/net/http.h"
#include "platform/storage/file_faults.h"
#include "tests/backend/backend.h"
#include "tests/game/save/save_test.h"

namespace {

class MissingWordDetectorTest : public SaveTest {
protected:
    void EnterMap() {
        Tamrion::Helpers::EventHelper::onMapEntered.Raise();
        // Waits for the requests to end, then runs two more frames so that what follows a finished
        // request can take place before the test looks.
        ASSERT_TRUE(RunUntil([] { return !Http::isBusy(); }));
        RunFrames(2);
    }
};

TEST_F(MissingWordDetectorTest, ALostWordIsReportedUntilTheReportGetsThrough) {
    const auto child = StartChild();
    OpenScene([] {
        BuildAlertPanel();
        SceneObject::Create("Detector")->Add<MissingWordDetector>();
    });
    BookProgress& word = *child->book.bookProgress[0];
    word.SetHasBeenPlacedOnMap();
    // The tag is blank here and not set at all in the next test; the word is reported in both.
    word.SetFinderTag(" ");
    EnterMap();
    EXPECT_EQ(Http::requestCount(), 0) << "As shipped nothing is sent";

    Backend backend;
    backend.Route("POST", "/diagnostics", BackendResponse{});
    backend.Route("GET", "/", BackendResponse{});
    ServiceSettings::current().heartbeatUrl = backend.url("/");
    // Fails the first report only; the route above answers the later ones.
    backend.Inject({.path = "/diagnostics", .times = 1});
    Globals::currentBuildVariation()->diagnosticsUrl = backend.url("/diagnostics");
    child->map.missionsOnMap.tutorial.push_back({.keywordsGUIDS = {word.guid()}});
    EnterMap();
    EXPECT_EQ(Http::requestCount(), 0) << "A mission carries the word";

    ExpectError("500: ");
    child->map.missionsOnMap.tutorial.clear();
    // The first entry gets the 500, the second gets through and the third has nothing left to
    // send, which makes two requests.
    for (int i = 0; i < 3; i++) EnterMap();
    const auto requests = backend.requests("/diagnostics");
    ASSERT_EQ(requests.size(), 2);
    EXPECT_THAT(requests[1].form.at("automaticMessage"),
                testing::StartsWith("Player is missing words"));
}

TEST_F(MissingWordDetectorTest, AReportThatCannotBePackedIsToldAndTriedAgain) {
    const auto child = StartChild();
    OpenScene([] {
        BuildAlertPanel();
        SceneObject::Create("Detector")->Add<MissingWordDetector>();
    });
    child->book.bookProgress[0]->SetHasBeenPlacedOnMap();
    Backend backend;
    backend.Route("POST", "/diagnostics", BackendResponse{});
    backend.Route("GET", "/", BackendResponse{});
    ServiceSettings::current().heartbeatUrl = backend.url("/");
    Globals::currentBuildVariation()->diagnosticsUrl = backend.url("/diagnostics");
    FileFaults::Set([](const FileOperation& operation) {
        // Only reading back the dump for the report fails, so the error arises before anything is
        // sent.
        const bool packs = operation.kind == FileOperation::Kind::Read &&
                           operation.path.filename() == "pPrefsDump.json";
        return packs ? FileFault::Fail : FileFault::None;
    });
    ExpectError("No report of the missing words: Cannot read");
    EnterMap();
    EXPECT_TRUE(backend.requests("/diagnostics").empty());

    FileFaults::Clear();
    EnterMap();
    // The second entry must stay silent, since the first one has delivered the report that failed
    // before.
    EnterMap();
    EXPECT_EQ(backend.requests("/diagnostics").size(), 1u);
}

}  // namespace
