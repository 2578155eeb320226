#include "family/accounts/backend/subtitle_lookup.h"

#include "family/accounts/backend/request_log.h"
#include "platform/async/task_combinators.h"
#include "platform/core/log.h"
#include "platform/net/http.h"
#include "platform/text/strings.h"
#include "services/web/observable_web_request.h"

namespace {

constexpr int timeoutSeconds = 10;

Task<std::string> Fetch(const std::string& url, const CancellationToken& cancellation) {
    return ObservableWebRequest::Get(url, {}, {}, timeoutSeconds).First(cancellation);
}

/// The link redirects to it.
Task<std::string> MasterPlaylistUrl(std::string link, CancellationToken cancellation) {
    try {
        const HttpResponse answer = co_await Http::Send(
            {.url = link, .timeoutSeconds = timeoutSeconds, .followRedirects = false},
            cancellation);
        co_return answer.headers.Get("Location").value_or("");
    } catch (const HttpError& error) {
        Log::Error("Failed to load subtitles metadata from: {}. Error:{}", link, error.what());
        throw;
    }
}

std::string SubtitlePlaylistUrl(const std::string& masterPlaylist, const std::string& language) {
    constexpr std::string_view attribute = "URI=\"";
    for (const std::string& line : Strings::Lines(masterPlaylist)) {
        if (!line.starts_with("#EXT-X-MEDIA:TYPE=SUBTITLES") ||
            !Strings::Contains(line, "LANGUAGE=\"" + language + '"')) {
            continue;
        }
        const std::size_t at = line.rfind(attribute);
        if (at == std::string::npos) break;
        const std::string rest = line.substr(at + attribute.size());
        return rest.substr(0, rest.find('"'));
    }
    throw Error("no subtitle for language:" + language);
}

std::string TextTrackUrl(const std::string& playlist, std::string base) {
    const auto goUp = [&] { base = base.substr(0, base.rfind('/')); };
    for (std::string path : Strings::Lines(playlist)) {
        if (!Strings::Contains(path, "texttrack/")) continue;
        for (; path.starts_with("../"); path.erase(0, 3)) goUp();
        goUp();
        return base + '/' + path;
    }
    throw Error("The subtitle playlist names no text track");
}

}  // namespace

Task<std::string> LookUpSubtitles(std::string httpLiveStreamingLink, std::string language,
                                  CancellationToken cancellation) {
    const std::string masterUrl = co_await MasterPlaylistUrl(httpLiveStreamingLink, cancellation);
    const auto master = co_await Settled(Fetch(masterUrl, cancellation));
    if (master.failed()) RequestLog::Failure("LoadSubtitles", master.error());
    const std::string playlistUrl = SubtitlePlaylistUrl(master.Result(), language);
    const std::string playlist = co_await Fetch(playlistUrl, cancellation);
    co_return co_await Fetch(TextTrackUrl(playlist, playlistUrl), cancellation);
}
