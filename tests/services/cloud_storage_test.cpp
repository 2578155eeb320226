/*
 * Tests the cloud storage services against a local back end and an in-memory double. The fixture
 * offers three ways to the same interface: by grants to a blob store, through a front end, and in
 * memory. The tests create and update files at a path, use the returned identifiers to tell stale
 * writes from current ones, and compare refusals by status and message. Others cover timeouts,
 * cancellation, input that must be refused before sending, the parsing of answers, and the demo
 * scene run from start to end.
 */
#include "platform/crypto/crypto.h"
#include "platform/net/http.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"
#include "services/cloudstorage/answer_readers.h"
#include "services/cloudstorage/cloud_storage_utility.h"
#include "services/cloudstorage/frontend/front_end_proxy_service.h"
#include "services/cloudstorage/sas/cloud_storage_sas_service.h"
#include "services/cloudstorage/stubs/cloud_storage_service_stub.h"
#include "tests/backend/blob_store.h"
#include "tests/backend/storage_front_end.h"
#include "tests/harness/app_test.h"

namespace {

using namespace Zevrin::CloudStorage;
using namespace std::string_literals;
using testing::HasSubstr;

const std::string path = "child/app/state";
// The s suffix keeps all five bytes; as a plain literal the string would end at the leading zero.
// The 0xFF is not valid UTF-8 and the line break is a pair, so any handling of the file as text
// would show.
const std::string bytes = "\0\xFF\xC3\r\n"s;

class CloudStorageTest : public AppTest {
protected:
    using Storage = std::shared_ptr<ICloudStorageService>;

    CloudStorageTest() {
        // The grant service is built on the blob store, so the store is added first, as the inner
        // call.
        backend.Add<GrantService>(backend.Add<BlobStore>());
        backend.Add<StorageFrontEnd>();
    }

    // The address ends in extra slashes on purpose: the first test checks that the request target
    // still has just one before "v2".
    Storage Granted(int timeout = 0) {
        return SasProvider::CloudStorageSasService::WithAuthToken("secret", backend.url("//"),
                                                                  timeout);
    }
    Storage FrontEnd() {
        return std::make_shared<FrontEndProxy::CloudStorageFrontEndProxyWithAuthTokenService>(
            "secret", backend.url());
    }
    // Each call makes a new service over the same store and network, so two owners can meet in one
    // store.
    Storage InMemory(std::string owner = "me") {
        return std::make_shared<Stubs::CloudStorageServiceStub>(owner, network, store);
    }

    /// "STATUS message".
    std::string Refusal(auto task) {
        // Only a refusal by the back end becomes text. Another kind of exception passes through
        // and fails the test, and a task that succeeds gives "accepted", which matches no expected
        // status.
        try {
            Await(task);
        } catch (const CloudStorageBackendException& error) {
            return fmt::format("{} {}", static_cast<int>(error.statusCode), error.message());
        }
        return "accepted";
    }

    Backend backend;
    std::shared_ptr<Stubs::NetworkStub> network = std::make_shared<Stubs::NetworkStub>(0.05f);
    std::shared_ptr<Stubs::CloudStorageStub> store = std::make_shared<Stubs::CloudStorageStub>();
};

TEST_F(CloudStorageTest, CreateAsksForAGrantAndThenPutsABlockBlob) {
    const auto storage = Granted();
    const auto created = Await(storage->Create({.file = bytes,
                                                .contentType = "text/x-save",
                                                .metadata = MetadataMap{{"data_format_int", "7"}}},
                                               path));
    const auto read = Await(storage->Read(path));

    const auto requests = backend.requests();
    // Create and Read take two requests each: one for the grant, then one to the blob store.
    ASSERT_EQ(requests.size(), 4u);
    const auto &grant = requests[0], &put = requests[1];
    EXPECT_EQ(grant.method + ' ' + grant.target, "POST /v2/storage/" + path);
    EXPECT_EQ(grant.headers.Get("Authorization"), "bearer secret");
    // 36 characters is the length of a GUID written with hyphens.
    EXPECT_EQ(grant.headers.Get("X-ClientId").value().size(), 36u);
    // Request 2 is the grant for Read. The client's id must stay the same from one call to the
    // next.
    EXPECT_EQ(grant.headers.Get("X-ClientId"), requests[2].headers.Get("X-ClientId"));
    EXPECT_EQ(put.method, "PUT");
    EXPECT_EQ(put.headers.Get("content-md5"), MD5Utility::CalculateBase64EncodedMD5(bytes));
    EXPECT_EQ(put.headers.Get("x-ms-meta-data_format_int"), "7");
    EXPECT_EQ(put.headers.Get("x-ms-blob-type"), "BlockBlob");
    EXPECT_EQ(put.headers.Get("Content-Type"), "text/x-save");
    // The token is for the grant service alone and must not travel on to the blob store.
    EXPECT_FALSE(put.headers.Has("Authorization"));

    EXPECT_EQ(created.pathToResource, "/blobs/family/" + path);
    EXPECT_EQ(created.GetDataFormatInt(), 7);
    EXPECT_EQ(read.file, bytes);
    // The quotes are part of the identifier and have to be kept.
    EXPECT_EQ(read.GetIdentifier(), "\"0x1\"");
    EXPECT_EQ(read.GetFileName(), "state");
    EXPECT_EQ(read.metadata.At("createdon"), std::nullopt);
    // The stored identifier is "0x1", so "0x0" counts as stale. The message must hold the server's
    // answer after a line break.
    EXPECT_THAT(
        Refusal(storage->Update({.identifier = "\"0x0\""}, path)),
        testing::AllOf(testing::StartsWith("412"), HasSubstr("\n<Error><Code>ConditionNotMet")));
}

TEST_F(CloudStorageTest, AllThreeBackEndsBehaveAlike) {
    // Each service has a store of its own, so the path is free at the start of every round.
    for (const auto& [name, storage] :
         {std::pair("grants", Granted()), {"front end", FrontEnd()}, {"in memory", InMemory()}}) {
        SCOPED_TRACE(name);
        // Nothing is at the path yet, so this call creates. The next one finds the file and
        // updates it, which makes the first identifier stale for the two refusals below.
        const auto first = Await(CreateOrUpdate(storage, {.file = "one"}, path));
        const auto second = Await(CreateOrUpdate(
            storage, {.file = bytes, .metadata = MetadataMap{{"data_generation", "2"}}}, path));
        EXPECT_THAT(Refusal(storage->Update({.identifier = first.GetIdentifier()}, path)),
                    testing::StartsWith("412"));
        EXPECT_THAT(Refusal(storage->Delete(path, first.GetIdentifier())),
                    testing::StartsWith("412"));

        float progress = 0;
        const auto read = Await(storage->Read(path, [&](float value) { progress = value; }));
        // The last value reported must be exactly 1, whatever came before it.
        EXPECT_EQ(progress, 1);
        EXPECT_EQ(read.file, bytes);
        EXPECT_FALSE(Logged(Crypto::ToBase64(bytes))) << "A child's save is personal";
        EXPECT_EQ(read.GetIdentifier(), second.GetIdentifier());
        EXPECT_EQ(Await(storage->GetMetadataList()).inventory.At(path).DataGeneration(), 2);

        Await(SafeDelete(storage, path));
        // The second call finds nothing to delete and must still succeed.
        Await(SafeDelete(storage, path));
        EXPECT_THAT(Refusal(storage->Read(path)), testing::StartsWith("404"));
    }
    // The front end is reached under "/v1", while grants are asked for under "/v2", so these are
    // the front end's requests alone. The first with a body for this path came from the first
    // write.
    EXPECT_EQ(
        backend.requests("/v1/storage/" + path)[0].body,
        R"({"File":"b25l","Metadata":{},"Md5HashOfFileToReplace":"+XxdKZQb+xsv2rCHSQargg==","Identifier":"+XxdKZQb+xsv2rCHSQargg=="})");
}

TEST_F(CloudStorageTest, ASilentServerTimesOutOrIsCancelledWhileFramesRun) {
    backend.Inject({.kind = BackendFault::Stall});
    // Only this service has a timeout, of one second. The other read meets the same silence and
    // ends only through its token.
    const auto late = Granted(1)->Read(path);
    const CancellationSource source;
    const auto cancelled = Granted()->Read(path, {}, source.token());

    // Time passes only while frames run, so the test drives them until the read gives up, for at
    // most 60 seconds.
    ASSERT_TRUE(RunUntil([&] { return late.isDone(); }, 60));
    const auto* error = Errors::As<CloudStorageNetworkException>(late.error());
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message(), "Request timeout");
    EXPECT_TRUE(error->isTimeoutError() && error->webRequestException());

    // The other read must not be carried along by the first one's timeout.
    EXPECT_FALSE(cancelled.isDone());
    source.Cancel();
    // The cancellation is seen once frames have run, not inside Cancel itself.
    RunFrames();
    EXPECT_TRUE(cancelled.isCancelled());
    // Neither the timeout nor the cancellation may leave a request open.
    EXPECT_FALSE(Http::isBusy());
}

TEST_F(CloudStorageTest, WhatIsUnsafeIsNeverSent) {
    // Dot segments, also when percent-encoded in either case, would lead to another path. A
    // question mark or a hash would cut the path short, and a line break does not belong in a
    // request line.
    for (const char* bad : {"../admin", "a/./b", "a/%2e%2E/b", "a?b", "a#b", "a\nb"}) {
        EXPECT_THROW(Await(Granted()->Read(bad)), ArgumentError) << bad;
        EXPECT_THROW(Await(FrontEnd()->GetMetadata(bad)), ArgumentError) << bad;
    }
    EXPECT_THROW(Await(FrontEnd()->Create({.metadata = MetadataMap{{"É", ""}}}, path)),
                 InvalidOperationError);

    // This service is handed the blob's address directly, so no grant comes first and only its own
    // checks are at work.
    const auto blobs = std::make_shared<SasProvider::BlobStorageService>(0);
    const auto create = [&](std::string key, std::string value) {
        Await(blobs->Create({.metadata = MetadataMap{{key, value}}}, backend.url("/b"), {}, {}));
    };
    EXPECT_THROW(create("appVersion", "1"), InvalidOperationError);
    // The line break would end the header and start another one.
    EXPECT_THROW(create("note", "1\r\nx-evil: 1"), ArgumentError);
    EXPECT_THROW(create("identifier", "1"), ArgumentError);
    EXPECT_THROW(Await(blobs->Create({.contentType = " "}, backend.url("/b"), {}, {})),
                 ArgumentError);
    // An identifier that is blank or holds a control character is refused by both Update and
    // Delete.
    for (const char* identifier : {"  ", "a\tb"}) {
        EXPECT_THROW(Await(blobs->Update({.identifier = identifier}, backend.url("/b"), {}, {})),
                     ArgumentError);
        EXPECT_THROW(Await(blobs->Delete(backend.url("/b"), identifier, {}, {})), ArgumentError);
    }
    // Counts over all the attempts above: each check has to come before the network is touched.
    EXPECT_EQ(Http::requestCount(), 0);
}

TEST_F(CloudStorageTest, AnswersAreReadInAnyCaseAndChecked) {
    EXPECT_EQ(ParseSasResult(R"({"token": "https://a/b?c"})").token, "https://a/b?c");
    // In turn: an address that is not a web one, a null, a missing token, an answer of the wrong
    // kind, and no answer at all.
    for (const char* bad :
         {R"({"Token": "file:///etc/passwd"})", R"({"Token": null})", "{}", "[]", ""})
        EXPECT_THROW(ParseSasResult(bad), FormatError) << bad;

    // In a read answer the number 1 becomes the text "1" and a null becomes an empty string.
    EXPECT_EQ(ParseReadResult(R"({"FILE": "", "Metadata": {"A": 1, "b": null}})").metadata,
              (MetadataMap{{"a", "1"}, {"b", ""}}));
    // Here two names that differ only in case are an error. A metadata answer, in the last check,
    // accepts them and keeps the later value.
    EXPECT_THROW(ParseReadResult(R"({"file": "", "metadata": {"A": "", "a": ""}})"), FormatError);
    // A list keeps the null as an absent value, where a read answer turns it into an empty string.
    EXPECT_EQ(
        ParseListResult(R"({"inventory": {"Name": {"Key": null}}})").inventory.At("name").metadata,
        (MetadataMap{{"Key", std::nullopt}}));
    EXPECT_EQ(ParseMetadataResult(R"({"A": "1", "a": "2"})").metadata, (MetadataMap{{"a", "2"}}));
}

TEST_F(CloudStorageTest, TheDoubleKeepsOwnersApart) {
    const auto mine = InMemory(), theirs = InMemory("them");
    // Their file lies at the same path, yet it must not stop mine from being created.
    Await(theirs->Create({.file = "theirs"}, path));
    const auto created = Await(mine->Create({.file = "mine"}, path));
    // The exact time can be expected only because the test's clock is fixed.
    EXPECT_EQ(created.GetCreatedOn(), "09/10/2025 09:00:00");
    EXPECT_FALSE(created.GetUnmanagedMetadata().Contains("createdon"));
    EXPECT_EQ(Refusal(mine->Create({}, path)),
              "403 Resource child/app/state of user me is already created");

    Await(mine->Delete(path, created.GetIdentifier()));
    // A second plain Delete is refused with 401, unlike SafeDelete, which accepts that the file is
    // gone.
    EXPECT_THAT(Refusal(mine->Delete(path, created.GetIdentifier())), testing::StartsWith("401"));
    EXPECT_EQ(Await(theirs->Read(path)).file, "theirs");
}

TEST_F(CloudStorageTest, TheDoubleHasPresetsLimitsAndFailures) {
    // The preset's token is "me", the default owner of InMemory, so the service below can read it.
    ReadJsonInto(R"({"resources": [{"authToken": "me", "path": "p", "data": "preset"}]})", *store);
    const auto storage = InMemory();
    // The longest path allowed has 896 characters: that one is merely not found, and one more
    // gives 414.
    EXPECT_THAT(Refusal(storage->Read(std::string(896, 'a'))), testing::StartsWith("404"));
    EXPECT_THAT(Refusal(storage->Read(std::string(897, 'a'))), testing::StartsWith("414"));
    EXPECT_THAT(Refusal(storage->Create({.file = std::string(32'000'001, 'a')}, path)),
                testing::StartsWith("413"));

    // Each failure strikes once. The first read meets the network error, the delete then meets the
    // 503, and the last read goes through.
    network->networkError = network->singleError = true;
    network->httpStatusCode = HttpStatusCode::ServiceUnavailable;
    EXPECT_THROW(Await(storage->Read("p")), CloudStorageNetworkException);
    // SafeDelete forgives a missing file but passes other refusals on. The read that follows shows
    // that the file is still there.
    EXPECT_EQ(Refusal(SafeDelete(storage, "p")), "503 ServiceUnavailable");
    EXPECT_EQ(Await(storage->Read("p")).GetIdentifier(),
              MD5Utility::CalculateBase64EncodedMD5("preset"));
}

TEST_F(CloudStorageTest, TheDemoSceneWorksAgainstTheConfiguredServices) {
    // The settings must be in place before StartApp.
    commandLine.configFile = temporaryFolder() / "settings.json";
    Files::Write(
        commandLine.configFile,
        R"({"services": {"demoToken": "secret", "cloudStorage": {"stagingPhase": "Development", "developmentUri": ")" +
            backend.url() + "\"}}}");
    StartApp();
    OpenScene("CloudStorage");
    // The scene runs through its steps once by itself. The buttons are tapped only after the last
    // step has been logged.
    ASSERT_TRUE(RunUntil([&] { return Logged("Try Delete"); }));
    EXPECT_TRUE(Logged("additionalprop4 : string4"));

    // Each button goes with a piece of text that appears in the log when its step has worked.
    const std::pair<const char*, const char*> steps[] = {
        {"Upload", "uploaded to: profile1/little sun"},
        {"Download", "additionalprop3 : string\n"},
        {"Peek", R"("identifier":)"},
        {"List", R"({"profile1/little sun":)"}};
    for (const auto& [button, line] : steps) {
        Tap(button);
        EXPECT_TRUE(RunUntil([&] {
            return std::ranges::any_of(log(), [&](const LogEntry& entry) {
                // The added line break lets "additionalprop3 : string\n" match at the end of an
                // entry too, without also accepting a longer value such as "string3".
                return (entry.text + '\n').find(line) != std::string::npos;
            });
        })) << button;
    }
    EXPECT_TRUE(Logged("File: 16384 bytes"));
    EXPECT_FALSE(Logged("secret"));

    Tap("Delete");
    // The deletion must be finished before Peek, or Peek could still find the file.
    ASSERT_TRUE(RunUntil([] { return !Http::isBusy(); }));
    // Announced before the tap that brings the error about.
    ExpectError("No such file");
    Tap("Peek");
    EXPECT_TRUE(RunUntil([&] { return Logged("No such file"); }));
}

}  // namespace
