/*
 * Opens a sign-in page in the user's browser and, if its redirect goes to a loopback address over
 * http, turns requests to that address into deep links. Show starts listening before it opens the
 * browser, so that no redirect can come too early. The shared page holds the listener until Close,
 * which also stops the relay. isShown tells only that Close has not been called since; a tab that
 * the user shuts goes unnoticed.
 */
#include "platform/device/web_view.h"

#include "platform/core/log.h"
#include "platform/core/static.h"
#include "platform/device/device.h"
#include "platform/net/http_listener.h"
#include "platform/net/web_address.h"
#include "platform/text/url.h"

namespace {

struct Page {
    bool isShown = false;
    std::shared_ptr<HttpListener> listener;
};

Static<Page> page;

/// Ends when the listener is closed. It serves on after a request, which may have been a stray one.
Task<> RelayRedirects(std::shared_ptr<HttpListener> listener, std::string origin) {
    for (;;) {
        const std::string target = co_await listener->ServeOne(WebView::returnPage);
        Guarded([&] { Device::onDeepLink.Raise(origin + target); });
    }
}

void ListenIfLoopback(const std::string& redirectUri) {
    const auto address = WebAddress::Parse(redirectUri);
    // Any other redirect, or none at all, is left to arrive without a listener.
    if (!address || address->scheme != "http" || !address->isLoopback()) return;
    page->listener = std::make_shared<HttpListener>(redirectUri);
    RelayRedirects(page->listener, fmt::format("http://{}:{}", address->host, address->port))
        .Forget();
}

}  // namespace

const char* const WebView::returnPage = R"(<!doctype html>
<html lang="en">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Tumo</title>
<body style="font: 1.2rem sans-serif; text-align: center; margin: 20vh 1rem; color: #3b3049;
             background: #fff6e5">
<h1>Back to Tumo</h1>
<p>You can close this page and return to the game.</p>
</body>
</html>
)";

void WebView::Show(const std::string& url) {
    // Gives up the earlier listener first, as the new page may name the same port.
    Close();
    if (const auto parts = Url::Parse(url)) {
        ListenIfLoopback(parts->Parameter("redirect_uri").value_or(""));
    }
    page->isShown = true;
    if (Device::OpenUrl(url)) return;
    // Undoes the listening and the flag, so a failed Show leaves the same state as Close.
    Close();
    throw Error("The browser could not be opened");
}

void WebView::Close() {
    // Letting go of the pointer would not be enough: RelayRedirects holds a reference of its own
    // and goes on until the listener is closed.
    if (page->listener) page->listener->Close();
    *page = {};
}

bool WebView::isShown() {
    return page->isShown;
}
