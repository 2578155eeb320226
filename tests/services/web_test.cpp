/*
 * Sends real requests to a local test backend and checks what the request streams deliver, how
 * failures describe the answer, and that a disposed subscription stays silent.
 */
#include "platform/net/http.h"
#include "services/web/observable_web_request.h"
#include "services/web/web_request_builder.h"
#include "services/web/web_request_error_exception.h"
#include "tests/backend/backend.h"
#include "tests/harness/app_test.h"

namespace {

using namespace Quillnest::Net::Http::WebRequestBuilder;

class WebTest : public AppTest {
protected:
    Backend backend;
};

TEST_F(WebTest, EachSubscriptionSendsTheRequestOnce) {
    backend.Route("PUT", "/form", BackendResponse::Json("[1, 2]"));
    const auto request = AppendFormData(BuildRequest("PUT", backend.url("/form"), 0),
                                        HttpForm().AddField("a", "b c"));
    const auto stream = ObservableWebRequest::Post(request, {{"X-Who", "me"}}, {}, 0);
    // Building the stream sends nothing; the two waits on Last below subscribe anew and so send
    // two requests.
    EXPECT_EQ(Http::requestCount(), 0);

    EXPECT_EQ(DeserializeJsonResponse<std::vector<int>>(Await(stream.Last())).size(), 2u);
    Await(stream.Last());
    ASSERT_EQ(backend.requests().size(), 2u);
    // Index 1 is the second sending, which shows that the form and headers survive being used
    // again.
    EXPECT_EQ(backend.requests()[1].form.at("a"), "b c");
    EXPECT_EQ(backend.requests()[1].headers.Get("X-Who"), "me");
    EXPECT_THROW(DeserializeJsonResponse<int>(""), InvalidOperationError);
}

TEST_F(WebTest, AFailureCarriesTheAnswer) {
    backend.Route("GET", "/", {.status = 409, .body = "taken"});
    const auto answer = ObservableWebRequest::Get(backend.url("/"), {}, {}, 0).First();
    ASSERT_TRUE(RunUntil([&] { return answer.isDone(); }));
    const auto* error = Errors::As<WebRequestErrorException>(answer.error());
    ASSERT_TRUE(error);
    EXPECT_EQ(error->statusCode, ORVO::Net::HttpStatusCode::Conflict);
    EXPECT_EQ(error->message(), "HTTP/1.1 409 Conflict taken");

    // With just an error text to go on, its leading number serves as the status: "404: gone" gives
    // NotFound.
    const WebRequestErrorException numbered({}, {.error = "404: gone"});
    EXPECT_TRUE(numbered.hasResponse);
    EXPECT_EQ(numbered.statusCode, ORVO::Net::HttpStatusCode::NotFound);
}

TEST_F(WebTest, ADisposedSubscriptionHearsNothing) {
    for (const Progress& progress : {Progress(), Progress([](float) {})}) {
        ObservableWebRequest::Get(backend.url("/missing"), {}, progress, 0)
            .Subscribe(
                AppLifetime(), [](auto&) { FAIL(); }, [](auto) { FAIL(); })
            .Dispose();
        EXPECT_TRUE(RunUntil([] { return !Http::isBusy(); }));
        // Two more frames give a late callback the chance to reach FAIL.
        RunFrames(2);
    }
}

}  // namespace
