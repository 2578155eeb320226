/*
 * Turns named fields, and a file if there is one, into a single multipart POST to the relay's
 * review path, and logs each reply on its way through to the subscriber.
 */
#include "family/shell/rating/slack_message_sender.h"

#include "platform/core/log.h"
#include "platform/net/http_request.h"
#include "platform/text/strings.h"
#include "services/web/observable_web_request.h"

namespace {

constexpr int timeoutSeconds = 10;

}  // namespace

SlackMessageSender::SlackMessageSender(const std::string& relayHost) {
    // Keeps url_ empty, which is what CanSend tests. Adding the path regardless would make a
    // missing host look usable.
    if (relayHost.empty()) return;
    url_ = (Strings::Contains(relayHost, "://") ? "" : "https://") + relayHost + "/review";
}

Observable<std::string> SlackMessageSender::SendMessage(
    const Fields& parameters, const std::string& fileName,
    const std::optional<std::string>& bytes) const {
    HttpForm form;
    for (const auto& [name, value] : parameters) form.AddField(name, value);
    // Bytes that are present but of zero length are still attached, given a name.
    if (bytes && !Strings::IsBlank(fileName)) form.AddFile("File", *bytes, fileName);

    HttpRequest request{.method = "POST", .url = url_};
    request.SetMultipart(form);
    return ObservableWebRequest::Post(std::move(request), {}, {}, timeoutSeconds)
        .Map([](const std::string& reply) {
            Log::Info("SlackMessageSender response:{}", reply);
            return reply;
        });
}
