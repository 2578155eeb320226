#include "platform/net/web_address.h"

#include <algorithm>
#include <memory>

#include <arpa/inet.h>

#include "platform/net/curl_library.h"
#include "platform/text/unicode.h"

std::optional<WebAddress> WebAddress::Parse(const std::string& url) {
    if (std::ranges::any_of(url, [](unsigned char c) { return c < ' '; })) return std::nullopt;
    // libcurl would make a host of the path in "http:/x" and "http:///x".
    const std::size_t colon = url.find(':');
    if (colon == std::string::npos || url.find_first_not_of('/', colon + 1) != colon + 3) {
        return std::nullopt;
    }

    const detail::CurlFunctions& curl = detail::Curl();
    const std::unique_ptr<CURLU, decltype(curl.urlCleanup)> parsed(curl.url(), curl.urlCleanup);
    if (curl.urlSet(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_ALLOW_SPACE) != CURLUE_OK) {
        return std::nullopt;
    }
    const auto part = [&](CURLUPart which) {
        char* text = nullptr;
        curl.urlGet(parsed.get(), which, &text, CURLU_DEFAULT_PORT);
        std::string copy = text ? text : "";
        curl.free(text);
        return copy;
    };

    WebAddress address{part(CURLUPART_SCHEME), part(CURLUPART_HOST),
                       std::atoi(part(CURLUPART_PORT).c_str()), part(CURLUPART_PATH)};
    if (address.scheme != "http" && address.scheme != "https") return std::nullopt;
    if (address.host.empty()) return std::nullopt;
    address.host = Unicode::ToLower(address.host);
    return address;
}

bool WebAddress::isLoopback() const {
    in_addr number{};
    if (inet_pton(AF_INET, host.c_str(), &number) == 1) {
        return ntohl(number.s_addr) >> 24 == IN_LOOPBACKNET;
    }
    return host == "localhost" || host == "[::1]";
}
