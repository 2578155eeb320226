#pragma once

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/net/http_headers.h"

struct BackendRequest {
    struct FormPart {
        std::string name;
        std::string content;
        std::string fileName;
        std::string contentType;
    };

    std::string method;
    /// The path and query as they were sent.
    std::string target;
    /// These two are unescaped.
    std::string path;
    std::map<std::string, std::string> query;
    /// Sorted by name. The server library unescapes their values too.
    HttpHeaders headers;
    /// Empty for a multipart form.
    std::string body;
    /// The fields of a form of either kind, and a multipart form's parts in order.
    std::map<std::string, std::string> form;
    std::vector<FormPart> parts;
    /// What the groups in the route's pattern matched, from 0.
    std::vector<std::string> groups;
};

struct BackendResponse {
    int status = 200;
    std::string body{};
    HttpHeaders headers{};

    static BackendResponse Json(std::string text, int status = 200) {
        return {status, std::move(text), {{"Content-Type", "application/json"}}};
    }
    static BackendResponse Redirect(std::string url, int status = 302) {
        return {status, {}, {{"Location", std::move(url)}}};
    }
};

/// Something to go wrong with the requests that match.
struct BackendFault {
    enum Kind {
        Fail,       ///< Answers with `status` and `body`; the route does not run.
        Stall,      ///< Says nothing until ClearFaults; only then does the route run.
        StallBody,  ///< Sends the body up to `atByte`, and the rest after ClearFaults.
        Drop,       ///< The route runs, but the connection closes at `atByte` of the body.
        Corrupt,    ///< Changes the body's byte `atByte`.
        Rubbish,    ///< The route runs, but its answer has `body` for a body.
    };

    Kind kind = Fail;
    /// A pattern for the whole path.
    std::string path = ".*";
    /// Empty for any.
    std::string method;
    /// How many of those that match are let through first.
    int after = 0;
    int times = std::numeric_limits<int>::max();
    int status = 500;
    /// Beyond the body it means the last byte.
    std::size_t atByte = 0;
    std::string body;
};

/// A real HTTP server on the loopback interface, for network code to talk to. A request that no
/// route takes gets a 404; an exception from a route, a 500.
///
/// Routes run on the server's threads, one at a time, and must leave the app alone. A service is a
/// class in a file of its own whose constructor takes the Backend and adds routes. List it in
/// main.cpp, and `tumo-backend` offers it too.
class Backend {
public:
    using Handler = std::function<BackendResponse(const BackendRequest&)>;

    /// Port 0 picks a free one. It is serving when this returns.
    explicit Backend(int port = 0);
    ~Backend();

    /// "http://127.0.0.1:PORT" and the path.
    std::string url(std::string_view path = "") const;

    /// The pattern is a regular expression for the whole path. The latest route that matches wins,
    /// and one for GET takes HEAD as well.
    void Route(std::string method, const std::string& pattern, Handler handler);
    /// Always the same answer.
    void Route(std::string method, const std::string& pattern, BackendResponse response);
    /// Offers a folder's files below a path such as "/videos".
    void ServeFolder(const std::string& path, std::string folder);

    /// Makes a service, which lasts for as long as its routes can run.
    template <class Service, class... Args>
    Service& Add(Args&&... args) {
        auto service = std::make_shared<Service>(*this, std::forward<Args>(args)...);
        services_.push_back(service);
        return *service;
    }
    /// No route runs while this is held: take it to touch a service's state.
    [[nodiscard]] std::unique_lock<std::recursive_mutex> Lock() const;

    /// Of several faults that match, the earliest applies.
    void Inject(BackendFault fault);
    /// Also lets stalled requests go on.
    void ClearFaults();

    /// Everything that has arrived for the paths that match, in order.
    std::vector<BackendRequest> requests(const std::string& pattern = ".*") const;
    void ClearRequests();

    /// From now on connections are refused.
    void Stop();

private:
    class Server;
    std::vector<std::shared_ptr<void>> services_;
    std::unique_ptr<Server> server_;
};
