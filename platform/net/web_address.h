#pragma once

#include <optional>
#include <string>

/// An http or https URL with a host, taken apart by libcurl and not by Url: what is decided
/// about a host must be about the one that is then connected to.
struct WebAddress {
    std::string scheme;
    std::string host;  ///< In lower case.
    int port = 0;
    std::string path;

    /// Nothing for any other kind of URL. Blanks are tolerated; control characters are not. Throws
    /// Error if libcurl cannot be loaded.
    static std::optional<WebAddress> Parse(const std::string& url);

    bool isLoopback() const;
    bool HasSameOrigin(const WebAddress& other) const {
        return scheme == other.scheme && host == other.host && port == other.port;
    }
};
