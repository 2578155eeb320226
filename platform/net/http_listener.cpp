#include "platform/net/http_listener.h"

#include <list>

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/net/web_address.h"

namespace {

constexpr int maximumCallers = 16;
constexpr std::size_t maximumHeadSize = 32 << 10;

/// One connection. Browsers open several, and leave some of them unused.
class Caller {
public:
    explicit Caller(int socket) : socket_(socket) {}
    Caller(const Caller&) = delete;
    ~Caller() { close(socket_); }

    bool isFinished() const { return finished_; }

    /// The request's path and query, once all its headers have come.
    std::optional<std::string> Read() {
        char bytes[4096];
        ssize_t count = 0;
        while (head_.size() < maximumHeadSize &&
               (count = recv(socket_, bytes, sizeof bytes, 0)) > 0) {
            head_.append(bytes, count);
        }
        finished_ = head_.size() >= maximumHeadSize || count == 0 || errno != EAGAIN;
        if (head_.find("\r\n\r\n") == std::string::npos) return std::nullopt;
        const std::size_t start = head_.find(' ') + 1;
        return head_.substr(start, head_.find_first_of(" \r", start) - start);
    }

    void Answer(std::string_view status, std::string_view page) {
        const std::string answer = fmt::format(
            "HTTP/1.1 {}\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: {}\r\n"
            "Connection: close\r\n\r\n{}",
            status, page.size(), page);
        send(socket_, answer.data(), answer.size(), MSG_NOSIGNAL);
        finished_ = true;
    }

private:
    int socket_;
    std::string head_;
    bool finished_ = false;
};

}  // namespace

HttpListener::HttpListener(const std::string& prefix) {
    const auto where = WebAddress::Parse(prefix);
    if (!where || where->scheme != "http" || !where->isLoopback()) {
        throw ArgumentError("Not a loopback http address: " + prefix);
    }
    path_ = where->path.ends_with('/') ? where->path : where->path + '/';

    sockaddr_in address{.sin_family = AF_INET,
                        .sin_port = htons(where->port),
                        .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    const int yes = 1;
    socket_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    if (bind(socket_, generic, size) != 0 || listen(socket_, maximumCallers) != 0 ||
        getsockname(socket_, generic, &size) != 0) {
        Close();
        throw Error("Cannot listen at " + prefix);
    }
    port_ = ntohs(address.sin_port);
}

Task<std::string> HttpListener::ServeOne(std::string htmlPage) {
    std::list<Caller> callers;
    while (socket_ >= 0) {
        const int connection = accept4(socket_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (connection >= 0) callers.emplace_back(connection);
        if (callers.size() > maximumCallers) callers.pop_front();

        for (Caller& caller : callers) {
            const auto target = caller.Read();
            if (!target) continue;
            if ((target->substr(0, target->find('?')) + '/').starts_with(path_)) {
                caller.Answer("200 OK", htmlPage);
                co_return *target;
            }
            caller.Answer("404 Not Found", "");
        }
        callers.remove_if([](const Caller& caller) { return caller.isFinished(); });
        co_await NextFrame();
    }
    throw OperationCancelled();
}

void HttpListener::Close() {
    if (socket_ >= 0) close(std::exchange(socket_, -1));
}
