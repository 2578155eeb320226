/*
 * Runs an httplib server on a thread of its own and passes requests to the registered routes. A
 * request is translated, recorded, matched with at most one fault and then answered by the first
 * route that fits, with the fault applied before, instead of or after the route. One recursive
 * mutex guards routes, faults and recorded requests, and handlers run while it is held. Stalled
 * requests wait on a condition variable, which gives the mutex up until ClearFaults or Stop wakes
 * them.
 */
#include "tests/backend/backend.h"

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <regex>
#include <thread>

#include <httplib.h>

namespace {

constexpr const char* host = "127.0.0.1";
/// Each stalled request takes one.
constexpr int threadCount = 24;

// The reader is null for GET and HEAD, which are served without reading a body.
BackendRequest Translate(const httplib::Request& in, const httplib::ContentReader* reader) {
    BackendRequest request{.method = in.method, .target = in.target, .path = in.path};
    // When a name is repeated, insert keeps its first value.
    request.query.insert(in.params.begin(), in.params.end());
    for (const auto& [name, value] : in.headers) {
        // The library adds these entries about the connection itself; the client did not send
        // them.
        const bool isMadeUp = name.starts_with("REMOTE_") || name.starts_with("LOCAL_");
        if (!isMadeUp) request.headers.Add(name, value);
    }
    if (!reader) return request;

    // Where the next bytes go: the body at first, then the content of the part begun last.
    std::string* sink = &request.body;
    const auto take = [&](const char* bytes, std::size_t size) {
        sink->append(bytes, size);
        return true;
    };
    const auto beginPart = [&](const httplib::MultipartFormData& part) {
        request.parts.push_back({part.name, {}, part.filename, part.content_type});
        // Set anew for each part, as push_back may have moved the earlier ones.
        sink = &request.parts.back().content;
        return true;
    };
    const bool isWhole = in.is_multipart_form_data() ? (*reader)(beginPart, take) : (*reader)(take);
    // Thrown before Serve records anything, so a broken upload is not listed and reaches no route.
    if (!isWhole) throw std::runtime_error("The request's body is broken");

    // The first part of a name wins in the form, while parts keeps them all.
    for (const auto& part : request.parts) request.form.emplace(part.name, part.content);
    if (in.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded")) {
        httplib::Params fields;
        httplib::detail::parse_query_text(request.body, fields);
        request.form.insert(fields.begin(), fields.end());
    }
    return request;
}

}  // namespace

// Holds the library's server and the state that its threads share. Backend works on the public
// members directly and must hold the mutex to do so.
class Backend::Server {
public:
    struct Route {
        std::string method;
        std::regex pattern;
        Handler handler;
    };

    // The wanted port until the constructor has bound one, then the real port, which url() reads.
    int port;
    // Recursive because a handler, running with it held, may call Backend methods that lock again.
    std::recursive_mutex mutex;
    std::deque<Route> routes;
    std::vector<BackendFault> faults;
    std::vector<BackendRequest> requests;

    explicit Server(int wantedPort) : port(wantedPort) {
        const auto withBody = [this](const httplib::Request& in, httplib::Response& out,
                                     const httplib::ContentReader& reader) {
            Serve(in, out, &reader);
        };
        http_.Get(".*", [this](const httplib::Request& in, httplib::Response& out) {
            Serve(in, out, nullptr);
        });
        http_.Post(".*", withBody).Put(".*", withBody).Patch(".*", withBody).Delete(".*", withBody);
        http_.new_task_queue = [] { return new httplib::ThreadPool(threadCount); };
        // An idle connection would hold up Stop.
        http_.set_keep_alive_max_count(1).set_tcp_nodelay(true);

        // The library's own options would let two tests share a port.
        int listener = -1;
        // Address reuse is on for a fixed port, so that a restart need not wait for old
        // connections to fade, and off when the system picks a port.
        http_.set_socket_options([&listener, reuse = int{port != 0}](int socket) {
            listener = socket;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
        });
        port = port == 0                        ? http_.bind_to_any_port(host)
               : http_.bind_to_port(host, port) ? port
                                                : -1;
        if (port < 0) throw std::runtime_error("The back end cannot listen on its port");
        // Listening again on the bound socket lengthens its queue of waiting connections.
        listen(listener, SOMAXCONN);

        // The loop after this keeps the constructor from returning before the server runs.
        thread_ = std::thread([this] { http_.listen_after_bind(); });
        while (!http_.is_running()) std::this_thread::yield();
    }

    ~Server() { Stop(); }

    void Stop() {
        // A second call does nothing, which matters because both destructors get here.
        if (!thread_.joinable()) return;
        {
            // The lock must be released before the join: stalled handlers need the mutex to wake
            // and finish.
            const std::lock_guard lock(mutex);
            stopping_ = true;
            released_.notify_all();
        }
        http_.stop();
        thread_.join();
    }

    void ClearFaults() {
        const std::lock_guard lock(mutex);
        faults.clear();
        // Waiters compare this with the value they started from, so a request that stalls later
        // waits for the next call.
        ++era_;
        released_.notify_all();
    }

private:
    void Serve(const httplib::Request& in, httplib::Response& out,
               const httplib::ContentReader* reader) {
        // Read before locking, so a slow upload does not hold up other requests.
        BackendRequest request = Translate(in, reader);
        std::unique_lock lock(mutex);
        // Recorded ahead of the fault and the route: failed requests are listed too, and their
        // groups are still empty.
        requests.push_back(request);
        const std::optional<BackendFault> fault = TakeFault(request);
        const auto is = [&](BackendFault::Kind kind) { return fault && fault->kind == kind; };

        // Other requests are served during this wait. If the server stops, the route does not run.
        const bool abandoned = is(BackendFault::Stall) && !AwaitRelease(lock, era_);
        BackendResponse response;
        if (is(BackendFault::Fail)) {
            response = {fault->status, fault->body.empty() ? "Injected failure" : fault->body};
        } else if (!abandoned) {
            response = Answer(request);
        }

        // Left unset, it becomes 200, or 206 when a range was asked for.
        if (response.status != 200) out.status = response.status;
        const std::string type =
            response.headers.Get("Content-Type").value_or("application/octet-stream");
        // The type is handed over separately below, so leaving it among the headers would send it
        // twice.
        response.headers.Remove("Content-Type");
        for (const auto& [name, value] : response.headers) out.set_header(name, value);

        std::string& body = response.body;
        if (is(BackendFault::Rubbish)) body = fault->body;
        const bool drops = abandoned || is(BackendFault::Drop);
        // Only a body can be seen to be cut short.
        if (drops && body.empty()) body = " ";
        // With 10 bytes and atByte 50 this is 9. For an empty body the subtraction wraps round and
        // the result is just atByte, but the branches that index the body are not taken then.
        const std::size_t at = fault ? std::min(fault->atByte, body.size() - 1) : 0;
        // Flips the lowest bit, so "a" becomes "`". The length and the route's headers stay as
        // they were.
        if (is(BackendFault::Corrupt) && !body.empty()) body[at] ^= 1;

        if (!drops && (!is(BackendFault::StallBody) || body.empty())) {
            return out.set_content(body, type);
        }
        // The full length is announced even when the provider stops early, which is how the client
        // notices the cut. The provider runs after Serve has returned, so it needs its own copy of
        // the body.
        out.set_content_provider(
            body.size(), type,
            [this, body, at, drops, era = era_](std::size_t offset, std::size_t size,
                                                httplib::DataSink& sink) {
                // With 10 bytes and at 4, bytes 0 to 3 go out first. At offset 4 a drop ends the
                // connection, and a stall waits before sending the other 6.
                if (offset < at) return sink.write(&body[offset], std::min(size, at - offset));
                std::unique_lock lock(mutex);
                if (drops || !AwaitRelease(lock, era)) return false;
                // Writing to a slow client must not block the routes.
                lock.unlock();
                return sink.write(&body[offset], size);
            });
    }

    std::optional<BackendFault> TakeFault(const BackendRequest& request) {
        for (BackendFault& fault : faults) {
            if (fault.times > 0 && (fault.method.empty() || fault.method == request.method) &&
                std::regex_match(request.path, std::regex(fault.path))) {
                // With after 2 and times 1, the first two matches pass, the third gets the fault
                // and later ones are let through. A request that passes may still meet a later
                // fault in the list.
                if (fault.after-- > 0) continue;
                --fault.times;
                // A copy, because ClearFaults can empty the list while this request is stalled.
                return fault;
            }
        }
        return std::nullopt;
    }

    /// False if the server stops instead.
    bool AwaitRelease(std::unique_lock<std::recursive_mutex>& lock, int era) {
        // The condition is tested before sleeping, so a release that has already happened is not
        // missed.
        released_.wait(lock, [&] { return stopping_ || era_ != era; });
        return !stopping_;
    }

    BackendResponse Answer(BackendRequest& request) {
        for (const Route& route : routes) {
            const bool takesMethod = route.method == request.method ||
                                     (route.method == "GET" && request.method == "HEAD");
            std::smatch match;
            if (!takesMethod || !std::regex_match(request.path, match, route.pattern)) continue;
            // Element 0 is the whole path, so the pattern's own groups begin at 1.
            request.groups.assign(match.begin() + 1, match.end());
            try {
                return route.handler(request);
            } catch (const std::exception& error) {
                return {500, error.what()};
            }
        }
        return {404};
    }

    httplib::Server http_;
    std::thread thread_;
    // The plain std::condition_variable cannot wait on a recursive mutex.
    std::condition_variable_any released_;
    int era_ = 0;  // Counts the calls of ClearFaults.
    bool stopping_ = false;
};

Backend::Backend(int port) : server_(std::make_unique<Server>(port)) {}

Backend::~Backend() {
    // Ends the threads before the services that the handlers point to are destroyed.
    Stop();
}

std::string Backend::url(std::string_view path) const {
    return std::string("http://") + host + ':' + std::to_string(server_->port) + std::string(path);
}

std::unique_lock<std::recursive_mutex> Backend::Lock() const {
    return std::unique_lock(server_->mutex);
}

void Backend::Route(std::string method, const std::string& pattern, Handler handler) {
    const auto lock = Lock();
    // Answer searches from the front, so a test's route added later overrides a service's.
    server_->routes.push_front({std::move(method), std::regex(pattern), std::move(handler)});
}

void Backend::Route(std::string method, const std::string& pattern, BackendResponse response) {
    Route(std::move(method), pattern, [response](const BackendRequest&) { return response; });
}

void Backend::ServeFolder(const std::string& path, std::string folder) {
    Route("GET", path + "/(.+)", [folder](const BackendRequest& request) -> BackendResponse {
        const std::string file = folder + '/' + request.groups[0];
        // The group is already unescaped, so an encoded ".." is caught too, as is a name like
        // "a..b".
        if (request.groups[0].find("..") != std::string::npos ||
            !std::filesystem::is_regular_file(file)) {
            return {404};
        }
        std::ifstream stream(file, std::ios::binary);
        return {200, std::string(std::istreambuf_iterator<char>(stream), {})};
    });
}

void Backend::Inject(BackendFault fault) {
    const auto lock = Lock();
    server_->faults.push_back(std::move(fault));
}

void Backend::ClearFaults() {
    server_->ClearFaults();
}

std::vector<BackendRequest> Backend::requests(const std::string& pattern) const {
    const auto lock = Lock();
    const std::regex paths(pattern);
    std::vector<BackendRequest> matching;
    for (const BackendRequest& request : server_->requests) {
        if (std::regex_match(request.path, paths)) matching.push_back(request);
    }
    // Copies, so the caller can read them while new requests arrive.
    return matching;
}

void Backend::ClearRequests() {
    const auto lock = Lock();
    server_->requests.clear();
}

void Backend::Stop() {
    server_->Stop();
}
