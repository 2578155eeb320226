#pragma once

#include <string>

#include "platform/async/task.h"

/// Follows a streamed video's link through its playlists (RFC 8216) to the subtitles in one
/// language, and gives their WebVTT text.
Task<std::string> LookUpSubtitles(std::string httpLiveStreamingLink, std::string language,
                                  CancellationToken cancellation);
