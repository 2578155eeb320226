/*
 * Carries one request through libcurl, with a fresh easy handle for each hop, and follows
 * redirects itself to decide what is sent on. BeginHop checks the request and adds the handle to
 * the shared multi handle, whose callbacks fill the response through TakeHeader and TakeBody.
 * OnHopEnded then redirects or ends the exchange. Update looks after it between those calls: it
 * reports a refusal, writes to the file, and keeps the progress and the time limit. End settles
 * the outcome once and releases the handle.
 */
#include "platform/net/http_exchange.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/net/curl_library.h"
#include "platform/net/reachability.h"
#include "platform/storage/files.h"
#include "platform/text/strings.h"

namespace detail {
namespace {

constexpr int maximumRedirects = 20;
constexpr int firstErrorStatus = 400;
/// A server cannot make us hold more than this in memory.
constexpr std::size_t maximumBodySize = 512 << 20;

// Printable ASCII without spaces or colons: "X-Id" passes, "X Id" and "X:Id" do not.
bool IsToken(std::string_view text) {
    return !text.empty() &&
           std::ranges::all_of(text, [](char c) { return c > ' ' && c <= '~' && c != ':'; });
}

std::string Describe(CURLcode result) {
    switch (result) {
        case CURLE_COULDNT_RESOLVE_HOST: return "Cannot resolve destination host";
        case CURLE_COULDNT_CONNECT: return "Cannot connect to destination host";
        // The same words as for our own time limit in Update.
        case CURLE_OPERATION_TIMEDOUT: return HttpResponse::timeoutError;
        default: return Curl().easyStrerror(result);
    }
}

// 50 bytes of 200 give 0.25. An unknown size, which libcurl reports as 0 or -1, gives 0.
float Fraction(CURL* hop, CURLINFO doneInfo, CURLINFO totalInfo) {
    curl_off_t done = 0, total = 0;
    Curl().easyGetinfo(hop, doneInfo, &done);
    Curl().easyGetinfo(hop, totalInfo, &total);
    return total > 0 ? std::min(1.0f, static_cast<float>(done) / total) : 0;
}

}  // namespace

HttpExchange::HttpExchange(CURLM* multi, HttpRequest request)
    : multi_(multi), request_(std::move(request)), startedAt_(Time::realTime()) {
    response.method = request_.method;
    response.url = request_.url;
    BeginHop();
}

HttpExchange::~HttpExchange() {
    // libcurl's callbacks hold a bare pointer to this object, so the handle must go first.
    Abort();
}

// Empty if the request can be sent. Asked again for each hop, since a redirect's address comes
// from the server.
std::string HttpExchange::FindFault() const {
    try {
        Curl();  // Without it nothing is sent, nor an address taken apart.
    } catch (const Error& error) {
        return error.message();
    }
    if (!WebAddress::Parse(request_.url)) return "Malformed URL: not http or https with a host";
    if (!IsToken(request_.method)) return "Malformed request method";
    for (const auto& [name, value] : request_.headers) {
        // The length is given because the text would otherwise stop at its null. A line break in a
        // value would start another header, and a null would cut the value short.
        constexpr std::string_view forbidden("\r\n\0", 3);
        if (!IsToken(name) || value.find_first_of(forbidden) != std::string::npos) {
            return "Malformed request header";
        }
    }
    // Twenty redirects are followed; the next makes redirects_ 21 and is refused.
    if (redirects_ > maximumRedirects) return "Redirect limit exceeded";
    if (Network::isSimulatedOffline()) return Describe(CURLE_COULDNT_CONNECT);
    return {};
}

void HttpExchange::BeginHop() {
    refusal_ = FindFault();
    // With no handle made, the next Update ends the exchange with this refusal.
    if (!refusal_.empty()) return;

    const CurlFunctions& curl = Curl();
    hop_ = curl.easyInit();
    // easySetopt is variadic and converts nothing, so each value must have the exact type that
    // libcurl reads: hence 1L, the cast to curl_off_t, and the + that turns a lambda into a
    // function pointer.
    const auto set = [&](CURLoption option, auto value) { curl.easySetopt(hop_, option, value); };
    set(CURLOPT_PRIVATE, this);
    set(CURLOPT_URL, Strings::Replace(request_.url, " ", "%20").c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L);  // Else aborting would wait for a name look-up to end.
    set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    set(CURLOPT_USERAGENT, "Tumo");
    if (WebAddress::Parse(request_.url)->isLoopback()) set(CURLOPT_PROXY, "");

    const std::string& method = request_.method;
    // POST and PUT have a body even when it is empty, GET and HEAD never do, and others, such as
    // DELETE, only if one is given.
    const bool hasBody = method == "POST" || method == "PUT" ||
                         (!request_.body.empty() && method != "GET" && method != "HEAD");
    set(CURLOPT_CUSTOMREQUEST, method.c_str());
    // Else libcurl would wait for a body that an answer to HEAD does not have.
    if (method == "HEAD") set(CURLOPT_NOBODY, 1L);
    // libcurl does not copy these bytes, so request_.body must stay as it is until EndHop.
    if (hasBody) {
        set(CURLOPT_POSTFIELDS, request_.body.data());
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
    }

    // To libcurl, "Name:" drops a header of its own and "Name;" is one with an empty value.
    const auto add = [&](const std::string& line) {
        hopHeaders_ = curl.slistAppend(hopHeaders_, line.c_str());
    };
    for (const auto& [name, value] : request_.headers) {
        add(value.empty() ? name + ';' : name + ": " + value);
    }
    // Else libcurl would label the body as a web form.
    if (hasBody && !request_.headers.Has("Content-Type")) {
        add(request_.body.empty() ? "Content-Type:" : "Content-Type: application/octet-stream");
    }
    // Else libcurl may ask leave to send a large body, and wait for the answer.
    add("Expect:");
    set(CURLOPT_HTTPHEADER, hopHeaders_);

    set(CURLOPT_HEADERDATA, this);
    set(
        CURLOPT_HEADERFUNCTION, +[](char* bytes, std::size_t, std::size_t size, void* self) {
            static_cast<HttpExchange*>(self)->TakeHeader({bytes, size});
            return size;
        });
    set(CURLOPT_WRITEDATA, this);
    set(
        CURLOPT_WRITEFUNCTION, +[](char* bytes, std::size_t, std::size_t size, void* self) {
            auto& exchange = *static_cast<HttpExchange*>(self);
            exchange.TakeBody({bytes, size});
            // Taking fewer bytes than offered makes libcurl fail with CURLE_WRITE_ERROR, which
            // OnHopEnded reports as too large. Bytes bound for a file are not counted.
            return exchange.response.body.size() > maximumBodySize ? 0 : size;
        });
    curl.multiAddHandle(multi_, hop_);
}

void HttpExchange::EndHop() {
    if (!hop_) return;
    const CurlFunctions& curl = Curl();
    // The handle leaves the multi handle before it is freed, and the header list goes last because
    // the handle refers to it.
    curl.multiRemoveHandle(multi_, hop_);
    curl.easyCleanup(std::exchange(hop_, nullptr));
    curl.slistFreeAll(std::exchange(hopHeaders_, nullptr));
}

void HttpExchange::TakeHeader(std::string_view line) {
    // A new status line starts a new answer, so the headers of an interim one, such as 100, do not
    // mix with the final ones.
    if (line.starts_with("HTTP/")) {
        long status = 0;
        Curl().easyGetinfo(hop_, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        response.headers = {};
        statusLine_ = Strings::Trim(line);
    } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
        // Split at the first colon: "Date: 10:30" gives "Date" and "10:30".
        response.headers.Add(std::string(line.substr(0, colon)),
                             Strings::Trim(line.substr(colon + 1)));
    }
}

bool HttpExchange::isRedirected() const {
    constexpr std::array statuses{301, 302, 303, 307, 308};
    return request_.followRedirects && std::ranges::count(statuses, response.status) > 0 &&
           response.headers.Has("Location");
}

bool HttpExchange::isSaving() const {
    // An error page goes to response.body even when a file was asked for, so the caller can read
    // it and no file is made of it.
    return !request_.saveTo.empty() && response.status < firstErrorStatus;
}

void HttpExchange::TakeBody(std::string_view bytes) {
    // The page that comes with a redirect is neither kept nor counted.
    if (isRedirected()) return;
    downloadedBytes += std::ssize(bytes);
    (isSaving() ? unsaved_ : response.body) += bytes;
}

bool HttpExchange::Save() {
    try {
        // The first write replaces an older file and later ones append. The flag is set before
        // writing, so End also clears up after a first write that failed.
        if (std::exchange(madeFile_, true)) {
            Files::Append(request_.saveTo, unsaved_);
        } else {
            Files::Write(request_.saveTo, unsaved_);
        }
        unsaved_.clear();
        return true;
    } catch (const Error& error) {
        // The exchange is over once this returns false, so callers just stop.
        End(HttpOutcome::ProcessingError, "Failed to save the answer: " + error.message());
        return false;
    }
}

void HttpExchange::OnHopEnded(CURLcode result) {
    if (result == CURLE_WRITE_ERROR) {
        response.body.clear();
        End(HttpOutcome::ProcessingError, "The answer is too large");
    } else if (result != CURLE_OK) {
        End(HttpOutcome::ConnectionError, Describe(result));
    } else if (isRedirected()) {
        const char* url = nullptr;
        // libcurl resolves a relative address here. The text belongs to the handle, so Redirect
        // takes a copy before it ends the hop.
        Curl().easyGetinfo(hop_, CURLINFO_REDIRECT_URL, &url);
        Redirect(url ? url : "");
    } else if (response.status >= firstErrorStatus) {
        End(HttpOutcome::ProtocolError, statusLine_);
    } else if (!isSaving() || Save()) {
        // Save runs even with nothing waiting, so an empty answer still makes a file. A redirect
        // status that is not followed, such as 304, ends here too.
        End(HttpOutcome::Success, {});
    }
}

void HttpExchange::Redirect(std::string url) {
    // First, as the old handle still points into request_.body, which may be cleared below.
    EndHop();
    const auto target = WebAddress::Parse(url);
    if (!target || !target->HasSameOrigin(*WebAddress::Parse(request_.url))) {
        // Once removed they stay off, even if a later redirect leads back.
        for (const char* name : {"Authorization", "Cookie", "Host"}) request_.headers.Remove(name);
    }
    const int status = response.status;
    // A POST answered by 301 or 302 goes on as GET, and so does a PUT answered by 303. With 307 or
    // 308 the method and body stay.
    if (status == 303 ? request_.method != "HEAD" : status < 303 && request_.method == "POST") {
        request_.method = "GET";
        request_.body.clear();
        request_.headers.Remove("Content-Type");
    }
    request_.url = std::move(url);
    ++redirects_;
    BeginHop();
}

void HttpExchange::Update() {
    if (isDone()) return;
    if (!hop_) return End(HttpOutcome::ConnectionError, refusal_);
    if (!unsaved_.empty() && !Save()) return;

    uploadProgress = Fraction(hop_, CURLINFO_SIZE_UPLOAD_T, CURLINFO_CONTENT_LENGTH_UPLOAD_T);
    // A redirect's own page must not count as download.
    if (!isRedirected()) {
        downloadProgress =
            Fraction(hop_, CURLINFO_SIZE_DOWNLOAD_T, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
    }
    const bool oneWay = request_.body.empty();
    // With a body each direction is half: all sent and half received is 0.75. The maximum holds
    // the value when a new hop starts again from 0.
    progress =
        std::max(progress, oneWay ? downloadProgress : (uploadProgress + downloadProgress) / 2);

    const float limit = request_.timeoutSeconds;
    // Counted from construction, so redirects share one limit; zero or less means none.
    if (limit > 0 && Time::realTime() - startedAt_ >= limit) {
        End(HttpOutcome::ConnectionError, HttpResponse::timeoutError);
    }
}

void HttpExchange::End(HttpOutcome outcome, std::string error) {
    // The first outcome stands.
    if (isDone()) return;
    EndHop();
    response.outcome = outcome;
    response.error = std::move(error);
    if (outcome == HttpOutcome::ConnectionError) {
        // Nothing of a partial answer is left to be taken for a whole one.
        response.status = 0;
        response.headers = {};
        response.body.clear();
    } else if (outcome != HttpOutcome::ProcessingError) {
        // The answer has come in whole, error page or not, even if its size was never known.
        uploadProgress = downloadProgress = progress = 1;
    }
    // A partial file must not pass for a finished one. A failed delete is kept inside, as the
    // destructor comes this way too.
    if (madeFile_ && outcome != HttpOutcome::Success) {
        Guarded([this] {
            if (Files::Exists(request_.saveTo)) Files::Delete(request_.saveTo);
        });
    }
}

}  // namespace detail
