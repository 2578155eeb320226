/*
 * Checks the HTTP client against a backend that the test runs itself, which answers by route,
 * records what it receives and can be told to misbehave. Requests go through Http::Start, which
 * returns a transfer to watch, or Http::Send, a task that throws on an error status. Transfers
 * advance as frames run, so Finish and Ask keep running them until the response is there. Other
 * tests cover redirects, time limits, cancelling, saving to a file and proxies, and the last one
 * turns to the listener that serves a single request.
 */
#include "platform/net/http.h"

#include "platform/core/time.h"
#include "platform/net/http_listener.h"
#include "platform/net/reachability.h"
#include "platform/storage/files.h"
#include "tests/backend/backend.h"
#include "tests/harness/app_test.h"

using testing::ElementsAre;
using testing::FieldsAre;
using testing::Pair;
using testing::StartsWith;

namespace {

class HttpTest : public AppTest {
protected:
    HttpResponse Finish(const HttpTransfer& transfer) {
        // A transfer that does not finish in time fails the test here, but does not end it.
        EXPECT_TRUE(RunUntil([&] { return transfer.isDone(); }, 120));
        return transfer.response();
    }
    HttpResponse Ask(HttpRequest request) { return Finish(Http::Start(std::move(request))); }

    Backend backend;
};

TEST_F(HttpTest, CarriesEveryMethodWithItsHeadersAndBytes) {
    // The explicit length keeps the zero byte, which would otherwise end the text after "a".
    const std::string bytes("a\0\xff\r\n", 5);
    for (const std::string method : {"GET", "HEAD", "POST", "PUT", "DELETE"}) {
        SCOPED_TRACE(method);
        backend.Route(method, "/a b", {201, bytes, {{"X-Meta-Name", "Dora"}}});
        // The two header names differ only in case, so the later value replaces the earlier one.
        // The space in the path has to be encoded before it is sent.
        const HttpResponse response = Ask({.method = method,
                                           .url = backend.url("/a b?q=1"),
                                           .headers = {{"x-key", "old"}, {"X-Key", "new"}},
                                           .body = bytes});
        EXPECT_TRUE(response.succeeded()) << response.error;
        EXPECT_EQ(response.status, 201);
        EXPECT_EQ(response.body, method == "HEAD" ? "" : bytes);
        EXPECT_EQ(response.headers.Get("x-meta-name"), "Dora");
        EXPECT_THAT(std::vector(response.headers.begin(), response.headers.end()),
                    testing::Contains(Pair("X-Meta-Name", "Dora")));

        const BackendRequest seen = backend.requests().back();
        EXPECT_EQ(seen.method, method);
        EXPECT_EQ(seen.target, "/a%20b?q=1");
        EXPECT_EQ(seen.headers.Get("X-Key"), "new");
        // GET and HEAD drop the body that they were given, and the reply to HEAD has none.
        EXPECT_EQ(seen.body, method == "GET" || method == "HEAD" ? "" : bytes);
    }
    EXPECT_EQ(Http::requestCount(), 5);
}

TEST_F(HttpTest, SendsFormsInOrder) {
    HttpForm form;
    form.AddField("z", "Åsa & I").AddField("a", "1");
    HttpRequest request{.method = "POST", .url = backend.url("/")};
    Ask(request.SetForm(form));
    // Fields keep the order in which they were added, so z comes before a. A space becomes a plus
    // sign, and the two bytes of Å are escaped one by one.
    EXPECT_EQ(backend.requests().at(0).body, "z=%c3%85sa+%26+I&a=1");
    EXPECT_EQ(backend.requests().at(0).form.at("z"), "Åsa & I");

    // Adding a file turns the same form into multipart. The content starts like a boundary line
    // and the file name holds a quote and a line break; neither may upset the division into parts,
    // so the name is escaped.
    Ask(request.SetForm(form.AddFile("File", "\r\n--x", "a\"\r\nb.zip")));
    const BackendRequest seen = backend.requests().at(1);
    EXPECT_THAT(*seen.headers.Get("Content-Type"), StartsWith("multipart/form-data; boundary=\""));
    EXPECT_THAT(
        seen.parts,
        ElementsAre(FieldsAre("z", "Åsa & I", "", testing::_), FieldsAre("a", "1", "", testing::_),
                    FieldsAre("File", "\r\n--x", "a%22%0D%0Ab.zip", "application/octet-stream")));
}

TEST_F(HttpTest, TellsAnErrorStatusFromABrokenConnection) {
    backend.Route("GET", "/", {404, "no such child"});
    try {
        Await(Http::Send({.url = backend.url("/")}));
        ADD_FAILURE();
    } catch (const HttpError& error) {
        // The message joins the status line and the body, so the server's own words reach whoever
        // catches the error.
        EXPECT_EQ(error.message(), "HTTP/1.1 404 Not Found\nno such child");
        EXPECT_EQ(error.response().outcome, HttpOutcome::ProtocolError);
        EXPECT_EQ(error.response().status, 404);
    }

    // The connection breaks inside the reply. This must look the same as a server that has
    // stopped: status 0, no partial body and some error text.
    backend.Inject({.kind = BackendFault::Drop, .atByte = 3});
    const HttpResponse dropped = Ask({.url = backend.url("/")});
    backend.Stop();
    for (const HttpResponse& response : {dropped, Ask({.url = backend.url("/")})}) {
        EXPECT_EQ(response.outcome, HttpOutcome::ConnectionError);
        EXPECT_EQ(response.status, 0);
        EXPECT_EQ(response.body, "");
        EXPECT_NE(response.error, "");
    }
}

TEST_F(HttpTest, NeverSendsWhatIsUnsafe) {
    const std::string url = backend.url("/"), place = url.substr(7);
    // A line break in the URL, method or headers would add lines to the request, so these are
    // refused, as are other schemes and a missing host.
    const HttpRequest requests[] = {
        {.url = ""},
        {.url = "file:///etc/passwd"},
        {.url = "ftp://" + place},
        {.url = place},
        {.url = "http:///" + place},
        {.url = url + "\r\nX: 1"},
        {.method = "GET / HTTP/1.1\r\nX:", .url = url},
        {.url = url, .headers = {{"A", "1\r\nB: 2"}}},
        {.url = url, .headers = {{"A\nB", "1"}}},
    };
    for (const HttpRequest& request : requests) {
        EXPECT_THAT(Ask(request).error, StartsWith("Malformed")) << request.url;
    }
    Network::Simulate(Reachability::NotReachable);
    EXPECT_FALSE(Network::isReachable());
    EXPECT_EQ(Ask({.url = url}).outcome, HttpOutcome::ConnectionError);
    // Neither the malformed requests nor the sound one sent without a network have reached the
    // server.
    EXPECT_TRUE(backend.requests().empty());
}

TEST_F(HttpTest, RedirectsKeepTheBodyButNotTheAuthorizationForAnotherHost) {
    Backend other;
    backend.Route("PUT", "/first", BackendResponse::Redirect("/second"));
    // Status 307 keeps the method and the body on the way to the other host, while the 303 after
    // it turns the PUT into a GET.
    backend.Route("PUT", "/second", BackendResponse::Redirect(other.url("/third"), 307));
    other.Route("PUT", "/third", BackendResponse::Redirect("/result", 303));
    other.Route("GET", "/result", {.body = "stored"});

    HttpRequest request{.method = "PUT",
                        .url = backend.url("/first"),
                        .headers = {{"Authorization", "Bearer x"}},
                        .body = "save"};
    EXPECT_EQ(Ask(request).body, "stored");
    EXPECT_TRUE(backend.requests("/second").at(0).headers.Has("Authorization"));
    EXPECT_FALSE(other.requests("/third").at(0).headers.Has("Authorization"));
    EXPECT_EQ(other.requests("/third").at(0).body, "save");

    // With redirects left to the caller, the redirect itself counts as success and its target can
    // be read from the headers.
    request.followRedirects = false;
    const HttpResponse response = Ask(request);
    EXPECT_TRUE(response.succeeded());
    EXPECT_EQ(response.headers.Get("Location"), "/second");

    // A redirect must not lead out of HTTP to a local file, and one that points to itself has to
    // end at a limit.
    backend.Route("GET", "/file", BackendResponse::Redirect("file:///etc/passwd"));
    backend.Route("GET", "/round", BackendResponse::Redirect("/round"));
    EXPECT_EQ(Ask({.url = backend.url("/file")}).outcome, HttpOutcome::ConnectionError);
    EXPECT_EQ(Ask({.url = backend.url("/round")}).error, "Redirect limit exceeded");
}

TEST_F(HttpTest, ASilentServerHoldsNoFrameAndEndsAtTheLimit) {
    backend.Inject({.kind = BackendFault::Stall});
    // With game time stopped, the limit must still run out.
    Time::SetTimeScale(0);
    const HttpTransfer transfer = Http::Start({.url = backend.url("/"), .timeoutSeconds = 2});
    // Two seconds are 120 frames at 60 a second: after 118 the transfer still waits, and after 121
    // it has ended.
    RunFrames(118);
    EXPECT_FALSE(transfer.isDone());
    RunFrames(3);
    EXPECT_EQ(transfer.response().error, "Request timeout");
    EXPECT_EQ(transfer.response().outcome, HttpOutcome::ConnectionError);
}

TEST_F(HttpTest, CancellingDroppingOrQuittingEndsATransferAtOnce) {
    backend.Inject({.kind = BackendFault::Stall});
    const CancellationSource source;
    const Task<HttpResponse> task = Http::Send({.url = backend.url("/")}, source.token());
    (void)Http::Start({.url = backend.url("/")});
    RunFrames(2);
    source.Cancel();
    RunFrames();
    EXPECT_TRUE(task.isCancelled());
    // The transfer whose handle was dropped at once has ended too, not just the cancelled task, so
    // nothing is left running.
    EXPECT_FALSE(Http::isBusy());

    const HttpTransfer survivor = Http::Start({.url = backend.url("/")});
    // The new run aborts what the last one left open, though its handle is still held here.
    StartApp();
    EXPECT_EQ(survivor.response().error, "Request aborted");
}

TEST_F(HttpTest, StreamsToAFileThatOnlySuccessLeavesBehind) {
    const std::string pack(400'000, 'p');
    const auto file = temporaryFolder() / "pack";
    const HttpRequest request{.url = backend.url("/pack"), .saveTo = file};
    backend.Route("GET", "/pack", {.body = pack});
    // The body stops after 100,000 of 400,000 bytes, hence the progress of 0.25 below. The bytes
    // so far are already in the file, which aborting has to remove.
    backend.Inject({.kind = BackendFault::StallBody, .atByte = 100'000});

    const HttpTransfer aborted = Http::Start(request);
    ASSERT_TRUE(RunUntil([&] { return aborted.downloadedBytes() == 100'000; }));
    EXPECT_FLOAT_EQ(aborted.progress(), 0.25f);
    EXPECT_EQ(Files::Size(file), 100'000);
    aborted.Abort();
    EXPECT_FALSE(Files::Exists(file));

    const HttpTransfer resumed = Http::Start(request);
    ASSERT_TRUE(RunUntil([&] { return resumed.downloadedBytes() > 0; }));
    // The second attempt stalls at the same fault until this lifts it, and then runs to its end.
    backend.ClearFaults();
    EXPECT_TRUE(Finish(resumed).succeeded());
    EXPECT_EQ(resumed.progress(), 1);

    // A failed download must leave the pack from the earlier success untouched.
    backend.Inject({.kind = BackendFault::Fail, .times = 1, .status = 503});
    EXPECT_EQ(Ask(request).status, 503);
    EXPECT_TRUE(Files::ReadBytes(file) == pack);

    // The path runs through a regular file as if it were a folder, so it cannot be created.
    EXPECT_EQ(Ask({.url = request.url, .saveTo = file / "nowhere"}).outcome,
              HttpOutcome::ProcessingError);
}

TEST_F(HttpTest, AProxyInTheEnvironmentDoesNotCatchLoopback) {
    Backend proxy;
    backend.Route("GET", "/", {.body = "direct"});
    // The fault changes the second byte of the body, from "direct" to "dhrect", which proves that
    // the reply came from this backend.
    backend.Inject({.kind = BackendFault::Corrupt, .atByte = 1});
    setenv("http_proxy", proxy.url().c_str(), 1);
    // The list names some other host, so it cannot be the reason why loopback goes past the proxy.
    setenv("no_proxy", "other.invalid", 1);
    EXPECT_EQ(Ask({.url = backend.url("/")}).body, "dhrect");
    Ask({.url = "http://far.invalid/"});
    unsetenv("http_proxy");
    // Only the request for the far host has gone to the proxy.
    EXPECT_EQ(proxy.requests().size(), 1u);
}

TEST_F(HttpTest, AListenerServesOneRequestBelowItsPrefix) {
    EXPECT_THROW(HttpListener("http://example.org:8400/"), ArgumentError);
    // Port 0 lets the system choose a free one, which port() then tells.
    const auto listener = std::make_shared<HttpListener>("http://127.0.0.1:0/done");
    const std::string base = fmt::format("http://127.0.0.1:{}", listener->port());
    const Task<std::string> served = listener->ServeOne("<p>Welcome</p>");
    // A request outside the prefix gets a 404 and does not use up the one that is to be served.
    EXPECT_EQ(Ask({.url = base + "/favicon.ico"}).status, 404);
    EXPECT_EQ(Ask({.url = base + "/done?code=7"}).body, "<p>Welcome</p>");
    EXPECT_EQ(Await(served), "/done?code=7");

    const Task<std::string> unserved = listener->ServeOne("");
    // Closing cancels the task that still waits for its request, so nobody waits on it forever.
    listener->Close();
    RunFrames(2);
    EXPECT_TRUE(unserved.isCancelled());
}

}  // namespace
