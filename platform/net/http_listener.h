#pragma once

#include <string>

#include "platform/async/task.h"
#include "platform/core/object.h"

/// Lets a browser on this machine call back, as it does at the end of a sign-in. It listens on the
/// loopback interface only, and is served by the frame loop, so it needs no thread.
class HttpListener final : public Object {
public:
    /// Starts listening at a prefix such as "http://127.0.0.1:8400/done/"; port 0 picks a free one.
    /// Throws ArgumentError unless that is plain http on a loopback host, and Error if the port is
    /// taken. Make it with std::make_shared.
    explicit HttpListener(const std::string& prefix);
    HttpListener(const HttpListener&) = delete;
    ~HttpListener() override { Close(); }

    int port() const { return port_; }

    /// Waits for a request below the prefix, answers it with the page, and ends with its path and
    /// query. Other requests get a 404. Closing the listener cancels it.
    Task<std::string> ServeOne(std::string htmlPage);

    void Close();

private:
    int socket_ = -1;
    int port_ = 0;
    std::string path_;
};
